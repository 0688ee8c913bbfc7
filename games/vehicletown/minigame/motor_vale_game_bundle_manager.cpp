/*
 * Loads a mini-game's data, places its scene object under the host and waits until the mini-game
 * reports its end. OnGameLoop looks at gameEnd once a frame, and the static EndGame sets it
 * through Instance. InitGame fills Instance, so EndGame and Voice may be called only after it.
 */
#include "games/vehicletown/minigame/motor_vale_game_bundle_manager.h"

namespace Quorbel::VehicleTown::MiniGames {

Task<> MotorValeGameBundleManager::SetAddressableBundle() {
    // The sound tables and the scene object are both taken from _gameData, so the load has to
    // finish first.
    _gameData = co_await LoadGameData<MotorValeQuizGameData>(DataKey::ByResKey());
    soundData = _gameData->GetSoundData();
    locSoundData = _gameData->GetLocSoundData();
    _gameData->GetQuizSceneObject()->CopyAt({0, 0, 0}, {}, Owner()->Child(2));
}

void MotorValeGameBundleManager::InitGame() {
    Instance = this;
    gameEnd = false;
}

Routine MotorValeGameBundleManager::OnGameIntro() {
    co_await NextFrame();
}

Routine MotorValeGameBundleManager::OnGameLoop() {
    while (!gameEnd)
        co_await NextFrame();
}

Routine MotorValeGameBundleManager::OnGameOutro() {
    co_await Seconds(1);
}

Routine MotorValeGameBundleManager::OnGameEnding() {
    ShowEnding(true);
    co_await NextFrame();
}

void MotorValeGameBundleManager::EndGame() {
    Instance->gameEnd = true;
}

Ref<SoundClip> MotorValeGameBundleManager::Voice(const std::string& name) {
    return Instance->locSoundData->GetLocAudioClip(name);
}

void MotorValeGameBundleManager::PlaySound(const Ref<SoundClip>& clip) {
    QBSoundManager::Instance()->PlaySound(clip);
}

}
