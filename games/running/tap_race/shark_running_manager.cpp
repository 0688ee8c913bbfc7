/*
 * Connects the race to the library's game life cycle. SetAddressableBundle loads the data and
 * copies the activity and its UI; the later stages are passed on to the framework found on that
 * activity.
 */
#include "games/running/tap_race/shark_running_manager.h"

namespace Quorbel::TapRace {

void SharkRunningManager::OnCreate() {
    if (!Instance)
        Instance = Ref(this);
}

Task<> SharkRunningManager::SetAddressableBundle() {
    m_SharkRunningGameData = co_await LoadGameData<RunningGameData>(DataKey::ByIndex().Unlogged());
    currentActivity = m_SharkRunningGameData->GetActivityRoot()->Copy(Owner());
    currentUI = m_SharkRunningGameData->GetGameUI()->Copy(Owner());
    sharkRunningGame = currentActivity->Get<GorvantiBaseFramework>();
    // The framework's InitGame reads this data, so it has to be handed over first.
    sharkRunningGame->SetGameData(m_SharkRunningGameData);
}

Routine SharkRunningManager::OnGameLoop() {
    // IsGameEnd is set by the framework once the last racer is home.
    while (!IsGameEnd)
        co_await sharkRunningGame->OnGameLoop();
}

Routine SharkRunningManager::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

void SharkRunningManager::ShowEnding(bool) {
    BaseGameFramework::ShowEnding(true);
    // The main camera stays at the start; the second has followed the race.
    if (const Ref<Canvas> canvas = ending ? ending->Get<Canvas>() : nullptr) {
        canvas->camera = Camera::All()[1];
        canvas->Refresh();
    }
}

}
