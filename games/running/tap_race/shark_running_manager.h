#pragma once

#include "games/running/tap_race/running_game_data.h"
#include "games/running/tap_race/shark_base_framework.h"

namespace Quorbel::TapRace {

/// Runs the tap race as a game of the library.
class SharkRunningManager : public BaseGameFramework {
public:
    static inline PerRun<Ref<SharkRunningManager>> Instance;

    bool IsGameEnd = false;
    CONTENT_FIELDS(SharkRunningManager)

    Task<> SetAddressableBundle() override;
    /// The race has no failure: the flag is ignored.
    void ShowEnding(bool isCompleted) override;
    void InitGame() override { sharkRunningGame->InitGame(); }
    Routine OnGameIntro() override { return sharkRunningGame->OnGameIntro(); }
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { return sharkRunningGame->OnGameOutro(); }
    Routine OnGameEnding() override;

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> currentActivity, currentUI;
    Ref<GorvantiBaseFramework> sharkRunningGame;
    Ref<RunningGameData> m_SharkRunningGameData;
};

}
