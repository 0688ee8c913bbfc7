/*
 * Gives the park games their default phases, from loading and music to jingle and ending, and
 * helpers that look up a clip by name and play it. A game overrides the phases it needs.
 */
#include "games/park/shared/park_game.h"

namespace Quorbel::Park {

Task<Ref<BaseActivityData>> ParkGameBase::LoadActivityData() {
    return LoadGameData<BaseActivityData>(m_pattern.keepsLoad ? DataKey::ByIndex() : DataKey::ByIndex().Released());
}

Routine ParkGameBase::OnGameIntro() {
    PlayMusic();
    co_await NextFrame();
}

// Reads the counter through the pointer at each test, so it must outlive the wait. With lastStep 2
// the wait ends when it reaches 3.
Routine ParkGameBase::WaitForSteps(const int* step, int lastStep, float seconds) {
    co_await Until([=] { return *step > lastStep; });
    co_await Seconds(seconds);
    Log::Info("game done");
}

Routine ParkGameBase::OnGameOutro() {
    PlayJingle();
    co_await NextFrame();
}

Routine ParkGameBase::OnGameEnding() {
    co_await Seconds(m_pattern.endingWait);
    ShowEnding(true);
}

void ParkGameBase::PlayMusic() const {
    QBSoundManager::Instance()->PlayBGM(SoundData->GetBGMClip(m_pattern.music));
}

void ParkGameBase::PlayEffect(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(SoundData->GetSFXClip(name), 1);
}

float ParkGameBase::EffectLength(const std::string& name) const {
    const Ref<SoundClip> clip = SoundData->GetSFXClip(name);
    // A missing clip counts as 0 seconds, so waits built on it keep their fixed part.
    return clip ? clip->Length() : 0;
}

void ParkGameBase::PlayVoice(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(LocSoundData->GetLocAudioClip(name), 1);
}

}
