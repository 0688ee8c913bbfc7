#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_world.h"

namespace Quorbel {

/// Moves the 2D bodies. One that nothing can stop just flies, in any units; the simulation exists only while a dynamic
/// body has a collider that is not a trigger.
class Dynamics2D {
public:
    /// Gives the collisions of this step.
    static std::vector<ColliderWorld::Press> Step(float seconds);

private:
    static void Fly(Body2D& body, float seconds);
};

}
