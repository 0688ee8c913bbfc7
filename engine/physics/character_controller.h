#pragma once

#include "engine/physics/collider_3d.h"

namespace Quorbel {

class CharacterController;

/// A collider that a character controller touched while it moved.
struct ControllerHit {
    Ref<CharacterController> controller;
    Ref<Collider3D> collider;
    Vec3 point;
    Vec3 normal;        ///< Of the touched surface, towards the controller.
    Vec3 moveDirection; ///< Of the move that touched it.
    float moveLength = 0;
};

/// A component that hears what its object's character controller touches.
class ControllerHitHandler {
public:
    virtual void OnControllerHit(const ControllerHit& hit) = 0;

protected:
    ~ControllerHitHandler() = default;
};

/// Which sides of the controller touched something in its last move.
enum CollisionFlags : int { COLLIDED_NONE = 0, COLLIDED_SIDES = 1, COLLIDED_ABOVE = 2, COLLIDED_BELOW = 4 };

/// Walks an upright capsule through the colliders that are not triggers: a move stops at what it meets and slides along
/// it, climbs a ledge no higher than `stepOffset` and comes down onto what is below. Nothing but a move moves it, and
/// gravity is the caller's. The capsule keeps a gap of `skinWidth` from what it touches. As a collider it makes
/// trigger contacts and stops dynamic bodies; it passes through triggers and through the colliders on and below its
/// own object. Lengths are the object's local units, scaled as a CapsuleCollider3D is.
class CharacterController : public Collider3D {
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;        ///< End to end, at least twice the radius.
    float stepOffset = 0.3f; ///< The highest ledge it climbs.
    float skinWidth = 0.08f;
    float slopeLimit = 45; ///< Degrees: ground steeper than this is a wall to it.
    CONTENT_FIELDS(CharacterController, center, radius, height, stepOffset, skinWidth, slopeLimit)

    /// Moves it by `motion`, in world units, and then tells the handlers on its object of each collider that it touched
    /// on the way, once each, in the order they were met.
    int Move(Vec3 motion);
    /// Whether its last move ended on the ground.
    bool IsGrounded() const { return m_flags & COLLIDED_BELOW; }
    int Flags() const { return m_flags; }
    /// Of its last move, a second.
    Vec3 Velocity() const { return m_velocity; }

protected:
    bool TakeFields() const override;
    Solid Describe() const override;

private:
    struct Capsule;
    struct Touch;

    Capsule WorldCapsule() const;
    /// Goes as far along `motion` as it can; false when it met something, which `touch` then describes.
    bool Sweep(Capsule& capsule, Vec3 motion, Touch& touch, std::vector<Touch>& touched) const;
    void Slide(Capsule& capsule, Vec3 motion, bool sideways, std::vector<Touch>& touched);

    int m_flags = COLLIDED_NONE;
    Vec3 m_velocity;
    mutable std::tuple<Vec3, float, float> m_taken;
};

}
