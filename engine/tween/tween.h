#pragma once

#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>

namespace Quorbel {

struct TweenState;

/// A handle to a change that runs by itself in game time:
///
///     Tween::Move(acorn, basket->Position(), 0.4f).Eased(Ease::InBack).OnComplete([this] { Count(); });
///     co_await Tween::Scale(card, 1.2f, 0.2f).PingPong(1);
///
/// A target is an object or any of its components; an absent one throws.
/// A tween reads where it starts from at its first step, after any delay. It runs on while its target is hidden, and
/// dies quietly with it. The default ease is `Ease::OutQuad`. An empty or ended handle ignores every call.
class Tween {
public:
    static constexpr int FOREVER = -1;
    using Callback = std::function<void()>;

    Tween() = default;

    // World position.
    static Tween Move(AnyObject target, Vec3 to, float seconds);
    static Tween MoveX(AnyObject target, float to, float seconds);
    static Tween MoveY(AnyObject target, float to, float seconds);
    /// Moves along an arc that peaks `height` above the straight way.
    static Tween Jump(AnyObject target, Vec3 to, float height, float seconds);
    // Local position.
    static Tween MoveLocal(AnyObject target, Vec3 to, float seconds);
    static Tween MoveLocalX(AnyObject target, float to, float seconds);
    static Tween MoveLocalY(AnyObject target, float to, float seconds);
    static Tween MoveLocalBy(AnyObject target, Vec3 offset, float seconds);
    // A UI rectangle's anchored position and size delta, and a UI image's fill.
    static Tween MoveAnchored(AnyObject target, Vec2 to, float seconds);
    static Tween MoveAnchoredX(AnyObject target, float to, float seconds);
    static Tween MoveAnchoredY(AnyObject target, float to, float seconds);
    static Tween Size(AnyObject target, Vec2 to, float seconds);
    static Tween Fill(AnyObject target, float to, float seconds);

    // Local scale.
    static Tween Scale(AnyObject target, Vec3 to, float seconds);
    static Tween Scale(AnyObject target, float to, float seconds);
    static Tween ScaleX(AnyObject target, float to, float seconds);
    static Tween ScaleY(AnyObject target, float to, float seconds);

    // Euler angles in degrees. All but `RotateBy` go the shorter way round.
    static Tween Rotate(AnyObject target, Vec3 to, float seconds);
    static Tween RotateZ(AnyObject target, float to, float seconds);
    static Tween RotateLocal(AnyObject target, Vec3 to, float seconds);
    static Tween RotateLocalZ(AnyObject target, float to, float seconds);
    static Tween RotateBy(AnyObject target, Vec3 degrees, float seconds);

    /// The colour of the object's sprite or UI graphic.
    static Tween Tint(AnyObject target, Color to, float seconds);
    /// The alpha of the object's canvas group, or else of its skeleton, sprite or UI graphic.
    static Tween Alpha(AnyObject target, float to, float seconds);
    /// The alpha of every sprite and UI graphic on and below the object; a canvas group stands for all below it.
    static Tween AlphaAll(AnyObject target, float to, float seconds);

    // A punch darts out by `amount` and rings out where it began. For one towards a goal, use `Ease::Punch`.
    static Tween PunchScale(AnyObject target, Vec3 amount, float seconds);
    static Tween PunchPosition(AnyObject target, Vec3 amount, float seconds);
    static Tween PunchRotation(AnyObject target, Vec3 amount, float seconds);

    /// Hands each value to `set`. The owner, usually `this`, stands in for a target.
    static Tween Value(AnyObject owner, float from, float to, float seconds, std::function<void(float)> set);
    /// Calls back after a time, even if the owner has been hidden.
    static Tween After(AnyObject owner, float seconds, Callback callback);

    /// An empty sequence, to be filled in the same frame. It dies when a part is cancelled or loses its target.
    static Tween Sequence(AnyObject owner);
    /// `part` starts when all before it have ended. An endless part plays one round.
    Tween Append(const Tween& part) const;
    /// `part` starts together with the one last appended.
    Tween Join(const Tween& part) const;
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(Callback callback) const;

    Tween Eased(Ease ease) const;
    /// The curve gives the share of the way covered, from time 0 to 1.
    Tween Eased(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// Plays that many times in all, each from the start.
    Tween Loop(int rounds = FOREVER) const;
    /// Goes there and back that many times; each way takes the tween's seconds.
    Tween PingPong(int trips = FOREVER) const;
    // Each replaces the callback given before. One that throws ends the tween.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// Not called for a tween that is cancelled or loses its target.
    Tween OnComplete(Callback callback) const;

    /// Until it completes, is cancelled or loses its target; also while it is delayed or paused.
    bool IsActive() const;
    /// With the delay and all rounds; an endless tween counts one round.
    float TotalSeconds() const;
    void Pause() const;
    void Resume() const;
    /// Leaves the target as it is now.
    void Cancel() const;
    /// Jumps to the end, with the callbacks. An endless tween ignores it.
    void Complete() const;

    /// Cancels the tweens of that object, and the sequences that hold one.
    static void CancelOn(AnyObject target);
    static void CancelAll();
    static bool IsTweening(AnyObject target);

    /// Waits until it is no longer active.
    auto operator co_await() const {
        return Until([tween = *this] { return !tween.IsActive(); });
    }

private:
    friend struct TweenState;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> m_state;
};

}
