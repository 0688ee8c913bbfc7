/*
 * Moves an upright capsule through the deep collider world without any simulation step. Move works
 * on a copy of the capsule in world space: it sweeps up, slides sideways, sweeps down, and only
 * then writes the position once. Sweep does each straight piece, stops short of the nearest
 * surface and appends to a shared list of touches, while Slide turns what is left of a piece along
 * the surface it met. The flags and the velocity are set from these results before the handlers
 * hear of the touches, and the flags also tell the next move whether it starts grounded.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider_world.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

// Stores `now` and tells whether it differs from what was stored, so a change is reported once and
// a second call gives false.
template <class T>
bool Take(T& taken, const T& now) {
    return std::exchange(taken, now) != now;
}

/// Moves shorter than this are no moves, and slides end when less than this is left.
constexpr float NEGLIGIBLE = 1e-5f;
// Each slide may run into another surface, as in a corner; what is left after the last one is
// dropped.
constexpr int MAX_SLIDES = 4;
/// Backing off along a glancing move would take it far from where it met the surface.
constexpr float LEAST_FACING = 0.2f;

// An object counts as within itself, so the controller's own collider is passed over too.
bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* above = &object; above; above = above->RawParent())
        if (above == &root)
            return true;
    return false;
}

}

// Lives for one move. Only `center` changes after the first sweep, which is why the shape built
// there can serve all later ones.
struct CharacterController::Capsule {
    Vec3 center;
    float half = 0; ///< From the center to each end of the segment.
    float radius = 0;
    std::shared_ptr<Shape3D> shape;

    Solid World() const { return Solid::Capsule(center - Vec3::UP * half, center + Vec3::UP * half, radius); }
};

struct CharacterController::Touch {
    Ref<Collider3D> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 direction;
    float length = 0;
    float left = 0; ///< Of the motion, when it stopped.
};

// Only the fields that Describe depends on are compared; the step, skin and slope settings do not
// change the solid.
bool CharacterController::TakeFields() const {
    return Take(m_taken, {center, radius, height});
}

CharacterController::Capsule CharacterController::WorldCapsule() const {
    const Mat4& toWorld = OwnerObject().LocalToWorld();
    const float scale = std::max({toWorld.Column(0).Length(), toWorld.Column(1).Length(), toWorld.Column(2).Length()});
    Capsule capsule{toWorld.TransformPoint(center), 0, std::abs(radius) * scale, nullptr};
    // With a radius of 0.5, a height of 2 and an object stretched to 2 along its Y axis, the
    // radius becomes 1 and the half 2 * 2 / 2 - 1 = 1. A height below two radii gives 0, a ball.
    capsule.half = std::max(std::abs(height) * toWorld.Column(1).Length() / 2 - capsule.radius, 0.0f);
    return capsule;
}

Solid CharacterController::Describe() const {
    // Upright in the world whatever the object's turn, as the moves are.
    const Capsule capsule = WorldCapsule();
    const Mat4 toLocal = OwnerObject().LocalToWorld().Inverse();
    return Solid::Capsule(toLocal.TransformPoint(capsule.center - Vec3::UP * capsule.half),
                          toLocal.TransformPoint(capsule.center + Vec3::UP * capsule.half), radius);
}

bool CharacterController::Sweep(Capsule& capsule, Vec3 motion, Touch& touch, std::vector<Touch>& touched) const {
    const float length = motion.Length();
    if (length < NEGLIGIBLE)
        return true;
    const Vec3 direction = motion / length;
    const float skin = std::max(skinWidth, 0.0f);
    if (!capsule.shape)
        capsule.shape =
            Shape3D::Make(Solid::Capsule(-Vec3::UP * capsule.half, Vec3::UP * capsule.half, capsule.radius), true);

    const auto [low, high] = capsule.World().Corners();
    Bounds swept = Bounds::MinMax(low, high);
    swept.Include(low + motion + direction * skin);
    swept.Include(high + motion + direction * skin);
    const SceneObject& self = OwnerObject();

    std::optional<Touch> nearest;
    for (const Ref<Collider>& listed : ColliderWorld::Deep().Colliders()) {
        const Ref<Collider3D> collider = listed.As<Collider3D>();
        if (collider->isTrigger || !collider->makesContacts || IsWithin(collider->OwnerObject(), self) ||
            !Physics::LayersMeet(self.layer, collider->OwnerObject().layer) ||
            !swept.Intersects(collider->WorldBounds()))
            continue;
        const std::shared_ptr<Shape3D>& shape = collider->Shape(false);
        if (!shape)
            continue;
        // Looks a skin's width past the end, so that a move ending just before a surface keeps the
        // gap as well.
        const auto sweep =
            SweepShape(*capsule.shape, {capsule.center, {}}, direction, length + skin, *shape, collider->Frame());
        // What it is leaving, or only grazing, does not hold it back.
        if (!sweep || Vec3::Dot(sweep->normal, direction) > -1e-4f)
            continue;
        if (!nearest || sweep->distance < nearest->length)
            nearest = Touch{collider, sweep->point, sweep->normal, direction, sweep->distance, 0};
    }
    if (!nearest) {
        capsule.center = capsule.center + motion;
        return true;
    }
    // Stops a skin's width from the surface, measured along its normal.
    const float facing = std::max(-Vec3::Dot(nearest->normal, direction), LEAST_FACING);
    // Head on, with a skin of 0.08, a surface at 0.5 and a length of 1, it travels 0.42 and leaves
    // 0.58. Already inside the gap, it stays where it is and is not pushed back. A touch may also
    // leave 0, when the whole length fits before the gap.
    const float travel = std::clamp(nearest->length - skin / facing, 0.0f, length);
    capsule.center = capsule.center + direction * travel;
    touch = *nearest;
    // Until here `length` held the distance to the surface; the handlers get the length of the
    // whole piece.
    touch.length = length;
    touch.left = length - travel;
    touched.push_back(touch);
    return false;
}

void CharacterController::Slide(Capsule& capsule, Vec3 motion, bool sideways, std::vector<Touch>& touched) {
    const float steepest = std::cos(slopeLimit * Math::DEG_TO_RAD);
    for (int slide = 0; slide < MAX_SLIDES && motion.Length() >= NEGLIGIBLE; ++slide) {
        Touch touch;
        if (Sweep(capsule, motion, touch, touched))
            return;
        if (sideways)
            m_flags |= COLLIDED_SIDES;
        Vec3 left = touch.direction * touch.left;
        // Takes out the part that goes into the surface. With 1 left along X and a normal of
        // (-0.6, 0.8, 0), (0.64, 0.48, 0) remains: at a limit of 45 degrees 0.8 is above the
        // cosine 0.707, so it walks up.
        left = left - touch.normal * Vec3::Dot(left, touch.normal);
        // A wall or a steep slope never lifts it.
        if (sideways && touch.normal.y < steepest)
            left.y = std::min(left.y, 0.0f);
        motion = left;
    }
}

int CharacterController::Move(Vec3 motion) {
    // Read before the flags are cleared, since IsGrounded looks at them.
    const bool wasGrounded = IsGrounded();
    m_flags = COLLIDED_NONE;
    Capsule capsule = WorldCapsule();
    const Vec3 start = capsule.center;
    std::vector<Touch> touched;
    const Vec3 sideways = {motion.x, 0, motion.z};
    const bool walks = sideways.Length() >= NEGLIGIBLE;

    // Up by what the move rises, and by the step it may climb; sideways; then down by the step and what it falls.
    const float rise = std::max(motion.y, 0.0f);
    // In the air there is no step to climb, so only the asked rise counts.
    const float lift = rise + (walks && wasGrounded ? std::max(stepOffset, 0.0f) : 0);
    Touch touch;
    // The sweep must run for any lift, but a ceiling met by the step alone is not reported.
    if (lift > 0 && !Sweep(capsule, Vec3::UP * lift, touch, touched) && rise > 0)
        m_flags |= COLLIDED_ABOVE;
    // What was really climbed beyond the asked rise: under a ceiling 0.1 above the gap, a step of
    // 0.3 gives back only 0.1.
    const float stepped = std::max(capsule.center.y - start.y - rise, 0.0f);
    if (walks)
        Slide(capsule, sideways, true, touched);
    // With neither a step nor a fall nothing is swept, so a move of zero leaves it ungrounded.
    const float drop = stepped + std::max(-motion.y, 0.0f);
    if (drop > 0 && !Sweep(capsule, Vec3::DOWN * drop, touch, touched))
        m_flags |= COLLIDED_BELOW;

    const Vec3 moved = capsule.center - start;
    if (moved.Length() >= NEGLIGIBLE)
        SetPosition(Position() + moved);
    // From the way really covered, so a wall that stops the move also stops the velocity.
    m_velocity = Time::Delta() > 0 ? moved / Time::Delta() : Vec3();

    std::vector<Ref<Collider3D>> told;
    const Ref<SceneObject> object = Owner();
    for (const Touch& met : touched) {
        if (std::ranges::find(told, met.collider) != told.end())
            continue;
        told.push_back(met.collider);
        const ControllerHit hit{this, met.collider, met.point, met.normal, met.direction, met.length};
        // A handler may destroy the object or change its components, so both are looked at again
        // before each call.
        for (size_t i = 0; object && !object->IsBeingDestroyed() && i < object->RawComponents().size(); ++i)
            if (auto* handler = dynamic_cast<ControllerHitHandler*>(object->RawComponents()[i]))
                Guard([&] { handler->OnControllerHit(hit); });
    }
    return m_flags;
}

}
