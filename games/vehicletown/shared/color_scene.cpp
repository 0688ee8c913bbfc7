/*
 * Loads the vehicle's data, starts the music and then idles while the scene's instance exists.
 */
#include "games/vehicletown/shared/color_scene.h"

namespace Quorbel::VehicleTown {

void ColorScene::OnCreate() {
    if (!*Instance)
        Instance = this;
}

Task<> ColorScene::SetAddressableBundle() {
    const Ref<ColorData> data =
        co_await LoadGameData<ColorData>(DataKey::ByResKey().LoggedAs("data address key : ").Released());
    // Set before m_colorData, because IsLoaded tests that field and the waiting ColorGameManager
    // reads carIndex as soon as it holds.
    carIndex = data->GetCarIndex();
    m_colorData = data;
}

Routine ColorScene::OnGameIntro() {
    co_await NextFrame();
    SoundPlayer::Instance()->PlayBGM(bgmClip, 1);
}

Routine ColorScene::OnGameLoop() {
    while (*Instance)
        co_await NextFrame();
}

// The page never ends: the host closes it.
Routine ColorScene::OnGameOutro() {
    co_return;
}

Routine ColorScene::OnGameEnding() {
    co_return;
}

}
