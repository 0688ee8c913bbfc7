/*
 * Takes a step from its guides to its ending with timed routines. LetterUIManager waits out the
 * start animation, then lays out the first stroke's guides and shows the cursor; another stroke's
 * guides need their own StartGuidePoints call. SetGameEnd(true) starts a routine that raises
 * m_gameEnd, and OnFrame then watches the ending animation, asks for its sound and moves on.
 */
#include "games/tracing/lettering/step.h"

#include "games/tracing/lettering/letter_manager.h"

namespace Quorbel::Lettering {
namespace {

Ref<SpriteRenderer> SpriteOf(const Ref<SceneObject>& guide) {
    return guide->Child(0)->Child(0)->Get<SpriteRenderer>();
}

}

void TracingPoint::HideSprite() const {
    if (const auto sprite = Get<SpriteRenderer>())
        sprite->SetEnabled(false);
}

void LetterUIManager::OnFrame() {
    if (wait_for_start_anim_end || letterAnimator->NormalizedTime() < 1)
        return;
    // Set before the guides start, so that they start once; the touch-point engine also ignores
    // the finger until this is true.
    wait_for_start_anim_end = true;
    StartGuidePoints(0);
}

void LetterUIManager::StartGuidePoints(int stroke) {
    StartRoutine(StartPresentGuideLine(guidePointList[stroke].points));
    StartRoutine(ShowStarAnimation(guidePointList[stroke].points.Last()));
}

void LetterUIManager::RestartGuidePoints(int stroke) {
    for (const Ref<SceneObject>& point : guidePointList[stroke].points) {
        SpriteOf(point)->SetEnabled(true);
        point->SetActive(false);
    }
    StartRoutine(StartPresentGuideLine(guidePointList[stroke].points));
}

// Takes the list by value, so the routine has its own copy across its waits. Five points need at
// least 0.2 + 4 × 0.02 + 0.1 = 0.38 seconds, as the star at the end adds no wait.
Routine LetterUIManager::StartPresentGuideLine(List<Ref<SceneObject>> points) {
    DisableCursor();
    co_await Seconds(0.2f);
    LetterManager::Find()->PlayAppearSound();
    for (int i = 0; i < points.Count(); ++i) {
        points[i]->SetActive(true);
        if (i < points.Count() - 1) {
            SpriteOf(points[i])->sortingOrder = spriteOrder;
            co_await Seconds(0.02f);
        }
    }
    ++spriteOrder;
    co_await Seconds(0.1f);
    // The cursor was hidden at the start, so if it is active now, something showed it during the
    // waits, and it stays where it is.
    if (item->IsActiveSelf())
        co_return;
    LetterManager::Find()->PlayToolAppearSound();
    item->SetPosition(points.First()->Position());
    item->SetActive(true);
}

Routine LetterUIManager::ShowStarAnimation(Ref<SceneObject> star) {
    const Ref<SpriteRenderer> sprite = SpriteOf(star);
    while (sprite && sprite->IsEnabled()) {
        star->GetInChildren<Animator>(Hidden::Include)->Play("motion_target", 0.1f);
        co_await Seconds(2);
    }
}

void LetteringGameMaster::SetGameEnd(bool ended) {
    if (!ended)
        return;
    isGameEndSound = true;
    StartRoutine(StartEnding());
}

Routine LetteringGameMaster::StartEnding() {
    co_await Seconds(1);
    m_gameEnd = true;
    motion_opening->SetActive(false);
    motion_ending->SetActive(true);
    fx_ending[static_cast<int>(particleMotion)]->SetActive(true);
    co_await NextFrame();
}

void LetteringGameMaster::OnFrame() {
    if (!m_gameEnd)
        return;
    if (endingAnimator->NormalizedTime() >= 1) {
        if (extraEnding)
            StartRoutine(StartExtraEnding());
        else
            LetterManager::Find()->GoToNextStep();
        // Lowered so that the finished animation does not ask for the next step again a frame
        // later.
        m_gameEnd = false;
    } else if (std::exchange(isGameEndSound, false)) {
        // The flag is cleared as it is read, so the sound is asked for once and not on each frame.
        if (extraEnding)
            LetterManager::Find()->PlayFirstTargetSound();
        else
            LetterManager::Find()->PlayTargetSound();
    }
}

Routine LetteringGameMaster::StartExtraEnding() {
    co_await Seconds(0.5f);
    motion_ending->SetActive(false);
    extraMotionEnding->SetActive(true);
    LetterManager::Find()->PlayTargetSound();
    co_await Seconds(4);
    LetterManager::Find()->GoToNextStep();
    extraEnding = false;
    co_await NextFrame();
}

}
