/*
 * Moves the enabled 2D bodies through one step. When a dynamic body has a collider that can
 * collide, all such colliders are described afresh and given to the simulation, whose motions are
 * then written back to the objects and bodies. Bodies that it did not move are flown by their
 * velocity alone. The presses returned are in the form that ColliderWorld::Step takes. The
 * simulation lives on between steps and is dropped once there is nothing to simulate.
 */
#include "engine/physics/dynamics_2d.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/box2d/simulation.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorbel {
namespace {

constexpr float RADIANS_A_DEGREE = std::numbers::pi_v<float> / 180;
// Keeps a mass of zero from dividing by zero in AddImpulse: an impulse of 1 then adds a velocity
// of 10000.
constexpr float MIN_MASS = 1e-4f;

using Bodies = Roster<Body2D>;
PerRun<std::unique_ptr<Simulation>> simulation;

Simulation::Motion PoseOf(const SceneObject& object) {
    return {object.Position(), Vec2(object.Right()).Heading() * RADIANS_A_DEGREE};
}

void MoveTo(SceneObject& object, Vec2 position, float turnDegrees) {
    if (const Vec3 old = object.Position(); old.x != position.x || old.y != position.y)
        object.SetPosition({position.x, position.y, old.z});
    if (turnDegrees != 0)
        object.SetRotation(Quat::Euler(0, 0, turnDegrees) * object.Rotation());
}

Simulation::Shape ShapeOf(const Collider2D& collider, const Simulation::Motion& frame) {
    const int layer = collider.OwnerObject().layer;
    // The mask on the layer keeps the shift within 0 to 31, beyond which it would be undefined.
    Simulation::Shape shape{ColliderWorld::SerialOf(collider),
                            collider.WorldOutline(),
                            collider.friction,
                            collider.bounciness,
                            1u << (layer & 31),
                            0};
    // One bit for each layer met: layers 0 and 3 give 1 + 8 = 9.
    for (int other = 0; other < 32; ++other)
        shape.meetsLayers |= unsigned(Physics::LayersMeet(layer, other)) << other;
    const float cos = std::cos(frame.angle), sin = std::sin(frame.angle);
    // From the world into the body's frame: less its position, then turned back by its angle. With
    // a frame at (1, 0) turned by 90 degrees, the point (1, 2) is (0, 2) away and becomes (2, 0).
    // Scale is already in the outline and stays there.
    for (Vec2& point : shape.outline.points) {
        const Vec2 away = point - frame.position;
        point = {away.x * cos + away.y * sin, away.y * cos - away.x * sin};
    }
    return shape;
}

/// The colliders that can collide, described for the simulation: a dynamic body with all of its own, any other alone.
struct Description {
    struct Source {
        Ref<Collider2D> collider;
        Vec2 velocity;
    };

    std::vector<Simulation::Body> described;
    std::vector<Ref<Body2D>> owners; ///< One for each of `described`; absent unless it is dynamic.
    std::map<uint64_t, Source> sources;

    void Add(const Ref<Collider2D>& collider) {
        const Ref<Body2D> body = collider->AttachedBody();
        const bool moves = body && body->IsEnabled() && body->type != BodyType::Static;
        const bool dynamic = moves && body->type == BodyType::Dynamic;
        // A dynamic body already listed gets another shape on its entry. Anything else gives
        // owners.size(), which makes a new entry below, so a static or kinematic body has one for
        // each of its colliders.
        const size_t index = dynamic ? std::ranges::find(owners, body) - owners.begin() : owners.size();
        const Vec2 velocity = moves ? body->velocity : Vec2();
        if (index == owners.size()) {
            owners.push_back(dynamic ? body : Ref<Body2D>());
            Simulation::Body& added = described.emplace_back();
            // The serial of the collider that was enabled first among those of the entry, as they
            // are added in that order. It stays the same from step to step while that collider
            // stays enabled.
            added.id = ColliderWorld::SerialOf(*collider);
            added.motion = PoseOf(*(dynamic ? body->Owner() : collider->Owner()));
            added.motion.velocity = velocity;
            if (dynamic) {
                added.motion.spin = body->freezeRotation ? 0 : body->angularVelocity * RADIANS_A_DEGREE;
                added.traits = {true,
                                body->mass,
                                body->gravityScale,
                                body->linearDrag,
                                body->angularDrag,
                                body->freezeRotation,
                                body->continuous};
            }
        }
        described[index].shapes.push_back(ShapeOf(*collider, described[index].motion));
        // The velocity is noted now because Apply overwrites the body's own before the step is
        // over.
        sources[ColliderWorld::SerialOf(*collider)] = {collider, velocity};
    }

