#pragma once

#include "framework/framework.h"
#include "games/puzzle/shared/puzzle_touch.h"

namespace Quorbel::ObjectParts {

/// The outline of one part. Its collider is on only while that part is in hand.
class TargetPuzzle : public Component {
public:
    CONTENT_FIELDS(TargetPuzzle)

    Ref<BoxCollider2D> boxCol;

    void SetTagetIdx(int idx) { targetIdx = idx; }
    int GetTargetIdx() const { return targetIdx; }
    void SetIsCorrect(bool correct) { isCorrect = correct; }
    bool GetIsCorrect() const { return isCorrect; }

protected:
    void OnCreate() override;

private:
    int targetIdx = 0;
    bool isCorrect = false;
};

/// A part of the picture. Its pose in the template is its home, to which it flies from its outline.
class ObjectPuzzle : public TollivexBaseInterative {
public:
    Ref<SceneObject> targetObj;
    float introSpeed = 7;
    float scaleSpeed = 5;
    CONTENT_FIELDS(ObjectPuzzle, targetObj, introSpeed, scaleSpeed)

    Ref<BoxCollider2D> boxCol;
    Vec3 oldPos;
    float oldRotate = 0;
    int puzzleIdx = 0;
    bool isCorrect = false;
    bool isTouched = false;

    void SetPuzzleIdx(int idx) { puzzleIdx = idx; }
    void TouchBegenEvent() override;
    void TouchMovedEvent() override;
    void TouchEndedEvent() override;
    void OnOverlapStay(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine CorIntro();
    Routine CorGrow();
    Routine CorRelease();
    void GoHome();
    void DoCorrect(const Ref<TargetPuzzle>& target);
};

/// A figure of the ending, which moves a few times unless it is tapped.
class PuzzleObjEndingMotion : public Component {
public:
    int animCnt = 3;
    Ref<Animator> anim;
    CONTENT_FIELDS(PuzzleObjEndingMotion, animCnt, anim)
    CONTENT_METHODS(PuzzleObjEndingMotion, DoAnim, DestroySelf)

    void DoAnim() { StartRoutine(CorAnim()); }
    void DestroySelf() {}

protected:
    void OnEnable() override { DoAnim(); }
    void OnFrame() override;

private:
    Routine CorAnim();
};

}
