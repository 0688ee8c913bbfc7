/*
 * Answers point, area and ray queries by testing the colliders of a world on the wanted layers one
 * after another. The 2D queries gather hits and sort them by distance, then by how far in front
 * their objects are drawn; the 3D ray query sorts by distance alone. A query for a single result
 * takes the first of the full sorted list, so it costs as much as the one for all.
 */
#include "engine/physics/collider_world.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Quorbel {
namespace {

// `T` must fit the kind of collider that `space` holds. A mask of 5 lets layers 0 and 2 through.
template <class T, class Visit>
void ForEachOnLayers(const ColliderWorld& space, int layers, Visit visit) {
    for (const Ref<Collider>& collider : space.Colliders())
        if (unsigned(layers) >> (collider->OwnerObject().layer & 31) & 1)
            visit(collider.As<T>());
}

/// Ranks objects as they are drawn: the greater is in front.
struct Prominence {
    // The z is negated because the lowest is in front.
    float nearness = 0;
    std::vector<std::pair<int, int>> sorting; ///< Layer and order of each enclosing group, and last of the picture.
    std::vector<int> place;                   ///< Sibling indexes from the root down.

    explicit Prominence(const Ref<SceneObject>& object) : nearness(-object->Position().z) {
        const Ref<Drawable> drawable = object->GetInChildren<Drawable>();
        sorting.push_back(drawable ? std::pair(SortingLayerRank(drawable->sortingLayer), drawable->sortingOrder)
                                   : std::pair(0, 0));
        // Walks from the object to the root and inserts at the front, so the outermost comes
        // first. A drawable at (1,5) in a group at (2,0) gives (2,0), (1,5). Disabled groups are
        // passed over.
        for (Ref<SceneObject> above = object; above; above = above->Parent()) {
            place.insert(place.begin(), above->SiblingIndex());
            if (const Ref<SortingGroup> group = above->Get<SortingGroup>(); group && group->IsEnabled())
                sorting.insert(sorting.begin(), {SortingLayerRank(group->sortingLayer), group->sortingOrder});
        }
    }

    // Compares the fields in the order of their declaration, so reordering them changes the
    // ranking. Of two lists with the same start the longer is greater: a child at {0,3,0} is in
    // front of its parent at {0,3}.
    auto operator<=>(const Prominence&) const = default;
};

void SortHits(List<Hit2D>& hits) {
    hits.Sort([](const Hit2D& a, const Hit2D& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        // Built only for a tie in distance, as it walks the hierarchy for both objects.
        return Prominence(a.collider->Owner()) > Prominence(b.collider->Owner());
    });
}

// The hits keep their distance of 0, so the sort ranks them by prominence alone.
template <class Test>
List<Ref<Collider2D>> CollidersWhere(int layers, Test test) {
    List<Hit2D> hits;
    ForEachOnLayers<Collider2D>(ColliderWorld::Flat(), layers, [&](const Ref<Collider2D>& collider) {
        if (test(collider->WorldOutline()))
            hits.Add({collider});
    });
    SortHits(hits);
    List<Ref<Collider2D>> colliders;
    for (const Hit2D& hit : hits)
        colliders.Add(hit.collider);
    return colliders;
}

// An empty list gives a default `T`: an absent collider, or a hit that is false.
template <class T>
T FirstOf(const List<T>& list) {
    return list.Count() > 0 ? list[0] : T();
}

}

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, int layers) {
    return FirstOf(OverlapPointAll(point, layers));
}

List<Ref<Collider2D>> Physics2D::OverlapPointAll(Vec2 point, int layers) {
    return CollidersWhere(layers, [&](const Outline& outline) { return outline.Contains(point); });
}

List<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 center, float radius, int layers) {
    // A circle is one thick point. With radius 0 it counts as nothing and overlaps nothing, unlike
    // a point query.
    const Outline circle{.points = {center}, .radius = radius};
    return CollidersWhere(layers, [&](const Outline& outline) { return outline.Overlaps(circle); });
}

List<Ref<Collider2D>> Physics2D::OverlapBox(Vec2 center, Vec2 size, int layers) {
    const Outline box = Outline::Box(center, size);
    return CollidersWhere(layers, [&](const Outline& outline) { return outline.Overlaps(box); });
}

Hit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float length, int layers) {
    return FirstOf(RaycastAll(origin, direction, length, layers));
}

List<Hit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float length, int layers) {
    const Vec2 heading = direction.Normalized();
    List<Hit2D> hits;
    ForEachOnLayers<Collider2D>(ColliderWorld::Flat(), layers, [&](const Ref<Collider2D>& collider) {
        // Without a heading the ray runs parallel to everything, so only outlines that contain the
        // origin are hit, at distance 0.
        if (const auto crossing = collider->WorldOutline().Cast(origin, heading, heading == Vec2() ? 0 : length))
            hits.Add({collider, origin + heading * crossing->distance, crossing->normal, crossing->distance});
    });
    SortHits(hits);
    return hits;
}

Hit3D Physics3D::Raycast(const Ray& ray, float length, int layers, Triggers triggers) {
    return FirstOf(RaycastAll(ray, length, layers, triggers));
}

List<Hit3D> Physics3D::RaycastAll(const Ray& ray, float length, int layers, Triggers triggers) {
    // Normalizing makes `length` and the distances world units: a direction of (0,0,2) with length
    // 5 reaches 5 units, not 10.
    const Vec3 heading = ray.direction.Normalized();
    List<Hit3D> hits;
    ForEachOnLayers<Collider3D>(ColliderWorld::Deep(), layers, [&](const Ref<Collider3D>& collider) {
        if (collider->isTrigger && triggers == Triggers::Ignore)
            return;
        const auto crossing = collider->WorldSolid().Cast(ray.origin, heading, length);
        if (!crossing)
            return;
        Hit3D hit{collider, ray.origin + heading * crossing->distance, crossing->normal, crossing->distance};
        // Other colliders keep the default `triangle` of -1.
        if (const Ref<MeshCollider3D> mesh = collider.As<MeshCollider3D>()) {
            hit.textureCoordinate = mesh->TextureCoordinate(*crossing);
            hit.triangle = crossing->triangle;
        }
        hits.Add(hit);
    });
    // Equal distances are left undecided here, so their order rests on the one in which the hits
    // were added.
    hits.Sort([](const Hit3D& a, const Hit3D& b) { return a.distance < b.distance; });
    return hits;
}

}
