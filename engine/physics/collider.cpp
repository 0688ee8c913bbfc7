/*
 * Gives a collider's world box from its stored placement, and tells whether it touches another in
 * either collider world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_world.h"
#include "engine/scene/scene_object.h"

namespace Quorbel {

Bounds Collider::WorldBounds() const {
    Place();
    return Bounds::MinMax(m_placement.low, m_placement.high);
}

bool Collider::IsTouching(const Ref<Collider>& other) const {
    return other && (ColliderWorld::Flat().InContact(*this, *other) || ColliderWorld::Deep().InContact(*this, *other));
}

// Keeps the new matrix when it differs, so each change is reported once.
bool Collider::TakeTransform() const {
    const Mat4& toWorld = OwnerObject().LocalToWorld();
    if (toWorld == m_placement.toWorld)
        return false;
    m_placement.toWorld = toWorld;
    return true;
}

}
