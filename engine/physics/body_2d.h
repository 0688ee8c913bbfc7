#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace Quorbel {

enum class BodyType {
    Dynamic,   ///< Falls, takes forces, and is stopped by colliders that are not triggers.
    Kinematic, ///< Moves by its velocity alone.
    Static,    ///< Never moves by itself.
};

/// Moves its object in x and y at each physics step. The colliders on and below the object belong to it, up to the
/// next body. Setting the object's position puts the body there, with its velocity kept. Units are the world's.
class Body2D : public EngineComponent {
public:
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool continuous = false;   ///< Can't pass through other dynamic bodies, however fast. Walls always stop it.
    Vec2 velocity;             ///< Units a second; at most 120 for a dynamic body that can collide.
    float angularVelocity = 0; ///< Degrees a second, counter-clockwise.
    CONTENT_FIELDS(Body2D, type, mass, gravityScale, linearDrag, angularDrag, freezeRotation, continuous, velocity,
                   angularVelocity)

    /// Changes the velocity of a dynamic body at once, by `impulse` over the mass.
    void AddImpulse(Vec2 impulse);
    /// Pushes a dynamic body for the length of one step.
    void AddForce(Vec2 force);
    /// The next step takes it there, in place of its own motion.
    void MovePosition(Vec2 worldPosition) { m_destination = worldPosition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics2D;

    std::optional<Vec2> m_destination;
};

}
