#pragma once

#include "games/puzzle/object/object_puzzle.h"
#include "games/puzzle/shared/puzzle_board_data.h"

namespace Quorbel::ObjectParts {

/// A game and an ending canvas for each picture. A game canvas has "logo", "board", "targets" and "objects"; the
/// children of the last two belong together in order.
class ObjPuzzleData : public PuzzleCanvasData {
public:
    List<Ref<SceneObject>> m_EndingGameCanvasPrefab;
    CONTENT_FIELDS(ObjPuzzleData, m_EndingGameCanvasPrefab)

    Ref<SceneObject> GetGameEndingCanvasPrefab(int index) const {
        return LogIfMissing(m_EndingGameCanvasPrefab, "[Exception] Puzzle ending canvases are null")[index];
    }
};

/// An animal or a vehicle falls into parts, and the child drags each back onto its outline. The last part, not the
/// life cycle, brings the ending.
class ObjectPuzzleManager : public BaseGameFramework {
public:
    static inline PerRun<Ref<ObjectPuzzleManager>> Instance;

    Ref<Toggle> HintBtn;
    Ref<SoundClip> bgm_animal, bgm_vehicle, moverClip;
    Ref<Sprite> board_En, board_Ko;
    Ref<SceneObject> particleObj, particleObjChange; ///< For animals, and for vehicles.
    Ref<SceneObject> glowObj, titleObj;
    CONTENT_FIELDS(ObjectPuzzleManager, HintBtn, bgm_animal, bgm_vehicle, moverClip, board_En, board_Ko, particleObj,
                   particleObjChange, glowObj, titleObj)
    CONTENT_METHODS(ObjectPuzzleManager, DoHint, DoHomeBtn)

    Ref<ObjPuzzleData> m_ObjPuzzleData;
    Ref<SoundData> m_soundData;
    List<Ref<TargetPuzzle>> targetPuzzleList;
    List<Ref<ObjectPuzzle>> objectPuzzleList;
    Ref<SceneObject> mainGameCanvas, endingObj, logo, board;
    int curCorrectCnt = 0, correctCnt = 0;
    Ref<SoundClip> rightClip, wrongClip, puzzleClip, fx_clip;
    int m_gameIndex = 0;

    Task<> SetAddressableBundle() override;
    void InitGame() override {}
    Routine OnGameIntro() override { co_await NextFrame(); }
    Routine OnGameLoop() override { co_await NextFrame(); }
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override { co_await NextFrame(); }

    /// The picture of this launch; the lion for an unknown key.
    static int ChangeResKeyToInt();
    void SoundInit(int idx);
    void SelectPuzzle(int idx);
    void DeActivateTargetPuzzle();
    void DoCorrect(int idx);
    void DeActiveObj();
    void DoHint();
    void DoHomeBtn();

protected:
    void OnCreate() override;

private:
    void SetupForBaseDatas();
    void PuzzleInit();
    void ManagerSetting();
    Routine corGameEnd();
};

}
