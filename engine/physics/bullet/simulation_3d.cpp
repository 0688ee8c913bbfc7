/*
 * Keeps a Bullet world in line with the descriptions given before each step, advances it, and
 * writes the motion back into the same descriptions. Step takes fixed solids first, then bodies,
 * then hinges, since a hinge can be made only between bodies that exist; after each kind it lets
 * go of what is no longer listed. Entries remember what was last given or computed, so a body that
 * nobody changed is left to sleep. Fixed solids that come, move or go add their boxes to a list,
 * by which Step wakes the bodies near them.
 */
#include "engine/physics/bullet/simulation_3d.h"

#include "engine/physics/bullet/bullet_types.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Quorbel {
namespace {

constexpr float MIN_MASS = 1e-4f;
/// A body slower than this share of its size a second, for the time Bullet waits, falls asleep.
constexpr float SLEEP_SHARE = 0.5f;
/// A body that moves this share of its size in a step is swept, so that it can't pass through a thin wall.
constexpr float SWEPT_SHARE = 0.5f;

/// Rolling and spinning are held back by this share of the sliding friction, so that a ball on a slope comes to rest.
constexpr float ROLLING_SHARE = 0.05f;

// Wakes nothing, so it can be repeated at each step. Friction 0.6 gives 0.6 × 0.05 = 0.03 for
// rolling and spinning.
void SetSurface(btCollisionObject& object, const Simulation3D::Surface& surface) {
    object.setFriction(surface.friction);
    object.setRestitution(surface.bounciness);
    object.setRollingFriction(surface.friction * ROLLING_SHARE);
    object.setSpinningFriction(surface.friction * ROLLING_SHARE);
}

bool Same(const Pose3D& a, const Pose3D& b) {
    return a.Near(b);
}

// The sleep counts as well, so that Step passes on a change of it alone to Push.
bool Same(const Simulation3D::Motion& a, const Simulation3D::Motion& b) {
    return Same(a.pose, b.pose) && a.velocity == b.velocity && a.spin == b.spin && a.sleeping == b.sleeping;
}

/// Bullet takes a share of the speed away each second; the engine divides the speed by 1 + drag × step.
float DampingFor(float drag, float seconds) {
    // Bullet multiplies the speed by (1 - damping) to the power of the step, and the damping is
    // chosen to make that 1 / (1 + drag × step). Drag 2 at a step of 0.5 gives 1 - 0.5² = 0.75,
    // and 0.25 to the power of 0.5 is the 0.5 wanted.
    return drag <= 0 || seconds <= 0 ? 0 : 1 - std::pow(1 / (1 + drag * seconds), 1 / seconds);
}

/// Within what rounding leaves of a point or a direction worked out again from poses that Bullet gave.
bool Near(Vec3 a, Vec3 b) {
    // The tolerance grows with the length, as float error does: 0.0001 near zero, 0.01 at a length
    // of 99.
    return (a - b).Length() <= 1e-4f * (1 + a.Length());
}

// Leaves out the place, which may move without the hinge being made anew; Follow sees to that.
bool SameSide(const Simulation3D::Side& a, const Simulation3D::Side& b) {
    return a.body == b.body && Near(a.anchor, b.anchor) && Near(a.axis, b.axis);
}

// Boxes that merely touch count as meeting, which suits a body resting on a solid.
bool BoxesMeet(const btVector3& lowA, const btVector3& highA, const btVector3& lowB, const btVector3& highB) {
    return lowA.x() <= highB.x() && lowB.x() <= highA.x() && lowA.y() <= highB.y() && lowB.y() <= highA.y() &&
           lowA.z() <= highB.z() && lowB.z() <= highA.z();
}

}

struct Simulation3D::World {
    struct FixedEntry {
        std::unique_ptr<btCollisionObject> object;
        std::shared_ptr<Shape3D> shape; ///< Kept while Bullet uses it.
        Pose3D pose;
        unsigned layerBit = 0, meetsLayers = 0;
    };

    struct BodyEntry {
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btCompoundShape> compound;
        // Keeps the shared shapes alive, since the compound has plain pointers to them.
        std::vector<Part> parts;
        Traits traits;
        Motion result; ///< Of the last step.
        unsigned layerBit = 0, meetsLayers = 0;
    };

