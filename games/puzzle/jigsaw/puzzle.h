#pragma once

#include "framework/framework.h"
#include "games/puzzle/shared/puzzle_touch.h"

namespace Quorbel::Jigsaw {

/// A piece. It begins in its place in the solved picture, which the image of its first child is given.
class Puzzle : public QBPuzzleBaseInteractive {
public:
    static inline PerRun<Ref<Sprite>> puzzleSprite;

    float scaleSpeed = 8;
    float rotateSpeed = 5; ///< Degrees a frame.
    CONTENT_FIELDS(Puzzle, scaleSpeed, rotateSpeed)

    RoutineHandle scaleCoroutine;
    int SiblingIndex = 0;
    bool isCorrect = false;
    Vec3 correctPos; ///< In the world.
    Ref<BoxCollider2D> boxCol;
    float rotateAngle = 0; ///< Its tilt in the tray.
    float height = 0;

    /// Notes its place and size, the first time only: a set may be dealt in the frame it is shown, before its start.
    void LearnPlace();
    void SetRotatePuzzle(float _angle);
    /// Back into the solved picture, even out of a finger's hold.
    void ReturnTo(const Ref<SceneObject>& set);

    void TouchBegenEvent() override;
    void TouchMovedEvent() override;
    void TouchEndedEvent() override;

protected:
    void OnEnable() override;
    void OnStart() override { LearnPlace(); }

private:
    Routine CorPickUp();
    void PuzzleCorrect();

    bool m_held = false;
};

}
