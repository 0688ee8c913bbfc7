#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace Quorbel {

/// Moves its object at each physics step, by velocity, gravity and forces. Nothing stops it: its colliders, those on
/// and below the object, only make trigger contacts. Units are the world's.
class Body3D : public EngineComponent {
public:
    bool isKinematic = false; ///< Moved by MovePosition alone.
    bool useGravity = true;
    float mass = 1;
    float linearDrag = 0;
    Vec3 velocity;
    CONTENT_FIELDS(Body3D, isKinematic, useGravity, mass, linearDrag, velocity)

    /// Changes the velocity at once, by `impulse` over the mass.
    void AddImpulse(Vec3 impulse);
    /// Speeds it up for the length of one step, whatever its mass.
    void AddAcceleration(Vec3 acceleration);
    /// The next step takes it there, in place of its own motion.
    void MovePosition(Vec3 worldPosition) { m_destination = worldPosition; }

    /// For the physics step.
    static void AdvanceAll(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds);

    std::optional<Vec3> m_destination;
};

}
