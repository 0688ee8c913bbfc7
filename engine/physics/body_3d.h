#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace Quorbel {

/// Moves its object at each physics step, by velocity, gravity and forces. The colliders on and below the object belong
/// to it, up to the next body. A dynamic body whose colliders are not triggers is Bullet's: it falls, tumbles, rests on
/// the colliders of other objects and on the character controllers, pushes the other dynamic bodies, and sleeps once it
/// has been still for a while, until something touches it, what it rests on moves or goes, its pose, its speeds or its
/// colliders are set, or a push or WakeUp wakes it: a change of its mass, drags or gravity alone leaves it asleep. One
/// without such colliders just flies, in any units. Setting the object's pose or the velocity moves it from there.
/// Units are the world's.
class Body3D : public EngineComponent {
public:
    /// Moved by MovePosition alone; dynamic bodies meet its colliders as if they stood still.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    Vec3 velocity;
    Vec3 angularVelocity; ///< Degrees a second, about each world axis.
    CONTENT_FIELDS(Body3D, isKinematic, useGravity, mass, linearDrag, angularDrag, freezeRotation, velocity,
                   angularVelocity)

    /// Changes the velocity at once, by `impulse` over the mass.
    void AddImpulse(Vec3 impulse);
    /// Pushes it for the length of one step.
    void AddForce(Vec3 force) { AddImpulse(force * StepSeconds()); }
    /// A force given in the object's own axes.
    void AddRelativeForce(Vec3 force);
    /// Speeds it up for the length of one step, whatever its mass.
    void AddAcceleration(Vec3 acceleration);
    /// The next step takes it there, in place of its own motion.
    void MovePosition(Vec3 worldPosition) { m_destination = worldPosition; }

    /// Whether Bullet has let it rest. A body that nothing simulates never sleeps.
    bool IsSleeping() const { return m_sleeping; }
    void Sleep();
    void WakeUp() { m_sleeping = false; }
    /// Around its colliders; empty at its position without one.
    Bounds WorldBounds() const;

private:
    friend class Dynamics3D;

    static float StepSeconds();

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> m_destination;
    bool m_sleeping = false;
    uint64_t m_serial = 0; ///< Given when it is enabled.
};

}
