/*
 * Ties the wash game to the framework's stages: the intro hands the asset reference to
 * WashGameManager, the loop waits for its isGameEnd, and the ending is shown after a pause of 3
 * seconds. Voices are looked up in the data loaded beforehand.
 */
#include "games/vehicletown/wash/motorvale_wash_game_manager.h"

#include "games/vehicletown/wash/wash_game_manager.h"

namespace Quorbel::Dev {

using VehicleTown::WashGameManager;

void MotorvaleWashGameManager::OnCreate() {
    if (!*Instance)
        Instance = this;
}

Task<> MotorvaleWashGameManager::SetAddressableBundle() {
    m_washGameData = co_await LoadGameData<MotorvaleWashGameData>(DataKey::Prefixed("motorvale_"));
}

Routine MotorvaleWashGameManager::OnGameIntro() {
    // The other manager may be created later than this one, and the two calls below need it.
    while (!*WashGameManager::Instance)
        co_await NextFrame();
    WashGameManager::Instance->assetRefernce = assetRefernce;
    WashGameManager::Instance->GameSetting(assetRefernce);
}

Routine MotorvaleWashGameManager::OnGameLoop() {
    while (!WashGameManager::Instance->isGameEnd)
        co_await NextFrame();
}

Routine MotorvaleWashGameManager::OnGameOutro() {
    co_await NextFrame();
}

Routine MotorvaleWashGameManager::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

Ref<SoundClip> MotorvaleWashGameManager::GetLocalSound(const std::string& key) const {
    // Before the data has loaded, the answer is an empty clip.
    const Ref<LocSoundData>& voices = m_washGameData ? m_washGameData->GetLocSoundData() : Ref<LocSoundData>();
    return voices ? voices->GetLocAudioClip(key) : Ref<SoundClip>();
}

}
