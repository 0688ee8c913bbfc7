#pragma once

#include "games/running/tap_race/race_course.h"
#include "games/running/tap_race/running_interactive.h"
#include "games/running/tap_race/shark_base_framework.h"

namespace Quorbel::TapRace {

/// Three sea creatures race; each tap, anywhere, makes the child's swim faster.
class RunningFramework : public GorvantiBaseFramework {
public:
    static constexpr float fMaxMoveDistance = 87.5f; ///< The race's length in world units.

    RunnigGameState gameState = RunnigGameState::CharacterSelect;
    CONTENT_FIELDS(RunningFramework)

    void TouchBeginAction(const Touch& touch) override;
    void SetGameData(Ref<Object> data) override { m_gameData = data.As<RunningGameData>(); }
    void InitGame() override;
    Routine OnGameIntro() override { return CorGameFirstLogic(); }
    Routine OnGameLoop() override { return CorGameLogic(); }
    Routine OnGameEnding() override { co_await NextFrame(); }
    Routine OnGameOutro() override { return CorGameEnding(); }
    Routine CorGameFirstLogic() override;
    Routine CorGameLogic() override;
    Routine CorGameEnding() override;

    /// The other two types go to the outer lanes, either way round.
    void SetPlayerCharacter(RunningGameCharacterType type);
    void GotFinishSignal();
    void SetGameState(RunnigGameState state) { gameState = state; }
    CONTENT_METHODS(RunningFramework, SetGameState)

protected:
    void OnDestroy() override;

private:
    void Enter(const Ref<RunningInteractive>& racer, RunningGameCharacterType type);
    Routine CorTutorial();
    Routine CorSpeedDecay();

    Ref<RunningInteractive> player;
    List<Ref<RunningInteractive>> lstCharacter; ///< The upper lane's racer and the lower's.
    float fPlayerSpeed = 3.5f;
    List<Ref<SceneObject>> lstPreLoadCharacter;
    List<RunningGameCharacterType> lstCharacterTypes; ///< As `lstCharacter`, and then the player's.
    List<Ref<RunningBGScroll>> lstBGScroll;
    List<Ref<SceneObject>> lstRocks;
    Ref<SceneObject> traceCamera, turtorialRoot;
    Ref<UIRunning> uIRunning;
    Ref<EffectSpawnController> effectSpawnController;
    bool isTouchInput = false; ///< A touch began since the last speed check.
    Ref<RunningGameData> m_gameData;
    Ref<SharkSoundData> m_soundData;
    Ref<QBSoundManager> m_soundManager;
};

}
