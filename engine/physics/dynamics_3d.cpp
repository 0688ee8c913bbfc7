/*
 * Moves the enabled 3D bodies once a step, through the Bullet simulation or by plain integration.
 * `Step` sorts the solid colliders into a `Description`: those of dynamic bodies become parts of
 * their body, the others fixed surfaces. The hinges follow once the bodies are known, the
 * simulation runs, and its motion is written back to bodies and objects. Bodies that did not enter
 * the simulation go through `Fly` afterwards. The simulation and the serial counters live in one
 * state per run.
 */
#include "engine/physics/dynamics_3d.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/bullet/simulation_3d.h"
#include "engine/physics/collider_world.h"
#include "engine/physics/hinge_joint_3d.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <map>

namespace Quorbel {
namespace {

// Floor for the divisor in `AddImpulse`, so that a mass of 0 does not divide by zero: an impulse
// of 1 then adds a speed of 10000.
constexpr float MIN_MASS = 1e-4f;

using Bodies = Roster<Body3D>;
using Hinges = Roster<HingeJoint3D>;

struct Dynamics {
    std::unique_ptr<Simulation3D> simulation;
    // Raised before it is handed out, so the first body enabled gets 1.
    uint64_t lastSerial = 0;
    uint64_t lastHingeSerial = 0;
};

PerRun<Dynamics> dynamics;

bool IsDynamic(const Ref<Body3D>& body) {
    return body && body->IsEnabled() && !body->isKinematic;
}

bool IsSolid(const Collider& collider) {
    return !collider.isTrigger && collider.makesContacts;
}

// Bit n of `meetsLayers` is set when layer n meets the collider's own. With layer 0 kept apart
// from layer 3 alone, a collider on layer 0 gets 0xFFFFFFF7. The mask by 31 keeps the shift within
// 32 bits: layer 33 counts as layer 1.
Simulation3D::Surface SurfaceOf(const Collider3D& collider, bool convexOnly) {
    const int layer = collider.OwnerObject().layer;
    Simulation3D::Surface surface{ColliderWorld::SerialOf(collider),
                                  collider.Shape(convexOnly),
                                  collider.friction,
                                  collider.bounciness,
                                  1u << (layer & 31),
                                  0};
    for (int other = 0; other < 32; ++other)
        surface.meetsLayers |= unsigned(Physics::LayersMeet(layer, other)) << other;
    return surface;
}

Pose3D PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

}

/// What the simulation is told, and which body each of its bodies stands for.
struct Dynamics3D::Description {
    std::vector<Simulation3D::Fixed> fixed;
    std::vector<Simulation3D::Body> described;
    // Runs parallel to `described`: entry i of both is the same body, and `Simulate` relies on it
    // to write the motion back. Add to both or to neither.
    std::vector<Ref<Body3D>> owners;
    std::vector<Simulation3D::Hinge> hinges;

    void Add(const Ref<Collider3D>& collider) {
        const Ref<Body3D> body = collider->AttachedBody();
        if (!IsDynamic(body)) {
            if (Simulation3D::Fixed item{SurfaceOf(*collider, false), collider->Frame()}; item.surface.shape)
                fixed.push_back(std::move(item));
            return;
        }
        // A moving part asks for a convex shape, where a fixed surface may have any. Without a
        // shape the method returns before its body is registered, so a body with no usable part
        // stays out of `owners` and is left to `Fly`.
        Simulation3D::Part part{SurfaceOf(*collider, true), {}};
        if (!part.surface.shape)
            return;
        const size_t index = std::ranges::find(owners, body) - owners.begin();
        if (index == owners.size()) {
            owners.push_back(body);
            described.push_back(Describe(*body));
        }
        // The part is placed relative to its body. The frame is read after `Describe`, which may
        // just have moved the object to its destination.
        part.inBody = described[index].motion.pose.Inverse() * collider->Frame();
        described[index].parts.push_back(std::move(part));
    }