    struct HingeEntry {
        Hinge made;
        std::unique_ptr<btRigidBody> places[2]; ///< Kinematic, meeting nothing, for the sides without a body.
        std::unique_ptr<btHingeConstraint> constraint;
    };

    btEmptyShape noShape; ///< Of the places.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Stands after the parts it points to and before the entries, so that the entries are
    // destroyed first, then the world, then its parts.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::map<uint64_t, FixedEntry> fixed;
    std::map<uint64_t, BodyEntry> bodies;
    std::map<uint64_t, HingeEntry> hinges;

    // Bullet doesn't own what was added to it, so everything is taken out while it still exists.
    // Hinges go first, as their constraints refer to the bodies.
    ~World() {
        for (auto& [id, entry] : hinges)
            Forget(entry);
        for (auto& [id, entry] : fixed)
            world.removeCollisionObject(entry.object.get());
        for (auto& [id, entry] : bodies)
            world.removeRigidBody(entry.body.get());
    }

    // Brings one solid up to date, and notes its box in `disturbed` if it is new, moved or
    // reshaped. Bullet reads the layers when an object is added, so a change of them, like one of
    // the shape, takes the object out and adds it again; a move alone just renews its box.
    void Place(const Fixed& described, std::vector<std::pair<btVector3, btVector3>>& disturbed) {
        FixedEntry& entry = fixed[described.surface.id];
        const Surface& surface = described.surface;
        const bool reshaped = entry.shape != surface.shape || entry.layerBit != surface.layerBit ||
                              entry.meetsLayers != surface.meetsLayers;
        // A new entry has no shape yet and so counts as reshaped, but there is nothing to take out
        // of the world.
        if (!entry.object) {
            entry.object = std::make_unique<btCollisionObject>();
        } else if (!reshaped && Same(entry.pose, described.pose)) {
            // Friction and bounciness may still have changed; they are passed on without
            // disturbing the neighbours.
            SetSurface(*entry.object, surface);
            return;
        } else if (reshaped) {
            world.removeCollisionObject(entry.object.get());
        }
        entry.object->setCollisionShape(surface.shape->Bullet().shape.get());
        entry.object->setWorldTransform(ToBullet(described.pose));
        SetSurface(*entry.object, surface);
        if (reshaped || !entry.shape) {
            entry.shape = surface.shape;
            entry.layerBit = surface.layerBit;
            entry.meetsLayers = surface.meetsLayers;
            world.addCollisionObject(entry.object.get(), int(entry.layerBit), int(entry.meetsLayers));
        } else {
            world.updateSingleAabb(entry.object.get());
        }
        entry.pose = described.pose;
        btVector3 low, high;
        entry.object->getCollisionShape()->getAabb(entry.object->getWorldTransform(), low, high);
        disturbed.emplace_back(low, high);
    }

    // Compares shapes by identity and places within rounding, in order. Friction and layers are
    // left out: Step passes on the first by itself and tests the second apart, so a new friction
    // doesn't rebuild the body.
    static bool SameParts(const std::vector<Part>& a, const std::vector<Part>& b) {
        return std::ranges::equal(a, b, [](const Part& p, const Part& q) {
            return p.surface.shape == q.surface.shape && Same(p.inBody, q.inBody);
        });
    }

    // Makes the Bullet body from nothing, for a new id or for parts or layers that changed. It
    // needs at least one part, since the first one's surface and layers stand for the whole body.
    void Build(BodyEntry& entry, const Body& described, float seconds) {
        // Also takes down the hinges on the old body, which is destroyed below; Hold makes them
        // again later in the same step.
        if (entry.body)
            Remove(entry);
        entry.compound = std::make_unique<btCompoundShape>(true, int(described.parts.size()));
        for (const Part& part : described.parts)
            entry.compound->addChildShape(ToBullet(part.inBody), part.surface.shape->Bullet().shape.get());
        entry.parts = described.parts;

        const Traits& traits = described.traits;
        // Bullet takes a mass of 0 to mean a body that can't move, so the mass is kept above it.
        const float mass = std::max(traits.mass, MIN_MASS);
        btVector3 inertia(0, 0, 0);
        entry.compound->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.compound.get(), inertia);
        info.m_startWorldTransform = ToBullet(described.motion.pose);
        entry.body = std::make_unique<btRigidBody>(info);
        SetSurface(*entry.body, described.parts.front().surface);
        // Otherwise adding the body would give it the world's own gravity; Step sets the gravity
        // of each body by itself.
        entry.body->setFlags(entry.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);

