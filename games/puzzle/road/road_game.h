/*
 * Splits the road puzzle between a game object that lives through all stages and a manager that
 * lives for one. The game holds the loaded content and the end flag, while the manager holds the
 * board, the characters and the count of tiles put back. The manager reaches the game through its
 * Instance, and the game keeps the current manager in puzzleGameManager.
 */
#pragma once

#include "games/puzzle/road/road_board.h"
#include "games/puzzle/road/road_data.h"

namespace Quorbel::RoadPuzzle {

/// Runs one stage, and has itself replaced for the next.
class GetDirectionPuzzleGameManager : public Component {
public:
    // Every new manager overwrites it when it starts, so it follows the current stage.
    static inline PerRun<Ref<GetDirectionPuzzleGameManager>> Instance;
    CONTENT_FIELDS(GetDirectionPuzzleGameManager)

    Ref<SceneObject> findingRoadObj;
    // Starts at zero for each stage because each stage gets a new manager.
    int correctCnt = 0;
    Ref<Animator> animGVT;
    Ref<Animator> animgrandFather; ///< Absent on a board with one character.
    Ref<SoundSource> m_endingSource;
    int m_gameIndex = 0;

    void DoCorrect(Ref<SceneObject> tile);
    void DoWrong();
    void DeActivateShadow(Ref<TilePuzzle> tile);
    Routine corGameEnd();
    void TouchPuzzlColActivateSetting(int idx);
    void RefreshPuzzleColActivateSetting();

protected:
    void OnStart() override;

private:
    void TriggerCharacters(const std::string& trigger);
};

/// Three roads, each with three tiles fallen out for the child to put back.
class GameFindingRoadPuzzle : public BaseGameFramework {
public:
    static inline PerRun<Ref<GameFindingRoadPuzzle>> Instance;
    CONTENT_FIELDS(GameFindingRoadPuzzle)

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<FindingRoadPuzzleData> m_findingRoadData;
    List<Ref<SceneObject>> listFindingRoadPrefabs;
    Ref<SceneObject> correctParticle;
    Ref<GetDirectionPuzzleGameManager> puzzleGameManager;
    // Set after the last stage; OnGameLoop waits for it.
    bool IsGameEnd = false;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void DoGetDirectionScene(const std::string& idx);
    void SetGameAndStart();
    void PlayEffect(const std::string& name) const;

protected:
    void OnCreate() override;
};

}
