/*
 * Turns the plain fields of 2D colliders into world outlines on demand. A look at the shape goes
 * through WorldOutline, which calls Place; that has Describe fill an outline in local units, and
 * rebuilds m_world and the bounds only when the outline or the transform differs from the last.
 * ShapeOverlaps reads m_world as it stands, so both colliders must have been placed before.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {

Vec3 Collider2D::InnerPoint() const {
    return {WorldOutline().InnerPoint(), Position().z};
}

const Outline& Collider2D::WorldOutline() const {
    Place();
    return m_world;
}

Ref<Body2D> Collider2D::AttachedBody() const {
    // Asked for each contact in each step, so looked up again only once the scene has changed.
    if (const std::uint64_t version = Scenes::Version(); std::exchange(m_bodyVersion, version) != version)
        m_body = GetInParents<Body2D>();
    return m_body.Lock();
}

void Collider2D::OnEnable() {
    ColliderWorld::Flat().Add(*this);
}

void Collider2D::OnDisable() {
    ColliderWorld::Flat().Remove(*this);
}

void Collider2D::Place() const {
    // Described anew for every look, into memory that is reused, so that plain fields need no setters.
    thread_local Outline described;
    described.points.clear();
    described.filled = false;
    described.radius = 0;
    Describe(described);
    // Added before the comparison below, so that a new offset counts as a new shape.
    for (Vec2& point : described.points)
        point += offset;
    // TakeTransform stands first so that it runs whatever the outline says. The early return
    // leaves `changed` alone, so a change first noticed by a query still reaches the next physics
    // step.
    if (!TakeTransform() && described == m_local)
        return;

    const Mat4& toWorld = m_placement.toWorld;
    m_world = m_local = described;
    for (Vec2& point : m_world.points)
        point = toWorld.TransformPoint(point);
    const Vec2 right = toWorld.Column(0), up = toWorld.Column(1);
    // The two columns are as long as the object's x and y scales: radius 0.5 at scales 2 and 3
    // becomes 1.5.
    m_world.radius = std::abs(m_local.radius) * std::max(right.Length(), up.Length());

    const float z = toWorld.Column(3).z;
    const auto [low, high] = m_world.Corners();
    m_placement.low = {low, z};
    m_placement.high = {high, z};
    m_placement.changed = true;
}

bool Collider2D::ShapeOverlaps(const Collider& other) const {
    return m_world.Overlaps(static_cast<const Collider2D&>(other).m_world);
}

Ref<SceneObject> Collider2D::BodyObject() const {
    const Ref<Body2D> body = AttachedBody();
    return body ? body->Owner() : Ref<SceneObject>();
}

void BoxCollider2D::Describe(Outline& shape) const {
    const float x = size.x / 2, y = size.y / 2;
    shape.points = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    shape.filled = true;
}

void CircleCollider2D::Describe(Outline& shape) const {
    shape.points.emplace_back();
    shape.radius = radius;
}

void PolygonCollider2D::Describe(Outline& shape) const {
    shape.points.assign(points.begin(), points.end());
    shape.filled = true;
}

void EdgeCollider2D::Describe(Outline& shape) const {
    shape.points.assign(points.begin(), points.end());
    shape.radius = edgeRadius;
}

}
