/*
 * Turns the first finger's touches into brush strokes and ends the game once enough viruses are
 * gone. InitGame must come first, since the intro and the loop read the sound data it stores;
 * OnGameIntro then records the brush's resting place, and OnGameLoop hands the touch to the
 * handler for its phase. Moves feed the brush position to the face controller, while viruses
 * report back only through the shared kill count. OnGameEnding stops the timer and the sound still
 * held, then plays the thanks.
 */
#include "games/body/nuvadel/nuvadel_tooth_brush_manager.h"

namespace Quorbel::Dev {
namespace {

using Params = NuvadelToothBrushParameters;
using Names = QVXTeethSoundNames;

}

void NuvadelToothBrushManager::Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void NuvadelToothBrushManager::SetBool(const char* parameter, bool value) {
    if (qvxAnimator)
        qvxAnimator->SetBool(parameter, value);
}

Vec3 NuvadelToothBrushManager::TouchWorldPoint() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || Input::TouchCount() == 0)
        return {};
    return camera->ScreenToWorld({Input::GetTouch(0).position, 0});
}

void NuvadelToothBrushManager::InitGame(Ref<TeethData> teethData, Ref<SoundData> soundData,
                                        Ref<LocSoundData> locSoundData) {
    m_teethData = std::move(teethData);
    m_soundData = std::move(soundData);
    m_locSoundData = std::move(locSoundData);
    isGameEnd = false;
    m_corTouchSound = nullptr;
    Show(_qmBubbleParticleObj, false);
    Show(_bubbleParticleObj, false);
    Show(_finishingBubbleParticleObj, false);
    Show(cupObj, false);
    *Params::NumberOfKillVirus = 0;
}

Routine NuvadelToothBrushManager::OnGameIntro() {
    // Saved before the first stroke, because TouchEndedEvent sends the brush back here.
    if (_movableObj)
        _beforePosition = _movableObj->Position();
    qvxWaitRoutine = StartRoutine(StartQVXWaitTimer());
    QBSoundManager::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM));
    co_await NextFrame();
    QBSoundManager::Instance()->PlaySound(m_soundData->GetSFXClip(Names::SFX_DONGGG));
    co_await NextFrame();
}

Routine NuvadelToothBrushManager::OnGameLoop() {
    while (!isGameEnd) {
        if (*Params::NumberOfKillVirus >= *Params::MaxNumberOfVirus) {
            co_await Finish();
            co_return;
        }
        // GetTouch(0) needs a finger on the screen, so the loop sleeps a frame at a time until
        // there is one.
        while (Input::TouchCount() == 0)
            co_await NextFrame();
        const Touch touch = Input::GetTouch(0);
        _lastTouchPos = _currentTouchPos;
        _currentTouchPos = touch.position;
        switch (touch.phase) {
        case TouchPhase::Began:
            TouchBeganEvent();
            break;
        case TouchPhase::Moved:
            TouchMovedEvent();
            break;
        case TouchPhase::Stationary:
            TouchStayEvent();
            break;
        case TouchPhase::Ended:
            TouchEndedEvent();
            break;
        case TouchPhase::Canceled:
            break;
        }
        // Without this pause a held finger would keep the loop spinning inside a single frame.
        co_await EndOfFrame();
    }
}

Routine NuvadelToothBrushManager::Finish() {
    isGameEnd = true;
    Show(_bubbleParticleObj, false);
    Show(_movableObj, false);
    Show(_qmBubbleParticleObj, false);
    Show(_finishingBubbleParticleObj, true);
    if (qvxFaceController)
        qvxFaceController->ShowQVXEndingFace();
    co_await Seconds(FINISH_SECONDS);
    QBSoundManager::Instance()->PlaySound(m_soundData->GetSFXClip(Names::SFX_CLEAN));
    if (qvxFaceController)
        qvxFaceController->InitializeQVXFace();
    SetBool(QVXCompleteGameAnimatorParameter, true);
    Show(cupObj, true);
}

void NuvadelToothBrushManager::TouchBeganEvent() {
    if (!m_corTouchSound.IsRunning() && !isGameEnd)
        m_corTouchSound = StartRoutine(CorSoundLoop(Names::SFX_TOOTHBRUSH));
}

