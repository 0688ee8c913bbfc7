/*
 * Adds pushes to a body's velocity and moves the enabled bodies, which enter a roster in OnEnable
 * and leave it in OnDisable, when AdvanceAll goes through it.
 */
#include "engine/physics/body_3d.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Quorbel {
namespace {

constexpr float MIN_MASS = 1e-4f;

using Bodies = Roster<Body3D>;

}

void Body3D::AddImpulse(Vec3 impulse) {
    if (!isKinematic)
        velocity = velocity + impulse / std::max(mass, MIN_MASS);
}

void Body3D::AddAcceleration(Vec3 acceleration) {
    if (!isKinematic)
        velocity = velocity + acceleration * Time::Delta();
}

void Body3D::AdvanceAll(float seconds) {
    for (const Ref<Body3D>& body : Bodies::All())
        body->Advance(seconds);
}

void Body3D::OnEnable() {
    Bodies::Add(this);
}

void Body3D::OnDisable() {
    Bodies::Remove(this);
}

void Body3D::Advance(float seconds) {
    // Reading the destination also empties it, so one MovePosition serves one step and leaves the
    // velocity alone.
    if (const auto destination = std::exchange(m_destination, std::nullopt)) {
        SetPosition(*destination);
    } else if (!isKinematic) {
        // Without gravity, a speed of 10 at drag 2 over 0.5 seconds becomes 10 / (1 + 1) = 5.
        velocity = (velocity + Physics3D::Gravity() * (useGravity ? seconds : 0)) / (1 + linearDrag * seconds);
        if (velocity != Vec3())
            SetPosition(Position() + velocity * seconds);
    }
}

}
