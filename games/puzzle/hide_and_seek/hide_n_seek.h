#pragma once

#include "games/puzzle/hide_and_seek/hide_n_seek_data.h"

namespace Quorbel::HideNSeek {

/// Shows the outline of the piece to find: one of its six children.
class HideNSeekBoard : public Component {
public:
    int boardIdx = 1;
    Ref<SceneObject> particleObj; ///< If present, it replaces the game's effect of a find.
    CONTENT_FIELDS(HideNSeekBoard, boardIdx, particleObj)

    Ref<SceneObject> GetParticleChangeObj() const { return particleObj; }
};

/// A hidden piece. Its first child is animated, and that one's second child is the glow.
class HideNSeekPuzzle : public Component {
public:
    int boardIdx = 0;
    CONTENT_FIELDS(HideNSeekPuzzle, boardIdx)

    Ref<TouchReciever> touchReciever;
    Ref<Camera> mainCam;
    Ref<Animator> anim;
    Vec3 initPos, oldPos, oldPos_child, oldRotate_child;
    bool touchBen = false;  ///< While it glides home.
    bool isCorrect = false; ///< Once it has touched its board, even if it is dragged off again.
    bool isTouch = false;
    Ref<Collider2D> m_collider2D;
    Ref<SceneObject> glowObj;

    void SetTouchReciever();
    void DoCorrect();
    void DoWrong();
    Routine corWrongMove(float animTime);
    void AnimClear();
    void RefreshObj();
    void RefreshPos();
    void RefreshCorrect() { isCorrect = false; }
    void DoAnim();

    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;

private:
    void PickUp();
    void Follow();
    void LetGo();
    void SetHeld(bool held);
};

/// The child finds the piece whose outline the board shows, and drags it there; three times.
class GameHideNSeekPuzzle : public BaseGameFramework {
public:
    static constexpr int BOARDS = 6;
    static inline PerRun<Ref<GameHideNSeekPuzzle>> Instance;

    Ref<SceneObject> particleObj;
    CONTENT_FIELDS(GameHideNSeekPuzzle, particleObj)

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<HideNSeekPuzzleData> m_hideNSeekData;
    bool IsGameEnd = false;
    Ref<Animator> rightObjAnimator;
    int gameIdx = -1, curGameIdx = -1;
    Ref<SceneObject> board;
    Ref<HideNSeekBoard> hideNSeekBoard;
    int correctCnt = 0;
    List<Ref<HideNSeekPuzzle>> puzzleObjs;
    List<int> idxCheck;
    float elapsedTime = 0;
    Ref<SceneObject> canvasObj;

    Task<> SetAddressableBundle() override;
    void InitGame() override { PuzzleInstantiate(); }
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void PuzzleInstantiate();
    void PuzzleSetting();
    void GameSetting();
    void DoCorrect();
    void DoWrong();
    Routine corDoCorrect();
    Routine corGameEnd();

    /// False from a find until the next board.
    bool IsBoardLive() const { return correctCnt < idxCheck.Count(); }
    void PlayEffect(const std::string& name) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetPiecesTouchable(bool touchable);
};

}
