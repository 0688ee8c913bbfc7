#pragma once

#include "engine/physics/outline.h"

#include <cstdint>
#include <memory>

namespace Quorbel {

/// Makes flat bodies push each other. The caller describes all of them before each step and reads the result from the
/// same description; what is kept between steps only makes that fast and steady.
class Simulation {
public:
    struct Shape {
        uint64_t id = 0;
        Outline outline; ///< In its body's frame, at world scale.
        float friction = 0;
        float bounciness = 0;
        unsigned layerBit = 1;
        unsigned meetsLayers = ~0u;
    };

    struct Motion {
        Vec2 position;
        float angle = 0; ///< Radians.
        Vec2 velocity;
        float spin = 0; ///< Radians a second.
    };

    struct Traits {
        bool dynamic = false;
        float mass = 1;
        float gravityScale = 1;
        float linearDrag = 0;
        float angularDrag = 0;
        bool freezeRotation = false;
        bool continuous = false;

        bool operator==(const Traits&) const = default;
    };

    struct Body {
        uint64_t id = 0;
        Traits traits;
        Motion motion;
        std::vector<Shape> shapes;
    };

    /// Two shapes that press on each other.
    struct Press {
        uint64_t first = 0, second = 0;
        Vec2 normal; ///< From the first to the second.
        std::vector<Vec2> points;
    };

    Simulation();
    ~Simulation();

    /// Advances the motion of the dynamic bodies. A body that is no longer listed is forgotten.
    std::vector<Press> Step(std::vector<Body>& bodies, Vec2 gravity, float seconds);

private:
    struct World;

    std::unique_ptr<World> m_world;
};

}
