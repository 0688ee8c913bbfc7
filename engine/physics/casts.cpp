/*
 * Answers casts of a ball or a box along a line, and overlaps of a ball, by trying each collider
 * of the deep collider world in turn. The public casts describe the same solid twice, once where
 * it starts in the world and once in its own frame, and hand both to SweepAll. That drops
 * colliders by layer, trigger setting and bounding box, sweeps against the rest and sorts the hits
 * by distance. The casts for a single hit take the first of that sorted list, so they do the full
 * work too.
 */
#include "engine/physics/collider_world.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace Quorbel {
namespace {

/// The weights of a triangle's corners that give `point`, which lies in its plane.
std::array<float, 3> WeightsAt(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 first = b - a, second = c - a, away = point - a;
    const float d00 = Vec3::Dot(first, first), d01 = Vec3::Dot(first, second), d11 = Vec3::Dot(second, second);
    const float d20 = Vec3::Dot(away, first), d21 = Vec3::Dot(away, second);
    const float denominator = d00 * d11 - d01 * d01;
    // A triangle without area has no solution, so its first corner gets all the weight.
    if (denominator == 0)
        return {1, 0, 0};
    // For corners (0,0,0), (2,0,0), (0,2,0) and the point (1,0.5,0), d00 and d11 are 4, d01 is 0,
    // d20 is 2 and d21 is 1: v is 0.5, w is 0.25 and the first corner gets the other 0.25.
    const float v = (d11 * d20 - d01 * d21) / denominator, w = (d00 * d21 - d01 * d20) / denominator;
    return {1 - v - w, v, w};
}

// Masking with 31 keeps the shift within 32 bits; layer 3 passes when `layers` contains the bit 8.
bool Fits(const Collider3D& collider, int layers, Physics3D::Triggers triggers) {
    return (unsigned(layers) >> (collider.OwnerObject().layer & 31) & 1) &&
           !(collider.isTrigger && triggers == Physics3D::Triggers::Ignore);
}

bool BoxesMeet(const Bounds& a, const Bounds& b) {
    return a.Intersects(b);
}

/// Sweeps `cast`, which starts as `start` and lies in the frame of `from`, along a ray.
List<Hit3D> SweepAll(const Solid& start, const Solid& cast, const Pose3D& from, Vec3 direction, float length,
                     int layers, Physics3D::Triggers triggers) {
    const Vec3 heading = direction.Normalized();
    const std::shared_ptr<Shape3D> shape = Shape3D::Make(cast, true);
    const auto [low, high] = start.Corners();
    // An endless cast still needs a finite box and sweep, so it reaches a million units.
    const float reach = std::isfinite(length) ? length : 1e6f;
    Bounds swept = Bounds::MinMax(low, high);
    swept.Include(low + heading * reach);
    swept.Include(high + heading * reach);

    List<Hit3D> hits;
    for (const Ref<Collider>& listed : ColliderWorld::Deep().Colliders()) {
        const Ref<Collider3D> collider = listed.As<Collider3D>();
        if (!Fits(*collider, layers, triggers) || !BoxesMeet(swept, collider->WorldBounds()))
            continue;
        // What overlaps at the start is a hit at distance 0, with the starting position as its
        // point and a normal straight against the heading.
        if (start.Overlaps(collider->WorldSolid())) {
            hits.Add({collider, from.position, -heading, 0});
            continue;
        }
        const std::shared_ptr<Shape3D>& target = collider->Shape(false);
        // Without a direction, only the overlaps found above can be hits.
        if (!target || heading == Vec3())
            continue;
        const auto sweep = SweepShape(*shape, from, heading, reach, *target, collider->Frame());
        if (!sweep || sweep->distance > length)
            continue;
        Hit3D hit{collider, sweep->point, sweep->normal, sweep->distance};
        const Solid& solid = collider->WorldSolid();
        // The index is checked against the solid's own list before it is used; other hits keep the
        // default triangle and texture coordinate.
        if (const Ref<MeshCollider3D> mesh = collider.As<MeshCollider3D>();
            mesh && sweep->triangle >= 0 && size_t(sweep->triangle) < solid.triangles.size()) {
            const auto [a, b, c] = solid.triangles[sweep->triangle];
            const Solid::Crossing crossing{sweep->distance, sweep->normal, sweep->triangle,
                                           WeightsAt(sweep->point, solid.points[a], solid.points[b], solid.points[c])};
            hit.textureCoordinate = mesh->TextureCoordinate(crossing);
            hit.triangle = sweep->triangle;
        }
        hits.Add(hit);
    }
    hits.Sort([](const Hit3D& a, const Hit3D& b) { return a.distance < b.distance; });
    return hits;
}

// An empty list gives a default-made T, which is how a cast that met nothing answers.
template <class T>
T FirstOf(const List<T>& list) {
    return list.Count() > 0 ? list[0] : T();
}

}

Hit3D Physics3D::SphereCast(const Ray& ray, float radius, float length, int layers, Triggers triggers) {
    return FirstOf(SphereCastAll(ray, radius, length, layers, triggers));
}

List<Hit3D> Physics3D::SphereCastAll(const Ray& ray, float radius, float length, int layers, Triggers triggers) {
    const Solid ball{.points = {Vec3()}, .radius = radius};
    return SweepAll({.points = {ray.origin}, .radius = radius}, ball, {ray.origin, {}}, ray.direction, length, layers,
                    triggers);
}

Hit3D Physics3D::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation, float length, int layers,
                         Triggers triggers) {
    return FirstOf(BoxCastAll(center, halfExtents, direction, orientation, length, layers, triggers));
}

List<Hit3D> Physics3D::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation, float length,
                                  int layers, Triggers triggers) {
    const Solid box = Solid::Box({}, halfExtents * 2);
    Solid start = box;
    // Turned about the box's own center first and moved after, so that `start` matches the pose
    // passed to SweepAll.
    for (Vec3& point : start.points)
        point = center + orientation * point;
    return SweepAll(start, box, {center, orientation}, direction, length, layers, triggers);
}

List<Ref<Collider3D>> Physics3D::OverlapSphere(Vec3 center, float radius, int layers, Triggers triggers) {
    const Solid ball{.points = {center}, .radius = radius};
    const Bounds around{center, Vec3::ONE * (2 * radius)};
    List<Ref<Collider3D>> found;
    for (const Ref<Collider>& listed : ColliderWorld::Deep().Colliders()) {
        const Ref<Collider3D> collider = listed.As<Collider3D>();
        if (Fits(*collider, layers, triggers) && BoxesMeet(around, collider->WorldBounds()) &&
            ball.Overlaps(collider->WorldSolid()))
            found.Add(collider);
    }
    return found;
}

}
