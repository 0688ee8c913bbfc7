#pragma once

#include "games/puzzle/shared/puzzle_tray.h"

namespace Quorbel::Jigsaw {

/// The jigsaw's screen: the child chooses a number of pieces, starts, and drags them from the tray onto the picture.
class PuzzleGameManager : public PuzzleTray {
public:
    static inline PerRun<Ref<PuzzleGameManager>> Instance;
    static constexpr const char* m_lstTypeNames[] = {
        "birthday_shark", "paint_shark", "school_shark", "dino_shark", "doctor_shark", "dance_shark", "clean_shark",
        "xmas_shark",     "music_shark", "friend_shark", "run_shark",  "baking_shark", "beach_shark", "bath_shark"};

    Ref<SceneObject> go_Particle;
    Ref<SceneObject> boardBG;
    Ref<Image> curBoardBgImage, hintImage, BG, BG_Ending;
    /// Each has a child for 4, 6, 9, 16 and 24 pieces: the solved sets, and the lines between their pieces.
    Ref<SceneObject> choicePuzzle, Seperate;
    Ref<SceneObject> choice; ///< Its first child holds the five count buttons.
    Ref<Toggle> hintBtn;
    Ref<SceneObject> replayBtn, nextStageBtn, BgSelect, scrollShadow, touchBen, glowObj;
    CONTENT_FIELDS(PuzzleGameManager, go_Particle, boardBG, curBoardBgImage, hintImage, BG, BG_Ending, choicePuzzle,
                   Seperate, choice, hintBtn, replayBtn, nextStageBtn, BgSelect, scrollShadow, touchBen, glowObj)
    CONTENT_METHODS(PuzzleGameManager, GameSetting, GameStart, HintBtn, BackBtn, ReplayBtn, NextStageBtn, HomeBtn)

    Ref<Sprite> curBoardImage;
    int puzzlePieceCnt = 0; ///< Of the layout in force.
    int curPieceCnt = 0;    ///< As last asked for.
    int curBoardIdx = 1;
    float correctDistance = 0; ///< World units.
    List<Ref<SceneObject>> pieces;
    Ref<SceneObject> choicePiece;
    float scaleRate = 1;
    float moveX = 0;
    List<int> randomIdx;
    Ref<SoundClip> wrongClip, puzzleClip;

    void InitGame() { SetupforBaseDatas(); }
    void OnGameIntro();
    void DoCorrect(float _heigth);
    float GetScaleRate() const { return scaleRate; }

    void GameSetting(int pieceCnt);
    void GameStart();
    void HintBtn();
    void BackBtn();
    void ReplayBtn();
    void NextStageBtn();
    void HomeBtn();

protected:
    void OnCreate() override;
    void OnStart() override { SetupPuzzleGame(); }

private:
    void SetupforBaseDatas();
    void SetupPuzzleGame();
    void PuzzleInit(int idx);
    void PlayBGM();
    void PuzzleRefresh(int idx);
    void BtnRefresh(bool playing);
    void RandomIndexSetting();
    void HintActivateCheck();
    void GameEnd();
};

}
