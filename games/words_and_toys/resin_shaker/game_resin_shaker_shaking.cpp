/*
 * Turns movements of the device and swipes on the screen into shakes during the SHAKE step. Both
 * ways set isShaked and end in ShakeParts, which throws the parts, starts the sound and lets
 * ShakeEnd count. Timed routines clear the flags again, so a continuous shake counts, and sounds,
 * at most about once a second. The fifth counted shake sets the step to END, after which
 * ShakeParts throws nothing more.
 */
#include "games/words_and_toys/resin_shaker/game_resin_shaker.h"

namespace Quorbel::ResinShaker {
namespace {

constexpr int SHAKES_NEEDED = 5;

}

void GameResinShaker::OnFrame() {
    const Vec3 acceleration = Input::Acceleration();
    // Squares are compared, which spares a root: a shakeRange of 1.25 makes the limit 1.5625.
    if (_gameStep != GameStep::SHAKE || Vec3::Dot(acceleration, acceleration) < shakeRange * shakeRange)
        return;
    isShaked = true;
    ShakeParts();
    // Each strong frame restarts the wait, so the effect goes out 0.3 seconds after the last of
    // them, not the first.
    partsShakeCoroutine.Stop();
    partsShakeCoroutine = StartRoutine(CorCheckDeviceShake());
}

Routine GameResinShaker::CorCheckDeviceShake() {
    co_await Seconds(0.3f);
    partsShakeCoroutine = nullptr;
    fx_shake->SetActive(false);
}

void GameResinShaker::OnShakeTouchBegin(const Touch& touch) {
    if (!std::exchange(isFirstShake, true))
        StopShakeVoice();
    firstTouch = PointerInWorld(mainCam, touch);
}

void GameResinShaker::OnShakeTouchDrag(const Touch& touch) {
    secondTouch = PointerInWorld(mainCam, touch);
    if (Vec2::Distance(firstTouch, secondTouch) < shakeDis)
        return;
    // The next stretch is measured from here, so one long swipe can shake several times.
    firstTouch = secondTouch;
    isShaked = true;
    ShakeParts();
}

void GameResinShaker::ShakeParts() {
    shakeSoundCoroutine.Stop();
    if (_gameStep != GameStep::SHAKE || listParts.Empty())
        return;
    shakeGuide->SetActive(false);
    fx_shake->SetActive(true);
    shakerAnim->SetTrigger("Shake");
    // The fifth shake sets END in here, but the step was checked above, so its parts are still
    // thrown.
    ShakeEnd();
    StartRoutine(CorPlayShakeSound());
    for (const auto& part : listParts) {
        const Vec2 velocity = Random::InsideUnitCircle() * shakePower;
        part->ShakeParts(velocity.x, velocity.y);
    }
}

void GameResinShaker::ShakeEnd() {
    // Until CorResetShaking has run, further shakes throw the parts but do not count. Three
    // counted shakes fill the bar to 0.6.
    if (!isShaked || waitReset)
        return;
    waitReset = true;
    progressbar->SetFillAmount(static_cast<float>(++shakeCnt) / SHAKES_NEEDED);
    if (shakeCnt >= SHAKES_NEEDED) {
        _gameStep = GameStep::END;
        shakerAnim->SetEnabled(false);
        shaker->SetLocalPosition(Vec3::ZERO);
    }
    StartRoutine(CorResetShaking());
}

Routine GameResinShaker::CorResetShaking() {
    co_await Seconds(1);
    isShaked = waitReset = false;
}

Routine GameResinShaker::CorPlayShakeSound() {
    if (std::exchange(isSoundPlayed, true))
        co_return;
    PlayEffect(Names::SHAKE);
    co_await Seconds(1);
    isSoundPlayed = false;
}

Routine GameResinShaker::CorPlayShakeVoiceSound() {
    PlayVoice(Names::SHAKE_VOICE);
    co_await Seconds(1.5f);
    PlayVoice(Names::GetShakeSoundName());
    co_await Seconds(2);
    PlayVoice(Names::GetShakeExplainSoundName());
}

void GameResinShaker::StopShakeVoice() {
    for (const char* prompt : {Names::SHAKE_VOICE, Names::SHAKE_ENTER, Names::SHAKE_EXPLAIN})
        SoundPlayer::Instance()->StopSFX(prompt);
}

}
