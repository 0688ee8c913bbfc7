/*
 * Runs the frame shared by the doctor games, from loading their data to stopping everything on
 * disable. The intro plays as a routine that can end by itself or through the skip button; both
 * ways meet in one handler, which starts the closing transition a single time. Sounds are looked
 * up by name in the data that SetAddressableBundle loads, so that must finish before the intro
 * lines play. The default loop, outro and ending just wait a frame, leaving the play itself to the
 * derived game.
 */
#include "games/body/hospital/hospital_base_game_framework.h"

#include "games/body/hospital/stamp_ctrl.h"

namespace Quorbel::Hospital {

// The handle is forgotten even when nothing is stopped: a source that has since been lent to
// another clip fails IsPlaying and keeps sounding.
void KeptSound::Stop() {
    if (IsPlaying())
        SoundPlayer::Instance()->Stop(source);
    source = nullptr;
    clip = nullptr;
}

void HospitalBaseGameFramework::OnCreate() {
    instance = Ref(this);
}

Task<> HospitalBaseGameFramework::SetAddressableBundle() {
    // The doctor games keep no handle: their data stays loaded until the library unloads.
    m_turtleData = co_await LoadGameData<TurtleData>(DataKey::ByTopic().Released());
    m_soundData = m_turtleData->GetSoundData();
    m_locSoundData = m_turtleData->GetLocSoundData();
}

// The listener's id is kept so that OnDisable can take the listener off again.
void HospitalBaseGameFramework::InitGame() {
    if (skinBtn)
        m_skipListener = skinBtn->onClick.Add(this, [this] { OnSkipIntroButtonClicked(); });
}

Routine HospitalBaseGameFramework::OnGameIntro() {
    introCoroutine = StartRoutine(PlayIntro());
    co_await introCoroutine;
    OnSkipIntroButtonClicked();
}

Routine HospitalBaseGameFramework::OnGameLoop() {
    co_await NextFrame();
}

Routine HospitalBaseGameFramework::OnGameOutro() {
    co_await NextFrame();
}

Routine HospitalBaseGameFramework::OnGameEnding() {
    co_await NextFrame();
}

Routine HospitalBaseGameFramework::PlayIntro() {
    co_return;
}

Routine HospitalBaseGameFramework::SkipIntroSequenceCoroutine() {
    introAudioSource.Stop();
    co_await NextFrame();
}

// The names are taken by value because the routine lives on across its waits, when a caller's
// strings may be gone.
Routine HospitalBaseGameFramework::PlayIntroLines(std::string firstLine, std::string secondLine, float firstLineSkip) {
    const Ref<SoundClip> first = m_locSoundData->GetLocAudioClip(firstLine);
    const Ref<SoundClip> second = m_locSoundData->GetLocAudioClip(secondLine);
    if (introAnimator) {
        introAnimator->SetActive(true);
        introAnimator->speed = 1;
    }
    if (first) {
        introAudioSource.Keep(SoundPlayer::Instance()->Play(first, 1));
        // The seek stays at least 0.01 s before the clip's end. In a 4 s clip a skip of 1.5 seeks
        // to 1.5 and waits 2.5 s; a skip of 5 seeks to 3.99 and waits 0 s.
        const float skip = Math::Max(0.0f, Math::Min(firstLineSkip, first->Length() - 0.01f));
        if (skip > 0 && introAudioSource.source)
            introAudioSource.source->Seek(skip);
        co_await Seconds(Math::Max(0.0f, first->Length() - firstLineSkip));
    }
    if (second) {
        introAudioSource.Keep(SoundPlayer::Instance()->Play(second, 1));
        co_await Seconds(second->Length());
    }
}

Routine HospitalBaseGameFramework::StampIntroAway(Ref<StampCtrl> stamp, Ref<Animator> firstScene) {
    introAudioSource.Stop();
    co_await stamp->PlaySadStamp([this, firstScene] {
        introAnimator->speed = 0;
        introAnimator->SetActive(false);
        if (firstScene)
            firstScene->SetActive(true);
    });
}

void HospitalBaseGameFramework::OnSkipIntroButtonClicked() {
    // A transition that ended within its first call leaves an empty handle; it has still begun.
    if (skipIntroCoroutine || m_skipBegun)
        return;
    // Set before the transition starts, so a call made from within its first step already finds it
    // begun.
    m_skipBegun = true;
    StopAndClearCoroutine(introCoroutine);
    skipIntroCoroutine = StartRoutine(SkipIntroSequenceCoroutine());
}

Ref<SoundSource> HospitalBaseGameFramework::PlayLocSound(const std::string& soundName) {
    return SoundPlayer::Instance()->PlayVoice(m_locSoundData, soundName);
}

Ref<SoundSource> HospitalBaseGameFramework::PlaySound(const std::string& soundName) {
    return SoundPlayer::Instance()->PlaySFX(m_soundData, soundName);
}

void HospitalBaseGameFramework::PlayBGM(const std::string& bgmName) {
    const Ref<SoundClip> clip = m_soundData ? m_soundData->GetBGMClip(bgmName) : nullptr;
    if (clip)
        SoundPlayer::Instance()->PlayBGM(clip, 1);
}

Routine HospitalBaseGameFramework::PlayLocSoundCoroutine(std::string soundName) {
    const Ref<SoundClip> clip = m_locSoundData ? m_locSoundData->GetLocAudioClip(soundName) : nullptr;
    if (clip)
        co_await SoundPlayer::Instance()->PlayAsync(clip, 1);
}

Routine HospitalBaseGameFramework::PlaySoundCoroutine(std::string soundName) {
    const Ref<SoundClip> clip = m_soundData ? m_soundData->GetSFXClip(soundName) : nullptr;
    if (clip)
        co_await SoundPlayer::Instance()->PlayAsync(clip, 1);
}

// Takes the handle by reference so the caller's own copy is emptied; a second call on it does
// nothing.
void HospitalBaseGameFramework::StopAndClearCoroutine(RoutineHandle& routine) {
    if (routine)
        routine.Stop();
    routine = nullptr;
}

void HospitalBaseGameFramework::OnDisable() {
    if (skinBtn && m_skipListener)
        skinBtn->onClick.Remove(m_skipListener);
    m_skipListener = 0;
    StopAndClearCoroutine(introCoroutine);
    StopAndClearCoroutine(skipIntroCoroutine);
    // The derived game hands out pointers to its handles, so clearing them here empties its own
    // fields.
    for (RoutineHandle* routine : StepRoutines())
        StopAndClearCoroutine(*routine);
    SoundPlayer::Instance()->StopAll();
    // Cleared only if it still points here, so a game that has taken the place meanwhile stays
    // registered.
    if (*instance == this)
        instance = nullptr;
}

}