    std::vector<ColliderWorld::Press> Simulate(float seconds) {
        if (!*simulation)
            *simulation = std::make_unique<Simulation>();
        std::vector<ColliderWorld::Press> presses;
        for (const Simulation::Press& press : (*simulation)->Step(described, Physics2D::Gravity(), seconds)) {
            // The first of a press is the other collider and the second the own, which sets the
            // sign of the relative velocity: other at rest and own at (0, -3) give (0, 3).
            const Source &other = sources.at(press.first), &own = sources.at(press.second);
            presses.push_back({other.collider, own.collider, {}, press.normal, other.velocity - own.velocity});
            for (Vec2 point : press.points)
                presses.back().points.Add(point);
        }
        for (size_t i = 0; i < owners.size(); ++i)
            if (owners[i])
                Apply(*owners[i], described[i].motion);
        return presses;
    }

    static void Apply(Body2D& body, const Simulation::Motion& motion) {
        // The remainder picks the short way round: from 179 to -179 degrees is -358, which becomes
        // 2. Turns of up to a thousandth of a degree are dropped, so rounding does not keep
        // rewriting the rotation of a body at rest.
        const float turn = std::remainder((motion.angle - PoseOf(*body.Owner()).angle) / RADIANS_A_DEGREE, 360.0f);
        MoveTo(*body.Owner(), motion.position, std::abs(turn) > 1e-3f ? turn : 0);
        body.velocity = motion.velocity;
        body.angularVelocity = motion.spin / RADIANS_A_DEGREE;
    }
};

bool CanCollide(const Ref<Collider>& collider) {
    return !collider->isTrigger && collider->makesContacts;
}

bool HasDynamicBody(const Ref<Collider>& collider) {
    const Ref<Body2D> body = collider.As<Collider2D>()->AttachedBody();
    return body && body->IsEnabled() && body->type == BodyType::Dynamic;
}

}

void Body2D::AddImpulse(Vec2 impulse) {
    if (type == BodyType::Dynamic)
        velocity = velocity + impulse / std::max(mass, MIN_MASS);
}

// Spreads the force over time when called once a frame: force 10 for 0.02 seconds on mass 2 adds
// 0.1 to the velocity.
void Body2D::AddForce(Vec2 force) {
    AddImpulse(force * Time::Delta());
}

void Body2D::OnEnable() {
    Bodies::Add(this);
}

void Body2D::OnDisable() {
    Bodies::Remove(this);
}

void Dynamics2D::Fly(Body2D& body, float seconds) {
    if (body.type == BodyType::Dynamic) {
        // Dividing by the drag, rather than subtracting it, slows the body without ever reversing
        // it, however long the step: velocity 10 with drag 1 over 0.5 seconds and no gravity
        // becomes 10 / 1.5, about 6.7. The position then moves by the new velocity.
        body.velocity =
            (body.velocity + Physics2D::Gravity() * (body.gravityScale * seconds)) / (1 + body.linearDrag * seconds);
        body.angularVelocity /= 1 + body.angularDrag * seconds;
    }
    MoveTo(*body.Owner(), Vec2(body.Position()) + body.velocity * seconds,
           body.freezeRotation ? 0 : body.angularVelocity * seconds);
}

std::vector<ColliderWorld::Press> Dynamics2D::Step(float seconds) {
    if (Bodies::Empty()) {
        simulation = nullptr;
        return {};
    }
    const auto& colliders = ColliderWorld::Flat().Colliders();
    Description description;
    // Without a dynamic body that can collide nothing is described, so the simulation is dropped
    // below and the bodies fly.
    if (std::ranges::any_of(colliders, [](const auto& c) { return CanCollide(c) && HasDynamicBody(c); }))
        for (const Ref<Collider>& collider : colliders)
            if (CanCollide(collider))
                description.Add(collider.As<Collider2D>());

    std::vector<ColliderWorld::Press> presses;
    if (description.owners.empty())
        simulation = nullptr;
    else
        presses = description.Simulate(seconds);

    // Runs after the simulation, which therefore saw kinematic bodies where they stood at the
    // start of the step.
    for (const Ref<Body2D>& body : Bodies::All()) {
        // A destination is used once and replaces the position that the simulation gave; rotation
        // and velocity stay. It moves a static body too.
        if (const auto destination = std::exchange(body->m_destination, std::nullopt))
            MoveTo(*body->Owner(), *destination, 0);
        else if (body->type != BodyType::Static &&
                 std::ranges::find(description.owners, body) == description.owners.end())
            Fly(*body, seconds);
    }
    return presses;
}

}