void NuvadelToothBrushManager::TouchMovedEvent() {
    Show(_bubbleParticleObj, true);
    if (!_movableObj)
        return;
    // A move cancels the pending wait; the next one starts when the touch ends.
    qvxWaitRoutine.Stop();
    qvxWaitRoutine = nullptr;
    Show(_qmBubbleParticleObj, false);
    SetBool(QVXNoTouchAnimatorParameter, false);

    const Vec3 point = TouchWorldPoint();
    // A finger outside the box moves the brush along its edge: a touch at (0.5, 1.2) aims for
    // (0.425, 1.32).
    const Vec3 target{Math::Clamp(point.x, MIN_X, MAX_X), Math::Clamp(point.y, MIN_Y, MAX_Y), BRUSH_Z};
    const Vec3 from = _movableObj->Position().WithZ(BRUSH_Z);
    // At 60 frames a second one step covers up to 1 unit, more than the whole box, so inside it
    // the brush reaches its target in one frame.
    _movableObj->SetPosition(Vec3::MoveTowards(from, target, BRUSH_SPEED * Time::Delta()));

    if (qvxFaceController) {
        const Vec3 local = _movableObj->LocalPosition();
        qvxFaceController->ObserveBrushPosition(local.x, local.y);
    }
    // The brushing clip plays once per start, so each move asks again and the sound resumes once
    // the last play has ended.
    TouchBeganEvent();
}

void NuvadelToothBrushManager::TouchStayEvent() {
    SetBool(QVXNoTouchAnimatorParameter, false);
}

void NuvadelToothBrushManager::TouchEndedEvent() {
    Show(_bubbleParticleObj, false);
    if (_movableObj) {
        const Ref<Camera> camera = Camera::Main();
        const Vec3 forward = camera ? camera->Owner()->Forward() : Vec3{};
        const Vec3 direction = forward.Length() > 1e-5f ? forward.Normalized() : Vec3{};
        const Hit3D hit = Physics3D::Raycast(Ray{_movableObj->Position(), direction});
        // Only an object with another tag keeps the brush, placed at _offset from it; no hit, or a
        // hit on INTERACT_TAG, returns the brush to its saved place.
        if (!hit || hit.collider->Owner()->tag == INTERACT_TAG) {
            _movableObj->SetPosition(_beforePosition);
        } else {
            Log::Info("hit info : " + hit.collider->Owner()->name);
            _movableObj->SetPosition(hit.collider->Owner()->Position() + _offset);
        }
    }
    // A timer that still runs goes on too: each ended touch adds one.
    qvxWaitRoutine = StartRoutine(StartQVXWaitTimer());
}

Routine NuvadelToothBrushManager::StartQVXWaitTimer() {
    co_await Seconds(WAIT_SECONDS);
    Show(_qmBubbleParticleObj, true);
    SetBool(QVXNoTouchAnimatorParameter, true);
}

// The name is taken by value, so the routine owns it across its waits. The toothbrush clip ends
// the routine after one play; any other name would repeat until the handle is stopped.
Routine NuvadelToothBrushManager::CorSoundLoop(std::string clipName) {
    // A finger above the brush's box makes no sound.
    if (Input::TouchCount() > 0 && TouchWorldPoint().y > MAX_Y) {
        m_corTouchSound = nullptr;
        co_return;
    }
    const Ref<SoundClip> clip = m_soundData->GetSFXClip(clipName);
    while (true) {
        co_await QBSoundManager::Instance()->PlaySoundASync(clip);
        if (clipName == Names::SFX_TOOTHBRUSH) {
            m_corTouchSound = nullptr;
            co_return;
        }
    }
}

Routine NuvadelToothBrushManager::OnGameOutro() {
    co_await NextFrame();
}

Routine NuvadelToothBrushManager::OnGameEnding() {
    qvxWaitRoutine.Stop();
    qvxWaitRoutine = nullptr;
    m_corTouchSound.Stop();
    m_corTouchSound = nullptr;
    co_await Seconds(ENDING_SECONDS);
    co_await QBSoundManager::Instance()->PlaySoundASync(m_locSoundData->GetLocAudioClip(Names::SFX_THANKYOU));
}

}
