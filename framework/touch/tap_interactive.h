#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/routine/routine.h"

namespace Quorbel {

/// What the touchables of every `FirstTouchDispatcher` share. Left as it is, one answers a tap with its sound and its
/// animation, and follows the finger.
class TapInteractive : public Component {
public:
    Ref<SoundClip> tapSound;      ///< Optional.
    float touchBenTime = 0;       ///< Seconds after a tap in which another gets no sound or animation.
    std::string animName = "tap"; ///< The trigger set on `anim`.
    Ref<Animator> anim;           ///< Optional.
    Ref<Collider2D> Col;
    Ref<Body2D> rigd;
    bool canInteractive = true;
    CONTENT_FIELDS(TapInteractive, tapSound, touchBenTime, animName, anim, Col, rigd, canInteractive)

    virtual void TouchBegenEvent();
    /// Every frame while it is held.
    virtual void TouchMovedEvent();
    virtual void TouchEndedEvent() {}
    virtual void DoParticle() {}
    virtual void DoSound() = 0;
    virtual void DoAnim();

    /// Starts the cool-down without a tap.
    void InteractiveBen();
    Ref<Collider2D> GetCol() const { return Col; }
    Ref<Body2D> GetRigd() const { return rigd; }
    Ref<Animator> GetAnim() const { return anim; }

protected:
    /// Where its dispatcher last saw the finger, in the world.
    virtual Vec2 FingerPosition() const = 0;

private:
    Routine corInteractiveTimer();
};

}