        btVector3 middle;
        btScalar reach = 0;
        entry.compound->getBoundingSphere(middle, reach);
        // What is slow for a large body is fast for a small one: a reach of 0.1 sleeps below a
        // speed of 0.05, while one of 2 stops at the upper limit of 0.8. The second number is for
        // turning, in radians a second.
        entry.body->setSleepingThresholds(std::clamp(float(reach) * SLEEP_SHARE, 0.02f, 0.8f), 0.5f);
        // At a reach of 1, a move of more than 0.5 in a step is swept, with a ball of radius 0.4
        // in place of the body's shapes.
        entry.body->setCcdMotionThreshold(reach * SWEPT_SHARE);
        entry.body->setCcdSweptSphereRadius(reach * 0.4f);
        entry.layerBit = described.parts.front().surface.layerBit;
        entry.meetsLayers = described.parts.front().surface.meetsLayers;
        world.addRigidBody(entry.body.get(), int(entry.layerBit), int(entry.meetsLayers));
        entry.traits = {};
        entry.traits.mass = -1; // so that Take sets them all
        Take(entry, described, seconds);
        // Comes after Take, as Push reads the stored freezeRotation to decide whether the spin
        // counts.
        Push(entry, described.motion);
    }

    // Passes on the traits if they differ from the last ones, and doesn't wake the body for it.
    void Take(BodyEntry& entry, const Body& described, float seconds) {
        const Traits& traits = described.traits;
        if (entry.traits == traits)
            return;
        btRigidBody& body = *entry.body;
        const float mass = std::max(traits.mass, MIN_MASS);
        btVector3 inertia(0, 0, 0);
        // For a compound, Bullet works this out from the box around all its parts.
        entry.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // The call above sets the inertia in the body's own frame; the solver reads the one in
        // world axes, which has to follow.
        body.updateInertiaTensor();
        body.setDamping(DampingFor(traits.linearDrag, seconds), DampingFor(traits.angularDrag, seconds));
        // A factor of 0 cancels whatever would turn the body, contacts included.
        body.setAngularFactor(traits.freezeRotation ? 0 : 1);
        entry.traits = traits;
    }

    /// A change to the pose or the speeds wakes it; one to the sleep alone puts it to sleep.
    static void Push(BodyEntry& entry, Motion motion) {
        // Sleep is granted only where the last step left the body. If the pose or a speed differs
        // too, the wish to sleep is dropped, or the change would have no effect.
        motion.sleeping &= Same(motion.pose, entry.result.pose) && motion.velocity == entry.result.velocity &&
                           motion.spin == entry.result.spin;
        btRigidBody& body = *entry.body;
        const btTransform pose = ToBullet(motion.pose);
        body.setWorldTransform(pose);
        // Set along with the pose, so that Bullet doesn't go on from the one before.
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(ToBullet(motion.velocity));
        body.setAngularVelocity(ToBullet(entry.traits.freezeRotation ? Vec3() : motion.spin));
        if (motion.sleeping) {
            // Cleared so that the body doesn't set off at an old speed when something wakes it.
            body.setLinearVelocity({0, 0, 0});
            body.setAngularVelocity({0, 0, 0});
            body.setActivationState(ISLAND_SLEEPING);
        } else {
            body.activate(true);
        }
        entry.result = motion;
    }

    /// Before the body goes, so that no hinge holds it.
    void Remove(BodyEntry& entry) {
        // The entries of these hinges stay, without a constraint, which tells Hold to make a new
        // one if both sides can still be held.
        for (auto& [id, hinge] : hinges)
            if (hinge.constraint && (&hinge.constraint->getRigidBodyA() == entry.body.get() ||
                                     &hinge.constraint->getRigidBodyB() == entry.body.get()))
                Unhinge(hinge);
        world.removeRigidBody(entry.body.get());
    }

    void Unhinge(HingeEntry& entry) {
        if (entry.constraint)
            world.removeConstraint(entry.constraint.get());
        entry.constraint = nullptr;
    }

    // The places belong to the entry, so they have to leave the world before it is dropped.
    void Forget(HingeEntry& entry) {
        Unhinge(entry);
        for (std::unique_ptr<btRigidBody>& place : entry.places)
            if (place)
                world.removeRigidBody(place.get());
    }

    /// Whether the sides can be held: one a listed body at least, and not both the same.
    bool CanHold(const Hinge& described) const {
        // An id of 0 stands for a side without a body. The answer depends on `bodies`, so Step
        // asks only after it has dropped the unlisted ones.
        const auto [a, b] = described.sides;
        const auto listed = [&](const Side& side) { return !side.body || bodies.contains(side.body); };
        return (a.body || b.body) && a.body != b.body && listed(a) && listed(b);
    }

    // Keeps the constraint while both sides have the same body, anchor and axis, and then just
    // moves the places. Otherwise, or after Remove took the constraint down, it is built again.
    // CanHold must have agreed first, as the bodies are looked up without a test.
    void Hold(HingeEntry& entry, const Hinge& described) {
        if (entry.constraint && SameSide(entry.made.sides[0], described.sides[0]) &&
            SameSide(entry.made.sides[1], described.sides[1])) {
            Follow(entry, described);
            return;
        }
        Unhinge(entry);
        btRigidBody* ends[2];
        for (int i = 0; i < 2; ++i) {
            const Side& side = described.sides[i];
            std::unique_ptr<btRigidBody>& place = entry.places[i];
            if (side.body) {
                // The side had a place before and now has a body, so the place goes.
                if (place)
                    world.removeRigidBody(place.get());
                place = nullptr;
                ends[i] = bodies.at(side.body).body.get();
                continue;
            }
            if (!place) {
                btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &noShape);
                info.m_startWorldTransform = ToBullet(side.place);
                place = std::make_unique<btRigidBody>(info);
                // A mass of 0 made it static; as a kinematic body it can pass its movement on
                // through the hinge.
                place->setCollisionFlags((place->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                         btCollisionObject::CF_KINEMATIC_OBJECT |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
                // With no group and no mask it forms no pair with anything.
                world.addRigidBody(place.get(), 0, 0);
                // Bullet works out the speed of a kinematic body only while that is awake.
                place->setActivationState(DISABLE_DEACTIVATION);
            }
            // Put there standing still, where the hinge is made anew.
            place->setWorldTransform(ToBullet(side.place));
            // The speed comes from the difference between the two transforms, so setting both
            // gives 0. Follow sets the first alone, which makes the place move.
            place->setInterpolationWorldTransform(ToBullet(side.place));
            ends[i] = place.get();
        }
        const auto [a, b] = described.sides;
        // Anchors and axes are read in the frame of their own end, be it a body or a place.
        entry.constraint = std::make_unique<btHingeConstraint>(*ends[0], *ends[1], ToBullet(a.anchor),
                                                               ToBullet(b.anchor), ToBullet(a.axis), ToBullet(b.axis));
        // The flag keeps the two ends from colliding with each other, as hinged parts often
        // overlap.
        world.addConstraint(entry.constraint.get(), true);
        entry.made = described;
        // A sleeping body wouldn't answer to the new hinge.
        for (btRigidBody* end : ends)
            end->activate(true);
    }

    /// Puts the places where they are now. Bullet takes the speed of each from where it stood the step before, so the
    /// bodies on the other side follow it, woken.
    static void Follow(HingeEntry& entry, const Hinge& described) {
        bool moved = false;
        for (int i = 0; i < 2; ++i) {
            btRigidBody* place = entry.places[i].get();
            if (place && !Same(FromBullet(place->getWorldTransform()), described.sides[i].place)) {
                place->setWorldTransform(ToBullet(described.sides[i].place));
                moved = true;
            }
        }
        if (moved) {
            entry.constraint->getRigidBodyA().activate(true);
            entry.constraint->getRigidBodyB().activate(true);
        }
    }
};

