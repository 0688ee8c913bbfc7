/*
 * Lets the scene run while waiting a frame at a time for `IsGameEnd`; the outro and the ending
 * each let a frame pass, the ending before it reports success.
 */
#include "games/body/shared/my_body_scene_game.h"

namespace Quorbel::Dev {

void MyBodySceneGame::TakeSounds(const Ref<MyBody::MyBodyGameDataContainer>& data) {
    m_soundData = data->GetSoundData();
    m_locSoundData = data->GetLocSoundData();
}

// The game plays on a copy, so the container's own scene object is not the one it changes.
void MyBodySceneGame::CopyScene(const Ref<MyBody::MyBodyGameDataContainer>& data) {
    mainGameCanvas = data->GetGameObj()->Copy();
}

Routine MyBodySceneGame::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine MyBodySceneGame::OnGameOutro() {
    co_await NextFrame();
}

Routine MyBodySceneGame::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

}
