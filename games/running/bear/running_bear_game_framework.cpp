/*
 * Wraps the bear's activity in the phases of a library game. It loads the sounds and the template,
 * starts the activity by copying it, then polls isGameEnd, which the activity sets, before it
 * shows the ending.
 */
#include "games/running/bear/running_bear_game_framework.h"

namespace Quorbel::RunningBear {

Task<> RunningBearGameFramework::SetAddressableBundle() {
    m_dataContainer = co_await LoadGameData<RunGameDataContainer>(DataKey::ByIndex().Unlogged());
    m_soundData = m_dataContainer->GetSoundData();
    m_locSoundData = m_dataContainer->GetLocSoundData();
}

void RunningBearGameFramework::InitGame() {
    // Both statics are set before the copy: the activity reaches the sounds through Instance(),
    // and an end flag left set would finish the loop at once.
    _instance = Ref(this);
    isGameEnd = false;
    // The activity in the copy plays by itself; without a template there is nothing to play.
    if (const Ref<SceneObject> activity = m_dataContainer->GetGameObj())
        activity->Copy(_gamePlayingPrefabParentObj);
}

Routine RunningBearGameFramework::OnGameIntro() {
    co_await EndOfFrame();
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip("bgm_running_bear"), 1);
    co_await NextFrame();
}

Routine RunningBearGameFramework::OnGameLoop() {
    do
        co_await EndOfFrame();
    while (!*isGameEnd);
}

Routine RunningBearGameFramework::OnGameEnding() {
    co_await Seconds(1);
    ShowEnding(true);
}

}
