/*
 * Plays the stamp as one timed sequence, in which both public variants differ only in the clip,
 * and lets that clip's animation events drive sounds and the effect. The caller changes its scene
 * in the callback.
 */
#include "games/body/hospital/stamp_ctrl.h"

namespace Quorbel::Hospital {

Routine StampCtrl::PlaySadStamp(std::function<void()> callback) {
    return PlayStamp(SAD_STAMP, std::move(callback));
}

Routine StampCtrl::PlayWinStamp(std::function<void()> callback) {
    return PlayStamp(WIN_STAMP, std::move(callback));
}

Routine StampCtrl::PlayStamp(std::string animName, std::function<void()> callback) {
    const Ref<SceneObject> stamp = stampAnimator->Owner();
    stamp->SetActive(true);
    Tween::MoveLocalY(stamp, 0, 1);
    co_await Seconds(1);
    stampAnimator->Play(animName);
    co_await Seconds(3.5f);
    // Runs before the slide away, while the stamp still hides what changes behind it.
    if (callback)
        callback();
    Tween::MoveLocalY(stamp, AWAY_Y, 1);
    co_await Seconds(1);
    stamp->SetActive(false);
}

void StampAnimationEvent::Play(const Ref<SoundClip>& clip) {
    audioSource.Keep(SoundPlayer::Instance()->Play(clip, 1));
}

void StampAnimationEvent::PlayStampSound() {
    if (fx_endingObj)
        fx_endingObj->SetActive(true);
    Play(stampClip);
}

void StampAnimationEvent::PlayPrintSound() {
    Play(printClip);
}

void StampAnimationEvent::PlayPrint2Sound() {
    Play(print2Clip);
}

void StampAnimationEvent::OnDisable() {
    // `PlayStamp` ends by hiding the stamp, which silences its sound and resets the effect for the
    // next one.
    audioSource.Stop();
    if (fx_endingObj)
        fx_endingObj->SetActive(false);
}

}
