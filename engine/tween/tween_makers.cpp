/*
 * Makes the tweens for each kind of value. A maker typically gives `TweenState::Start` a function
 * that reads the starting value and returns a setter, which writes the value for a given share of
 * the way. Whole vectors go through `To`, single parts of one through `PartTo`, offsets and
 * punches through `By`, and UI values and most alphas through lists of `Goal`. Reading the start
 * inside that function, not in the maker, lets a delayed or appended tween set out from where its
 * target is by then.
 */
#include "engine/animation/property.h"
#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

#include <cmath>

namespace Quorbel {
namespace {

using Setter = TweenState::Setter;

/// One of an object's three-part values.
struct Triple {
    Vec3 (*read)(SceneObject&);
    void (*write)(SceneObject&, Vec3);
    // Makes `To` and `PartTo` pass the goal through `NearestTurn`. `By` takes no notice of it.
    bool isAngles = false;
};

constexpr Triple POSITION{[](SceneObject& object) { return object.Position(); },
                          [](SceneObject& object, Vec3 value) { object.SetPosition(value); }};
constexpr Triple LOCAL_POSITION{[](SceneObject& object) { return object.LocalPosition(); },
                                [](SceneObject& object, Vec3 value) { object.SetLocalPosition(value); }};
constexpr Triple SCALE{[](SceneObject& object) { return object.LocalScale(); },
                       [](SceneObject& object, Vec3 value) { object.SetLocalScale(value); }};
constexpr Triple ANGLES{[](SceneObject& object) { return object.Euler(); },
                        [](SceneObject& object, Vec3 value) { object.SetEuler(value); }, true};
constexpr Triple LOCAL_ANGLES{[](SceneObject& object) { return object.LocalEuler(); },
                              [](SceneObject& object, Vec3 value) { object.SetLocalEuler(value); }, true};

/// Lands exactly on `to`, because games compare with it.
template <class T>
T Between(T from, T to, float share) {
    // At share 1 this is `from` times 0 plus `to`, whereas `from + (to - from) * share` could be
    // off by a rounding. A share outside 0 to 1 runs past the ends: from 10 to 20, a share of 1.1
    // gives 21.
    return from * (1 - share) + to * share;
}

// Shifts `to` by whole turns until it is at most half a turn from `from`. From 350 to 10, the
// quotient of about -0.94 rounds to -1 and the goal becomes 370, 20 degrees onward instead of 340
// back. Exactly half a turn goes the other way round: from 0 to 180 gives -180.
float NearestTurn(float from, float to) {
    return to - 360 * std::round((to - from) / 360);
}

Tween To(const Ref<SceneObject>& object, Triple triple, Vec3 to, float seconds) {
    return TweenState::Start(object, seconds, [=]() -> Setter {
        const Vec3 from = triple.read(*object);
        const Vec3 goal = triple.isAngles
                              ? Vec3{NearestTurn(from.x, to.x), NearestTurn(from.y, to.y), NearestTurn(from.z, to.z)}
                              : to;
        return [=](float share) { triple.write(*object, Between(from, goal, share)); };
    });
}

/// Leaves the other two parts to whatever else moves them.
Tween PartTo(const Ref<SceneObject>& object, Triple triple, float Vec3::* part, float to, float seconds) {
    return TweenState::Start(object, seconds, [=]() -> Setter {
        const float from = triple.read(*object).*part;
        const float goal = triple.isAngles ? NearestTurn(from, to) : to;
        return [=](float share) {
            // Read anew at each step. With a vector kept from the start, a `MoveX` would undo the
            // steps of a `MoveY` running beside it.
            Vec3 value = triple.read(*object);
            value.*part = Between(from, goal, share);
            triple.write(*object, value);
        };
    });
}

// Adds a share of the offset to the starting value, so an ease that ends at 0, such as
// `Ease::Punch`, ends where it began. Each step writes start plus offset, not a small addition, so
// two of these on the same value don't add up: the one that writes last wins.
Tween By(const Ref<SceneObject>& object, Triple triple, Vec3 offset, float seconds) {
    return TweenState::Start(object, seconds, [=]() -> Setter {
        return [=, from = triple.read(*object)](float share) { triple.write(*object, from + offset * share); };
    });
}

// One property of one object on its way to `to`. `from` means nothing until `Towards` has filled
// it in.
struct Goal {
    Ref<SceneObject> object;
    Property property;
    float to;
    float from = 0;
};

// Works on its own copy of the goals and reads their starting values at once, so call it from
// within the function given to `TweenState::Start`, not while making the tween.
Setter Towards(std::vector<Goal> goals) {
    for (Goal& goal : goals)
        goal.from = ReadProperty(*goal.object, goal.property);
    // The goals may belong to other objects than the tween's target, as in `AlphaAll`, and those
    // can vanish while the tween runs on. Each is therefore checked at each step.
    return [goals](float share) {
        for (const Goal& goal : goals)
            if (goal.object)
                WriteProperty(*goal.object, goal.property, Between(goal.from, goal.to, share));
    };
}

// Needs at least one goal, as the object of the first becomes the tween's target.
Tween Properties(std::vector<Goal> goals, float seconds) {
    return TweenState::Start(goals.front().object, seconds, [goals] { return Towards(goals); });
}

}

Tween Tween::Move(AnyObject target, Vec3 to, float seconds) {
    return To(target, POSITION, to, seconds);
}

Tween Tween::MoveX(AnyObject target, float to, float seconds) {
    return PartTo(target, POSITION, &Vec3::x, to, seconds);
}

Tween Tween::MoveY(AnyObject target, float to, float seconds) {
    return PartTo(target, POSITION, &Vec3::y, to, seconds);
}

Tween Tween::Jump(AnyObject target, Vec3 to, float height, float seconds) {
    const auto begin = [=]() -> Setter {
        return [=, from = target->Position()](float share) {
            // The added height is 0 at both ends and largest halfway, where 4 * 0.5 * 0.5 is 1.
            // With a height of 2, a quarter of the way gives 4 * 2 * 0.25 * 0.75, or 1.5.
            target->SetPosition(Between(from, to, share) + Vec3{0, 4 * height * share * (1 - share), 0});
        };
    };
    // Linear in place of the default ease, so that the peak comes at half the time. An `Eased`
    // called on the result changes the pace along the arc, not its shape.
    return TweenState::Start(target, seconds, begin).Eased(Ease::Linear);
}

Tween Tween::MoveLocal(AnyObject target, Vec3 to, float seconds) {
    return To(target, LOCAL_POSITION, to, seconds);
}

Tween Tween::MoveLocalX(AnyObject target, float to, float seconds) {
    return PartTo(target, LOCAL_POSITION, &Vec3::x, to, seconds);
}

Tween Tween::MoveLocalY(AnyObject target, float to, float seconds) {
    return PartTo(target, LOCAL_POSITION, &Vec3::y, to, seconds);
}

Tween Tween::MoveLocalBy(AnyObject target, Vec3 offset, float seconds) {
    return By(target, LOCAL_POSITION, offset, seconds);
}

Tween Tween::MoveAnchored(AnyObject target, Vec2 to, float seconds) {
    // Both axes share one tween, so one handle pauses, cancels or completes them together.
    return Properties({{target, Property::X, to.x}, {target, Property::Y, to.y}}, seconds);
}

Tween Tween::MoveAnchoredX(AnyObject target, float to, float seconds) {
    return Properties({{target, Property::X, to}}, seconds);
}

Tween Tween::MoveAnchoredY(AnyObject target, float to, float seconds) {
    return Properties({{target, Property::Y, to}}, seconds);
}

Tween Tween::Size(AnyObject target, Vec2 to, float seconds) {
    return Properties({{target, Property::Width, to.x}, {target, Property::Height, to.y}}, seconds);
}

Tween Tween::Fill(AnyObject target, float to, float seconds) {
    return Properties({{target, Property::Fill, to}}, seconds);
}

Tween Tween::Scale(AnyObject target, Vec3 to, float seconds) {
    return To(target, SCALE, to, seconds);
}

Tween Tween::Scale(AnyObject target, float to, float seconds) {
    // Sets z along with x and y.
    return To(target, SCALE, {to, to, to}, seconds);
}

Tween Tween::ScaleX(AnyObject target, float to, float seconds) {
    return PartTo(target, SCALE, &Vec3::x, to, seconds);
}

Tween Tween::ScaleY(AnyObject target, float to, float seconds) {
    return PartTo(target, SCALE, &Vec3::y, to, seconds);
}

Tween Tween::Rotate(AnyObject target, Vec3 to, float seconds) {
    return To(target, ANGLES, to, seconds);
}

Tween Tween::RotateZ(AnyObject target, float to, float seconds) {
    return PartTo(target, ANGLES, &Vec3::z, to, seconds);
}

Tween Tween::RotateLocal(AnyObject target, Vec3 to, float seconds) {
    return To(target, LOCAL_ANGLES, to, seconds);
}

Tween Tween::RotateLocalZ(AnyObject target, float to, float seconds) {
    return PartTo(target, LOCAL_ANGLES, &Vec3::z, to, seconds);
}

// Adds to the angles without looking for the shorter way, so 720 degrees makes two full turns.
Tween Tween::RotateBy(AnyObject target, Vec3 degrees, float seconds) {
    return By(target, LOCAL_ANGLES, degrees, seconds);
}

Tween Tween::Tint(AnyObject target, Color to, float seconds) {
    return TweenState::Start(target, seconds, [to, object = target]() -> Setter {
        return [=, from = ColorOf(*object)](float share) {
            // The alpha moves along with the colour: a `to` with alpha 1 also fades a half-clear
            // object in.
            SetColorOf(*object, {Between(from.r, to.r, share), Between(from.g, to.g, share),
                                 Between(from.b, to.b, share), Between(from.a, to.a, share)});
        };
    });
}

Tween Tween::Alpha(AnyObject target, float to, float seconds) {
    // Looked up when the tween is made, unlike the starting alpha: a skeleton added during a delay
    // is not noticed.
    const auto skeleton = target->Get<Skeleton>();
    // A group goes first even where there is a skeleton; the skeleton's own alpha is the way only
    // without one.
    if (!skeleton || FadesAsGroup(*target))
        return Properties({{target, Property::Alpha, to}}, seconds);
    return TweenState::Start(target, seconds, [=]() -> Setter {
        return [=, from = skeleton->alpha](float share) { skeleton->alpha = Between(from, to, share); };
    });
}

Tween Tween::AlphaAll(AnyObject target, float to, float seconds) {
    return TweenState::Start(target, seconds, [to, object = target] {
        std::vector<Goal> goals;
        // Gathered when the tween begins, so objects added below during a delay fade too, but
        // later ones don't. Each fades from its own alpha to the same goal. The list may be empty
        // here, which `Properties` could not take.
        for (const Ref<SceneObject>& holder : AlphaHolders(object))
            goals.push_back({holder, Property::Alpha, to});
        return Towards(goals);
    });
}

// With scale 1 and an amount of 0.2 it shoots to 1.2, swings back to about 0.9 and settles at 1. A
// punch begun in the middle of another takes the scale it finds as its start and ends there.
Tween Tween::PunchScale(AnyObject target, Vec3 amount, float seconds) {
    return By(target, SCALE, amount, seconds).Eased(Ease::Punch);
}

Tween Tween::PunchPosition(AnyObject target, Vec3 amount, float seconds) {
    return MoveLocalBy(target, amount, seconds).Eased(Ease::Punch);
}

Tween Tween::PunchRotation(AnyObject target, Vec3 amount, float seconds) {
    return RotateBy(target, amount, seconds).Eased(Ease::Punch);
}

// Both ends are fixed by the caller. An ease that overshoots hands `set` values outside them: from
// 0 to 100, `Ease::OutBack` reaches about 110.
Tween Tween::Value(AnyObject owner, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenState::Start(owner, seconds,
                             [=]() -> Setter { return [=](float share) { set(Between(from, to, share)); }; });
}

Tween Tween::After(AnyObject owner, float seconds, Callback callback) {
    // The wait has no setter, and the callback takes the place of `OnComplete`. Calling
    // `OnComplete` on the returned handle therefore replaces it.
    return TweenState::Start(owner, seconds, {}).OnComplete(std::move(callback));
}

}