    static Simulation3D::Body Describe(Body3D& body) {
        Simulation3D::Body described{
            .id = body.m_serial,
            .traits = {body.mass, body.linearDrag, body.angularDrag, body.useGravity, body.freezeRotation}};
        // Taking the destination empties it, so a requested move happens once. It must come before
        // `PoseOf` below, or the simulation would start from the old place.
        if (const auto destination = std::exchange(body.m_destination, std::nullopt))
            body.Owner()->SetPosition(*destination);
        // Bodies keep their spin in degrees a second and the simulation takes radians: 180 becomes
        // about 3.14. `Apply` converts back.
        described.motion = {PoseOf(*body.Owner()), body.velocity, body.angularVelocity * Math::DEG_TO_RAD,
                            body.m_sleeping};
        return described;
    }

    /// The side of a body that Bullet moves, or a place at the pose of `object`; the world's without one.
    std::pair<Simulation3D::Side, Pose3D> SideOf(const Ref<Body3D>& body, const SceneObject* object) const {
        Simulation3D::Side side;
        // A body that is not described gives an index equal to `owners.size()`, and the side
        // becomes a place instead.
        if (const size_t index = std::ranges::find(owners, body) - owners.begin(); body && index < owners.size()) {
            side.body = described[index].id;
            return {side, described[index].motion.pose};
        }
        if (object)
            side.place = PoseOf(*object);
        return {side, side.place};
    }

    // Finds the hinge in world space from the joint's own object, then expresses it in the pose of
    // each side. The own side is worked out anew in each step, the connected side only when the
    // hold is taken.
    void Add(HingeJoint3D& joint) {
        const SceneObject& object = joint.OwnerObject();
        const Ref<Body3D> own = joint.GetInParents<Body3D>();
        const Ref<Body3D>& other = joint.connectedBody;
        const Vec3 along = object.LocalToWorld().TransformVector(joint.axis);
        // One body cannot be hinged to itself, and an axis this short has no usable direction.
        if ((own && own == other) || along.Length() < 1e-6f)
            return;
        auto [ownSide, ownPose] = SideOf(own, own ? own->Owner().Get() : &object);
        auto [otherSide, otherPose] = SideOf(other, other ? other->Owner().Get() : nullptr);
        // With nothing to move on either side the joint is left out, and its hold is not taken
        // yet.
        if (!ownSide.body && !otherSide.body)
            return;
        const Vec3 at = object.ToWorld(joint.anchor), direction = along.Normalized();
        ownSide.anchor = ownPose.Inverse() * at;
        ownSide.axis = ownPose.rotation.Inverse() * direction;

        // The connected side must be remembered. Worked out afresh from `at` in each step, it
        // would agree with the own side wherever the bodies had drifted, and the hinge would hold
        // nothing. `toBody` covers a connected body that is gone: the weak reference and `other`
        // are then both empty and compare equal, yet the held values are still in that body's
        // space and must be taken again in the world's.
        HingeJoint3D::Hold& hold = joint.m_hold;
        if (!hold.taken || hold.toBody != bool(other) || hold.body.Lock() != other || hold.anchor != joint.anchor ||
            hold.axis != joint.axis)
            hold = {true,
                    bool(other),
                    other,
                    joint.anchor,
                    joint.axis,
                    otherPose.Inverse() * at,
                    otherPose.rotation.Inverse() * direction};
        otherSide.anchor = hold.heldAnchor;
        otherSide.axis = hold.heldAxis;
        hinges.push_back({joint.m_serial, {ownSide, otherSide}});
    }

    void Simulate(float seconds) {
        if (!dynamics->simulation)
            dynamics->simulation = std::make_unique<Simulation3D>();
        // Hinges come after all colliders, because `SideOf` finds only bodies already described.
        Hinges::ForEach([&](HingeJoint3D& joint) { Add(joint); });
        dynamics->simulation->Step(fixed, described, hinges, Physics3D::Gravity(), seconds);
        for (size_t i = 0; i < owners.size(); ++i)
            Apply(*owners[i], described[i].motion);
    }

