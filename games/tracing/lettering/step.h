#pragma once

// What a step has whichever engine traces it: its points, its guides and its ending.

#include "framework/framework.h"

namespace Quorbel::Lettering {

/// A place along a stroke, on an object with a collider that is tagged "TracingPoint".
class TracingPoint : public Component {
public:
    /// The order of a point that may be crossed at any time.
    static constexpr int FREE = -1;

    int order = 0;             ///< From 1, within its stroke.
    bool isGoaled = false;     ///< It ends its stroke.
    bool isFinishGame = false; ///< It ends the step.
    bool willDisabled = false; ///< The line engine switches its box off when the stroke is done.
    Event<> collapseEvent;     ///< The touch-point engine has reached it.
    Event<> startGuideEvent;   ///< It has ended its stroke.
    CONTENT_FIELDS(TracingPoint, order, isGoaled, isFinishGame, willDisabled, collapseEvent, startGuideEvent)

    void HideSprite() const;
};

/// A hidden stretch of paint, for a point's events to bring out.
class PaintMark : public Component {
public:
    CONTENT_FIELDS(PaintMark)
    CONTENT_METHODS(PaintMark, Show)

    void Show() { SetActive(true); }
};

struct GuidePointList {
    List<Ref<SceneObject>> points; ///< Each has its sprite on child 0 of child 0. The last is the star.
    RECORD_FIELDS(GuidePointList, points)
};

/// Lays out each stroke's guide points one after another, and then puts the cursor on the first.
class LetterUIManager : public Component {
public:
    Ref<SceneObject> item; ///< The cursor.
    Ref<Animator> letterAnimator;
    List<GuidePointList> guidePointList;
    bool wait_for_start_anim_end = false; ///< True once the start animation has played.
    int spriteOrder = 0;
    CONTENT_FIELDS(LetterUIManager, item, letterAnimator, guidePointList, wait_for_start_anim_end, spriteOrder)
    CONTENT_METHODS(LetterUIManager, StartGuidePoints, RestartGuidePoints, DisableCursor)

    void StartGuidePoints(int stroke);
    void RestartGuidePoints(int stroke);
    Routine StartPresentGuideLine(List<Ref<SceneObject>> points);
    Routine ShowStarAnimation(Ref<SceneObject> star);
    void DisableCursor() { item->SetActive(false); }
    bool GetStartAnimationIsDone() const { return wait_for_start_anim_end; }
    void SetStartAnimation(bool done) { wait_for_start_anim_end = done; }

protected:
    void OnFrame() override;
};

enum class ParticleEnding { ending_01, ending_02 };

/// Plays a finished step's ending, and then asks for the next step.
class LetteringGameMaster : public Component {
public:
    Ref<SceneObject> motion_opening, motion_ending;
    List<Ref<SceneObject>> fx_ending; ///< One for each ParticleEnding.
    ParticleEnding particleMotion = ParticleEnding::ending_01;
    Ref<Animator> endingAnimator;
    bool extraEnding = false; ///< The ending asks a question, and a second one answers it.
    Ref<SceneObject> extraMotionEnding;
    Ref<Animator> extraMotionEndingAnimator;
    CONTENT_FIELDS(LetteringGameMaster, motion_opening, motion_ending, fx_ending, particleMotion, endingAnimator,
                   extraEnding, extraMotionEnding, extraMotionEndingAnimator)

    bool isGameEndSound = false; ///< The item's name is still to be said.

    /// Whether the ending motion is playing.
    bool GameEnd() const { return m_gameEnd; }
    /// True starts the ending.
    void SetGameEnd(bool ended);
    Routine StartEnding();
    Routine StartExtraEnding();

protected:
    void OnFrame() override;

private:
    bool m_gameEnd = false;
};

}
