/*
 * Ends a cooking step with a check button and calls for a hint when the child stays idle. OnFrame
 * gathers the seconds without touch or speech; showing the button drops the finger hint and starts
 * a pulse after a delay. Speak records its source and clip, IsSpeaking reads them, and that holds
 * the idle timer back. FindCheckButton must have found a button, or content must have set one,
 * before it is shown. Sounds and pictures are fetched through CookingData at the time of the call.
 */
#include "games/cooking/shared/cooking_flow.h"

#include "games/cooking/shared/finger_hints.h"

namespace Quorbel::Cooking {

void CookingGameManager::DoNextStep() {
    PlayEffect("ok");
}

void CookingGameManager::ResetTimer() {
    elapsedTime = 0;
    isIdle = false;
}

void CookingGameManager::OnFrame() {
    const bool touched = Input::MouseHeld(MouseButton::Left) || Input::MouseHeld(MouseButton::Right) ||
                         Input::MouseHeld(MouseButton::Middle);
    // Time outside free time, under a held button or during speech does not count, so the wait
    // starts from zero afterwards.
    if (!isFreeTime || touched || IsSpeaking()) {
        ResetTimer();
        return;
    }
    elapsedTime += Time::Delta();
    // isIdle keeps the hint from repeating on the next frame. If the hint talks through Speak, the
    // check above resets the timer, and with an idleTime of 3 the next hint comes 3 s after the
    // line ends.
    if (elapsedTime >= idleTime && !isIdle) {
        isIdle = true;
        ShowTutoAudio();
    }
}

void CookingGameManager::FindCheckButton() {
    if (!checkBtn) {
        if (const Ref<SceneObject> ui = Scenes::Find("Canvas_UI"))
            checkBtn = ui->Find("Check");
    }
    if (!checkBtn) {
        Log::Warning("[Cooking] There is no check button");
        return;
    }
    if (const Ref<Canvas> canvas = Canvas::Of(checkBtn)) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = 999;
    }
}

Ref<SceneObject> CookingGameManager::CheckFace() const {
    return checkBtn ? checkBtn->Find("CheckBtn") : nullptr;
}

void CookingGameManager::ShowCheckBtn() {
    ShowCheckButton();
}

void CookingGameManager::ShowNoAniCheckBtn() {
    ShowCheckButton();
}

void CookingGameManager::ShowCheckButton() {
    const Ref<SceneObject> face = CheckFace();
    if (face && face->ChildCount() > 0)
        face->Child(0)->SetActive(true);
    // Passing true makes the finger forget its gesture, so that it does not come back over the
    // button.
    if (PastaTutorial::Instance)
        (*PastaTutorial::Instance)->StopTutorial(true);
    checkBtn->SetActive(true);
    if (face)
        face->SetLocalScale(1);
    MixManagerCheckBtnAnim();
}

void CookingGameManager::HideCheckBtn() {
    if (checkBtnCoroutine) {
        checkBtnCoroutine.Stop();
        if (const Ref<SceneObject> face = CheckFace())
            face->SetLocalScale(1);
    }
    if (checkBtn)
        checkBtn->SetActive(false);
}

void CookingGameManager::MixManagerCheckBtnAnim() {
    const Ref<SceneObject> face = CheckFace();
    if (checkBtnCoroutine) {
        checkBtnCoroutine.Stop();
        if (face)
            face->SetLocalScale(1);
    }
    // corCheckBtnAnim ends once it has started its tween, so stopping the routine does not end the
    // tween; it is cancelled here lest two pulses drive one scale.
    if (face)
        Tween::CancelOn(face);
    checkBtnCoroutine = StartRoutine(corCheckBtnAnim());
}

Routine CookingGameManager::corCheckBtnAnim() {
    co_await Seconds(PULSE_DELAY);
    Log::Info("check btn anim");
    OnPulse();
    if (const Ref<SceneObject> face = CheckFace())
        Tween::Scale(face, PULSE_SCALE, PULSE_SECONDS).PingPong();
}

Ref<SoundClip> CookingGameManager::GetLocalSound(const std::string& key) {
    // The old line is cut even if the look-up below then finds nothing.
    if (m_nowSpeech) {
        SoundPlayer::Instance()->Stop(m_nowSpeech);
        m_nowSpeech = {};
    }
    const Ref<CookingGameData> data = CookingData();
    if (!data || !data->m_locSoundData) {
        Log::Warning("GetLocalSound failed: LocSoundData is null. key={}", key);
        return {};
    }
    return data->m_locSoundData->GetLocAudioClip(key);
}

Ref<SoundClip> CookingGameManager::GetSound(const std::string& key) const {
    const Ref<CookingGameData> data = CookingData();
    if (!data || !data->m_soundData) {
        Log::Warning("GetSound failed: sound data is null. key={}", key);
        return {};
    }
    return data->m_soundData->GetSFXClip(key);
}

Ref<SoundClip> CookingGameManager::GetBgm(const std::string& key) const {
    const Ref<CookingGameData> data = CookingData();
    if (!data || !data->m_soundData) {
        Log::Warning("GetBgm failed: sound data is null. key={}", key);
        return {};
    }
    return data->m_soundData->GetBGMClip(key);
}

Ref<Sprite> CookingGameManager::GetLocalSprite(const std::string& key) const {
    const Ref<CookingGameData> data = CookingData();
    if (!data || !data->m_locSpriteData)
        return {};
    return data->m_locSpriteData->GetLocSpriteClip(key);
}

void CookingGameManager::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(GetSound(name), 1);
}

void CookingGameManager::Speak(const std::string& name) {
    m_nowSpeechClip = GetLocalSound(name);
    m_nowSpeech = SoundPlayer::Instance()->Play(m_nowSpeechClip, 1);
}

bool CookingGameManager::IsSpeaking() const {
    return m_nowSpeech && m_nowSpeechClip && m_nowSpeech->IsPlaying() && m_nowSpeech->Clip() == m_nowSpeechClip;
}

Routine CookingGameManager::SpeakAndWait(std::string name) {
    // GetLocalSound clears m_nowSpeech and nothing sets it here, so IsSpeaking does not hold the
    // idle timer back for this line.
    co_await SoundPlayer::Instance()->PlayAsync(GetLocalSound(name), 1);
}

}