    static void Apply(Body3D& body, const Simulation3D::Motion& motion) {
        SceneObject& object = *body.Owner();
        // The object is touched only where its pose really differs.
        if (object.Position() != motion.pose.position)
            object.SetPosition(motion.pose.position);
        if (!Pose3D::SameTurn(object.Rotation(), motion.pose.rotation))
            object.SetRotation(motion.pose.rotation);
        body.velocity = motion.velocity;
        body.angularVelocity = motion.spin * Math::RAD_TO_DEG;
        body.m_sleeping = motion.sleeping;
    }
};

void Body3D::AddImpulse(Vec3 impulse) {
    if (!isKinematic) {
        velocity = velocity + impulse / std::max(mass, MIN_MASS);
        m_sleeping = false;
    }
}

void Body3D::AddRelativeForce(Vec3 force) {
    AddForce(Owner()->Rotation() * force);
}

// Mass plays no part: 10 units a second squared over a frame of 0.02 seconds adds 0.2 to the
// speed.
void Body3D::AddAcceleration(Vec3 acceleration) {
    if (!isKinematic) {
        velocity = velocity + acceleration * Time::Delta();
        m_sleeping = false;
    }
}

void Body3D::Sleep() {
    m_sleeping = true;
    velocity = angularVelocity = {};
}

float Body3D::StepSeconds() {
    return Time::Delta();
}

Bounds Body3D::WorldBounds() const {
    std::optional<Bounds> around;
    for (const Ref<Collider3D>& collider : Owner()->GetAllInChildren<Collider3D>()) {
        // A collider further down may belong to a nearer body of its own.
        if (collider->AttachedBody().Get() != this)
            continue;
        const Bounds bounds = collider->WorldBounds();
        if (!around)
            around = bounds;
        around->Include(bounds.Min());
        around->Include(bounds.Max());
    }
    return around.value_or(Bounds{Position(), {}});
}

void Body3D::OnEnable() {
    // Each enabling gives a new serial, so a body enabled again enters the simulation under a new
    // id.
    m_serial = ++dynamics->lastSerial;
    Bodies::Add(this);
}

void Body3D::OnDisable() {
    Bodies::Remove(this);
}

void HingeJoint3D::OnEnable() {
    m_serial = ++dynamics->lastHingeSerial;
    Hinges::Add(this);
}

void HingeJoint3D::OnDisable() {
    Hinges::Remove(this);
}

void Dynamics3D::Fly(Body3D& body, float seconds) {
    // A destination replaces the flight of this step: neither gravity nor velocity moves the body
    // then.
    if (const auto destination = std::exchange(body.m_destination, std::nullopt)) {
        body.SetPosition(*destination);
    } else if (!body.isKinematic) {
        const Vec3 pull = Physics3D::Gravity() * (body.useGravity ? seconds : 0);
        // Dividing by the drag slows without ever reversing the motion, however long the step: at
        // drag 1 and 0.1 seconds, 11 becomes 10. The position below uses the new velocity.
        body.velocity = (body.velocity + pull) / (1 + body.linearDrag * seconds);
        if (body.velocity != Vec3())
            body.SetPosition(body.Position() + body.velocity * seconds);
    }
}

void Dynamics3D::Step(float seconds) {
    if (Bodies::Empty()) {
        dynamics->simulation = nullptr;
        return;
    }
    const auto& colliders = ColliderWorld::Deep().Colliders();
    Description description;
    if (std::ranges::any_of(colliders, [](const Ref<Collider>& c) {
            return IsSolid(*c) && IsDynamic(c.As<Collider3D>()->AttachedBody());
        }))
        for (const Ref<Collider>& collider : colliders)
            if (IsSolid(*collider))
                description.Add(collider.As<Collider3D>());

    // May be empty even though a dynamic body has a solid collider, when none of its colliders
    // gave a shape.
    if (description.owners.empty())
        dynamics->simulation = nullptr;
    else
        description.Simulate(seconds);

    // These are kinematic bodies and those without a solid part. They move after the simulation,
    // which has therefore met their colliders where they stood before this step's move.
    for (const Ref<Body3D>& body : Bodies::All())
        if (std::ranges::find(description.owners, body) == description.owners.end())
            Fly(*body, seconds);
}

}
