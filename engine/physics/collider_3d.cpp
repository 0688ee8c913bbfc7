/*
 * Keeps two forms of a 3D collider's shape: the world solid that queries and trigger tests read,
 * and a Bullet shape in the object's own frame. The accessors call Place first, which rebuilds the
 * world solid when the fields or the transform have changed, then carries it back into the frame
 * to see whether the Bullet shapes still fit. Shape makes those when they are asked for, and
 * ShapeVersion tells a holder that its copy is out of date.
 */
#include "engine/physics/collider_3d.h"

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

template <class T>
bool Take(T& taken, const T& now) {
    return std::exchange(taken, now) != now;
}

}

// WorldSolid comes first because it also refreshes the bounds read here. The middle of the bounds
// can lie outside a bent or hollow mesh; then the centroid of a triangle from the middle of the
// list is taken, which lies on the surface.
Vec3 Collider3D::InnerPoint() const {
    const Solid& solid = WorldSolid();
    const Vec3 middle = (m_placement.low + m_placement.high) / 2;
    if (solid.triangles.empty() || solid.Contains(middle))
        return middle;
    const auto [a, b, c] = solid.triangles[solid.triangles.size() / 2];
    return (solid.points[a] + solid.points[b] + solid.points[c]) / 3;
}

const Solid& Collider3D::WorldSolid() const {
    Place();
    return m_world;
}

const Pose3D& Collider3D::Frame() const {
    Place();
    return m_held.frame;
}

const std::shared_ptr<Shape3D>& Collider3D::Shape(bool convexOnly) const {
    Place();
    // Slot 0 holds the shape as it is and slot 1 the hull. A solid that is convex already uses
    // slot 1 for both requests, so it is made only once.
    std::shared_ptr<Shape3D>& shape = m_held.shapes[convexOnly || m_held.local.convex];
    if (!shape && !m_held.local.points.empty())
        shape = Shape3D::Make(m_held.local, convexOnly);
    return shape;
}

std::uint64_t Collider3D::ShapeVersion() const {
    Place();
    return m_held.version;
}

Ref<Body3D> Collider3D::AttachedBody() const {
    // Asked for each contact in each step, so looked up again only once the scene has changed.
    if (const std::uint64_t version = Scenes::Version(); std::exchange(m_bodyVersion, version) != version)
        m_body = GetInParents<Body3D>();
    return m_body.Lock();
}

void Collider3D::OnEnable() {
    ColliderWorld::Deep().Add(*this);
}

void Collider3D::OnDisable() {
    ColliderWorld::Deep().Remove(*this);
}

void Collider3D::Place() const {
    // Taken apart from the test below, where && could skip it. Both calls store what they saw, so
    // a skipped one would report the same change again at the next look.
    const bool reshaped = TakeFields();
    if (!TakeTransform() && !reshaped)
        return;
    const Mat4& toWorld = m_placement.toWorld;
    m_world = Describe();
    for (Vec3& point : m_world.points)
        point = toWorld.TransformPoint(point);
    m_world.radius = std::abs(m_world.radius) *
                     std::max({toWorld.Column(0).Length(), toWorld.Column(1).Length(), toWorld.Column(2).Length()});

    const auto [low, high] = m_world.Corners();
    m_placement.low = low;
    m_placement.high = high;
    m_placement.changed = true;

    // Bullet's shapes are kept while the solid stays the same in the object's frame, as it does when the object only
    // moves and turns.
    const SceneObject& object = OwnerObject();
    // The frame leaves out scale, which therefore stays in the local points: a box of size 1 at
    // scale 2 has its local corners 1 from the centre on each axis. A change of scale thus makes
    // new shapes, a move only a new frame.
    m_held.frame = {object.Position(), object.Rotation()};
    Solid local = m_world;
    const Pose3D back = m_held.frame.Inverse();
    for (Vec3& point : local.points)
        point = back * point;
    // Within rounding: turning the object changes the lengths of its axes in their last bits.
    const bool same = local.points.size() == m_held.local.points.size() &&
                      std::abs(local.radius - m_held.local.radius) <= 1e-5f * std::abs(local.radius) &&
                      local.convex == m_held.local.convex && local.triangles == m_held.local.triangles &&
                      std::ranges::equal(local.points, m_held.local.points);
    // While it counts as the same, the old local solid is kept, so each comparison is with the one
    // the shapes are made from, and small differences cannot add up unnoticed.
    if (!same) {
        m_held.local = std::move(local);
        m_held.shapes[0] = m_held.shapes[1] = nullptr;
        ++m_held.version;
    }
}

bool Collider3D::ShapeOverlaps(const Collider& other) const {
    return m_world.Overlaps(static_cast<const Collider3D&>(other).m_world);
}

Ref<SceneObject> Collider3D::BodyObject() const {
    const Ref<Body3D> body = AttachedBody();
    return body ? body->Owner() : Ref<SceneObject>();
}

bool BoxCollider3D::TakeFields() const {
    return Take(m_taken, {center, size});
}

bool CapsuleCollider3D::TakeFields() const {
    return Take(m_taken, {center, radius, height, direction});
}

Solid CapsuleCollider3D::Describe() const {
    // Half the distance between the centres of the round ends: height 2 and radius 0.5 give 0.5,
    // so each end reaches 1 from the centre. A height below twice the radius gives 0, a sphere.
    const float reach = std::max(height / 2 - radius, 0.0f);
    const Vec3 axis = direction == 0 ? Vec3(reach, 0, 0) : direction == 2 ? Vec3(0, 0, reach) : Vec3(0, reach, 0);
    return Solid::Capsule(center - axis, center + axis, radius);
}

bool SphereCollider3D::TakeFields() const {
    return Take(m_taken, {center, radius});
}

bool MeshCollider3D::TakeFields() const {
    return Take(m_taken, {mesh, convex});
}

Solid MeshCollider3D::Describe() const {
    Solid solid{.convex = convex};
    if (!mesh)
        return solid;
    solid.points.assign(mesh->vertices.begin(), mesh->vertices.end());
    const auto isVertex = [&](int index) { return index >= 0 && index < mesh->vertices.Count(); };
    // Indices left over at the end are dropped: 7 of them give two triangles. A triangle with an
    // index outside the vertices is left out, so later ones may have a lower number here than in
    // the mesh.
    for (int i = 0; i + 2 < mesh->triangles.Count(); i += 3)
        if (const std::array corners = {mesh->triangles[i], mesh->triangles[i + 1], mesh->triangles[i + 2]};
            std::ranges::all_of(corners, isVertex))
            solid.triangles.push_back(corners);
    return solid;
}

void MeshCollider3D::OnAttached() {
    if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>(); renderer && !mesh)
        mesh = renderer->mesh;
}

Vec2 MeshCollider3D::TextureCoordinate(const Solid::Crossing& crossing) const {
    Vec2 coordinate;
    // With one coordinate for each vertex, a triangle's vertex indices are valid for `uvs` too.
    if (crossing.triangle < 0 || mesh->uvs.Count() != mesh->vertices.Count())
        return coordinate;
    // Looked up in the solid, whose numbering the crossing uses, and not in the mesh.
    const std::array<int, 3>& corners = WorldSolid().triangles.at(crossing.triangle);
    for (size_t i = 0; i < corners.size(); ++i)
        coordinate = coordinate + mesh->uvs[corners[i]] * crossing.weights[i];
    return coordinate;
}

}
