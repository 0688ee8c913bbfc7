#pragma once

#include "engine/physics/bullet/shapes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quorbel {

/// Makes bodies in space fall, tumble, push each other and rest on the colliders that no dynamic body carries. The
/// caller describes everything before each step and reads the result from the same description; what is kept between
/// steps only makes that fast and steady, so the same description and steps give the same motion every time.
class Simulation3D {
public:
    struct Surface {
        uint64_t id = 0;
        std::shared_ptr<Shape3D> shape;
        float friction = 0.6f;
        float bounciness = 0;
        unsigned layerBit = 1;
        unsigned meetsLayers = ~0u;
    };

    /// A collider that bodies rest on and bounce off, moved only from outside.
    struct Fixed {
        Surface surface;
        Pose3D pose;
    };

    /// A collider of a dynamic body.
    struct Part {
        Surface surface;
        Pose3D inBody;
    };

    struct Motion {
        Pose3D pose;
        Vec3 velocity; ///< Units a second.
        Vec3 spin;     ///< Radians a second, about each world axis.
        bool sleeping = false;
    };

    struct Traits {
        float mass = 1;
        float linearDrag = 0;
        float angularDrag = 0;
        bool useGravity = true;
        bool freezeRotation = false;

        bool operator==(const Traits&) const = default;
    };

    struct Body {
        uint64_t id = 0;
        Traits traits;
        Motion motion; ///< What differs from the last step's result is taken as a push, a throw or a move from outside.
        std::vector<Part> parts;
    };

    /// One side of a hinge: a listed body, or where `body` is 0, a place moved only from outside.
    struct Side {
        uint64_t body = 0;
        Pose3D place;
        Vec3 anchor, axis; ///< In the pose of the body or of the place.
    };

    /// Holds two sides at one point, about which they turn on one axis alone; one side at least is a listed body.
    struct Hinge {
        uint64_t id = 0;
        Side sides[2];
    };

    Simulation3D();
    ~Simulation3D();

    /// Advances the bodies. What is no longer listed is forgotten.
    void Step(const std::vector<Fixed>& fixed, std::vector<Body>& bodies, const std::vector<Hinge>& hinges,
              Vec3 gravity, float seconds);

private:
    struct World;

    std::unique_ptr<World> m_world;
};

}