namespace {

/// Lets go of each entry of `entries` that this step did not list, by `forget`, and drops it.
template <typename Entries, typename Forget>
void DropUnlisted(Entries& entries, const std::map<uint64_t, bool>& listed, const Forget& forget) {
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (listed.contains(entry->first)) {
            ++entry;
            continue;
        }
        // Runs while the entry still owns its Bullet objects, which the erase then destroys.
        forget(entry->second);
        entry = entries.erase(entry);
    }
}

}

Simulation3D::Simulation3D() : m_world(std::make_unique<World>()) {}

Simulation3D::~Simulation3D() = default;

// Ids have to be unique within each list, since two descriptions with the same one would share an
// entry.
void Simulation3D::Step(const std::vector<Fixed>& fixed, std::vector<Body>& bodies, const std::vector<Hinge>& hinges,
                        Vec3 gravity, float seconds) {
    // Bodies that are all new, as when a scene opens, start a world afresh, so that they move as they did before.
    if (std::ranges::none_of(bodies, [&](const Body& body) { return m_world->bodies.contains(body.id); }))
        m_world = std::make_unique<World>();
    // Taken only now, as the world may just have been replaced. That also happens when the list of
    // bodies is empty.
    World& w = *m_world;

    std::map<uint64_t, bool> listed;
    std::vector<std::pair<btVector3, btVector3>> disturbed;
    for (const Fixed& described : fixed) {
        w.Place(described, disturbed);
        listed[described.surface.id] = true;
    }
    // A solid that is gone disturbs the place where it stood, so that what rested on it falls.
    DropUnlisted(w.fixed, listed, [&](auto& gone) {
        btVector3 low, high;
        gone.object->getCollisionShape()->getAabb(gone.object->getWorldTransform(), low, high);
        disturbed.emplace_back(low, high);
        w.world.removeCollisionObject(gone.object.get());
    });

    listed.clear();
    for (const Body& described : bodies) {
        listed[described.id] = true;
        World::BodyEntry& entry = w.bodies[described.id];
        // Layers count only when a body is added to the world, so other layers send it through
        // Build.
        const bool regrouped = entry.body && (entry.layerBit != described.parts.front().surface.layerBit ||
                                              entry.meetsLayers != described.parts.front().surface.meetsLayers);
        if (!entry.body || regrouped || !World::SameParts(entry.parts, described.parts)) {
            w.Build(entry, described, seconds);
            continue;
        }
        w.Take(entry, described, seconds);
        // The stored result is what the last step handed out, so a difference means that the
        // caller has changed the motion since.
        if (!Same(entry.result, described.motion)) {

            World::Push(entry, described.motion);
        }
        SetSurface(*entry.body, described.parts.front().surface);
    }
    // Comes before the hinges, so that CanHold finds only bodies of this step.
    DropUnlisted(w.bodies, listed, [&](auto& gone) { w.Remove(gone); });

    listed.clear();
    for (const Hinge& described : hinges)
        if (w.CanHold(described)) {
            listed[described.id] = true;
            w.Hold(w.hinges[described.id], described);
        }
    DropUnlisted(w.hinges, listed, [&](auto& gone) { w.Forget(gone); });

    // Nothing wakes a body when what it rests on moves, but this.
    for (auto& [id, entry] : w.bodies) {
        btVector3 low, high;
        entry.body->getAabb(low, high);
        for (const auto& [otherLow, otherHigh] : disturbed)
            if (BoxesMeet(low, high, otherLow, otherHigh))
                entry.body->activate(true);
        // Given anew at each step, so that a change of the gravity or of useGravity takes effect,
        // though it wakes nothing.
        entry.body->setGravity(entry.traits.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    }

    // With 0 as the number of substeps Bullet takes a single step of exactly this length. When no
    // time passes, the changes above are still taken in and read back.
    if (seconds > 0)
        w.world.stepSimulation(seconds, 0, seconds);

    for (Body& described : bodies) {
        World::BodyEntry& entry = w.bodies.at(described.id);
        const btRigidBody& body = *entry.body;
        // The same values are stored and handed out, so a description that comes back untouched
        // leaves the body alone in the next step.
        entry.result = {FromBullet(body.getWorldTransform()), FromBullet(body.getLinearVelocity()),
                        FromBullet(body.getAngularVelocity()), body.getActivationState() == ISLAND_SLEEPING};
        described.motion = entry.result;
    }
}

}
