/*
 * Holds the gravity and layer rules of a run and drives the physics phase of each frame: bodies
 * move first, then the collider worlds step, the flat one with the collisions its bodies made.
 */
#include "engine/physics/physics.h"

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/dynamics_2d.h"
#include "engine/physics/dynamics_3d.h"
#include "engine/scene/roster.h"

namespace Quorbel {
namespace {

struct Rules {
    Vec2 gravity2D = {0, -9.81f};
    Vec3 gravity3D = {0, -9.81f, 0};
    // Bit n of entry m is set when layers m and n do not meet, so all zeros lets every pair meet.
    // Both entries of a pair must agree.
    std::array<unsigned, 32> layersApart{};
};

PerRun<Rules> rules;

const FrameHook physicsStep(Phase::Physics, [] {
    if (!Roster<Body2D>::Empty() || !Roster<Body3D>::Empty())
        Rest::Busy();
    const float seconds = Rest::Delta(); // What moves says so above.
    Dynamics3D::Step(seconds);
    ColliderWorld::Flat().Step(Dynamics2D::Step(seconds));
    ColliderWorld::Deep().Step();
});

}

bool Physics::LayersMeet(int layer, int otherLayer) {
    return !(rules->layersApart[layer & 31] >> (otherLayer & 31) & 1);
}

void Physics::SetLayersMeet(int layer, int otherLayer, bool meet) {
    if (LayersMeet(layer, otherLayer) == meet)
        return;
    rules->layersApart[layer & 31] ^= 1u << (otherLayer & 31);
    // For a layer paired with itself a second flip would undo the first.
    if ((layer & 31) != (otherLayer & 31))
        rules->layersApart[otherLayer & 31] ^= 1u << (layer & 31);
    ColliderWorld::Flat().Disturb();
    ColliderWorld::Deep().Disturb();
}

Vec2& Physics2D::Gravity() {
    return rules->gravity2D;
}

Vec3& Physics3D::Gravity() {
    return rules->gravity3D;
}

}
