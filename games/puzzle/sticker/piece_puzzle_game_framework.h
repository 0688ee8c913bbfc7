#pragma once

#include "games/puzzle/shared/puzzle_board_data.h"
#include "games/puzzle/shared/puzzle_tray.h"

namespace Quorbel::Sticker {

constexpr int BOARDS_A_TOPIC = 3;
/// By topic number.
constexpr const char* TOPIC_MUSIC[] = {"piece_bgm_sea animal", "piece_bgm_dinosaur", "piece_bgm_animal",
                                       "piece_bgm_bug",        "piece_bgm_vehicle",  "piece_bgm_mart"};

/// Its canvases are the boards of each topic in turn. Child 5 of each is the tray's scroll view.
class PiecePuzzleData : public PuzzleCanvasData {
public:
    CONTENT_FIELDS(PiecePuzzleData)
};

/// Counts the placed stickers, and moves on to the next board.
class StickerPuzzleGameManager : public PuzzleTray {
public:
    static inline PerRun<Ref<StickerPuzzleGameManager>> Instance;
    /// Boards completed in this game.
    static inline PerRun<int> pieceGameLoopIdx;
    CONTENT_FIELDS(StickerPuzzleGameManager)

    int correctCnt = 0; ///< The pieces of this board.
    Ref<VerticalLayout> vtl;
    int currentGameType = 0;

    void InitGame();
    void OnGameIntro(int currentGame);
    void SetupPuzzle();
    void DoCorrect(float _height, const Ref<SceneObject>& shape);
    Routine ResetGame(int pieceGameCount);

protected:
    void OnCreate() override;
};

/// The child drags stickers from a tray onto their shapes, on three boards of one topic.
class PiecePuzzleGameFramework : public BaseGameFramework {
public:
    static inline PerRun<Ref<PiecePuzzleGameFramework>> Instance;
    CONTENT_FIELDS(PiecePuzzleGameFramework)

    Ref<PiecePuzzleData> m_PiecePuzzleData;
    Ref<SoundData> m_soundData;
    Ref<SceneObject> mainGameCanvas;
    Ref<SoundClip> wrongClip, rightClip, scrollUpClip, scrollDownClip, puzzleClip, turnClip, currentBGM;
    Ref<SceneObject> particle;
    Ref<StickerPuzzleGameManager> stickerPuzzleGameManager;
    bool IsGameEnd = false;

    Task<> SetAddressableBundle() override;
    void SetupforBaseDatas();
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override;

    /// Shows the first board of a topic.
    void ApplyBGMAndBaseCanvas(int keyIndex);
    /// Replaces the board with the canvas of that index. The music that plays goes on.
    void ResetBGMAndBaseCanvas(int keyIndex);

protected:
    void OnCreate() override;
};

}
