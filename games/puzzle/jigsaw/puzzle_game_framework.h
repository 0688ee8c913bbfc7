/*
 * Declares the jigsaw's data asset and the class that drives its life cycle. The asset adds
 * backgrounds and a prefab to the board data it inherits; the driver loads it, keeps the parts
 * that the manager asks for, and ends its loop on a flag.
 */
#pragma once

#include "games/puzzle/jigsaw/puzzle_game_manager.h"
#include "games/puzzle/shared/puzzle_board_data.h"

namespace Quorbel::Jigsaw {

/// Its boards are in the order of `PuzzleGameManager::m_lstTypeNames`.
class ColorPuzzleData : public PuzzleBoardData {
public:
    List<Ref<Sprite>> m_BoardBGSprite;
    Ref<Sprite> _BG_Ending_Sprite;
    Ref<SceneObject> m_GamePrefab;
    CONTENT_FIELDS(ColorPuzzleData, m_BoardBGSprite, _BG_Ending_Sprite, m_GamePrefab)

    Ref<Sprite> GetBoardBGSprite(int index) const {
        // The index must be below the list's length: the message is about a null or empty list,
        // not an index past its end.
        return LogIfMissing(m_BoardBGSprite, "[Exception] Puzzle board backgrounds are null or empty")[index];
    }
    CHECKED_GETTER(GetBGEndingSprite, _BG_Ending_Sprite, "[Exception] Puzzle ending background is null")
    CHECKED_GETTER(GetGamePrefab, m_GamePrefab, "[Exception] Puzzle game prefab is null")
};

/// The jigsaw's life cycle and data. One launch is one board, and ends with its first solving.
class PuzzleGameFramework : public BaseGameFramework {
public:
    static inline PerRun<Ref<PuzzleGameFramework>> Instance;
    CONTENT_FIELDS(PuzzleGameFramework)

    Ref<ColorPuzzleData> m_ColorPuzzleData;
    Ref<SoundData> m_soundData;
    Ref<Sprite> backgroundImage, background_Ending_Image;
    Ref<PuzzleGameManager> puzzleGameManager;
    // Set by PuzzleGameManager::GameEnd when the last piece is placed, and polled every frame by
    // OnGameLoop.
    bool IsGameEnd = false;

    Task<> SetAddressableBundle() override;
    void SetupforBaseDatas();
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override;

protected:
    void OnCreate() override;
};

}
