#pragma once

#include "engine/physics/body_3d.h"

namespace Quorbel {

/// Moves the 3D bodies. The simulation exists only while a dynamic body has a collider that is not a trigger, so that
/// a scene without one costs nothing and each that has one starts the same.
class Dynamics3D {
public:
    static void Step(float seconds);

private:
    struct Description;

    static void Fly(Body3D& body, float seconds);
};

}
