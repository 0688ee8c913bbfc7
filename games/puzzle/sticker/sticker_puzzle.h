#pragma once

#include "framework/framework.h"
#include "games/puzzle/shared/puzzle_touch.h"

namespace Quorbel::Sticker {

/// The shape of the sticker with the same index. Only its middle takes the sticker.
class StickerTargetPuzzle : public Component {
public:
    int puzzleIdx = 0;
    CONTENT_FIELDS(StickerTargetPuzzle, puzzleIdx)

    Ref<BoxCollider2D> boxCol;

protected:
    void OnStart() override;
};

/// A sticker: placed when it is let go over its shape, and back in the tray a frame later otherwise.
class StickerPuzzle : public TollivexBaseInterative {
public:
    float scaleSpeed = 8;
    int puzzleIdx = 0;
    CONTENT_FIELDS(StickerPuzzle, scaleSpeed, puzzleIdx)

    Ref<BoxCollider2D> boxCol;
    int SiblingIndex = 0;
    float oldScale = 1, oldRotate = 0; ///< In the tray.
    bool isCorrect = false;
    RoutineHandle scaleCoroutine;
    bool isTouched = false;
    float height = 0;

    void TouchBegenEvent() override;
    void TouchMovedEvent() override;
    void TouchEndedEvent() override;
    void OnOverlapStay(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine CorPickUp();
    Routine CorRelease();
    void DoCorrect(const Ref<Collider2D>& shape);
};

}
