/*
 * Leads the turtle's treatment from the straw to the ending, with two counters as gates. The straw
 * trigger calls `GameStep2`, which zooms into the nose, gathers the germs and hands out the spray.
 * Dying germs call `RecordDesGerm`, and the last one brings the ointment and the swab; finished
 * sore spots call `RecordPaint`, and the last one brings the stamp and the ending. Both counters
 * are measured against `germList`, so the scene needs as many sore spots as germs.
 */
#include "games/body/hospital/turtle_game_manager.h"

#include "games/body/hospital/turtle_tools.h"

namespace Quorbel::Hospital {
namespace {

using Names = TurtleGameSoundName;

constexpr float STRAW_OUT_SECONDS = 4;
constexpr float JUMP_EVERY_SECONDS = 1;
constexpr float OINTMENT_SECONDS = 3;

void Show(const AnyObject& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

Routine TurtleGameManager::PlayIntro() {
    co_await PlayIntroLines(Names::INTRO, Names::INTRO2);
}

Routine TurtleGameManager::SkipIntroSequenceCoroutine() {
    co_await StampIntroAway(stampCtrl, game_step1Animator);
    GameStep1();
}

void TurtleGameManager::GameStep1() {
    PlayBGM(Names::BGM);
    Show(trayObj, true);
    Show(tweezersObj, true);
    PlayLocSound(Names::TURTLE_STEP1);
}

void TurtleGameManager::GameStep2() {
    // The flag stays set after the routine has ended, so a second report of the straw cannot
    // restart the step and clear the counters.
    if (gameStep2Coroutine || m_step2Begun)
        return;
    m_step2Begun = true;
    gameStep2Coroutine = StartRoutine(GameStep2Coroutine());
}

Routine TurtleGameManager::GameStep2Coroutine() {
    currentDesGermCount = 0;
    currentPaintCount = 0;
    ch_turtleAnim->Play("ch_turtle_remove_straw");
    co_await Seconds(STRAW_OUT_SECONDS);
    co_await PlayLocSoundCoroutine(Names::TURTLE_STEP2);
    PlayLocSound(Names::TURTLE_INTO_NOSE);
    co_await Seconds(1.5f);
    PlaySound(Names::NOSE);
    game_step1Animator->Play("ani_turtle_01_zoom_in");
    co_await Seconds(0.3f);
    Show(game_step2Animator, true);
    Show(game_step1Animator, false);
    // The germs must be gathered before the jumping starts, as an empty list would start no jumps.
    CacheGerms();
    PlayRandomGermAnim();
    co_await Seconds(0.3f);
    co_await PlaySoundCoroutine(Names::TURTLE_GIGGLE);
    co_await PlayLocSoundCoroutine(Names::TURTLE_GERM);
    // The germs are already jumping while the lines play, but the spray comes only now, so none
    // can be hit before the explanation is over.
    Show(sprayCtrl, true);
}

void TurtleGameManager::CacheGerms() {
    germList = game_step2Animator->GetAllInChildren<TurtleGerm>(Hidden::Include);
    nextJumpGermIndex = 0;
}

void TurtleGameManager::PlayRandomGermAnim() {
    // One jumping routine at a time; a second would make germs jump twice as often.
    if (!germJumpCoroutine.IsRunning() && !germList.Empty())
        germJumpCoroutine = StartRoutine(PlayRandomGermAnimCoroutine());
}

Routine TurtleGameManager::PlayRandomGermAnimCoroutine() {
    while (currentDesGermCount < germList.Count()) {
        if (const Ref<TurtleGerm> germ = GetNextJumpGerm())
            germ->PlayJump();
        co_await Seconds(JUMP_EVERY_SECONDS);
    }
    germJumpCoroutine = nullptr;
}

Ref<TurtleGerm> TurtleGameManager::GetNextJumpGerm() {
    const int count = germList.Count();
    for (int step = 0; step < count; ++step) {
        // With 4 germs and a next index of 3, the search tries 3, 0, 1 and 2. If germ 0 is the
        // first able to jump, the next search starts at 1. An empty list skips the loop, so there
        // is no division by zero.
        const int index = (nextJumpGermIndex + step) % count;
        const Ref<TurtleGerm>& germ = germList[index];
        if (germ && germ->IsActive() && !germ->IsSpraying()) {
            nextJumpGermIndex = (index + 1) % count;
            return germ;
        }
    }
    return nullptr;
}

void TurtleGameManager::RecordDesGerm() {
    ++currentDesGermCount;
    if (currentDesGermCount != germList.Count())
        return;
    // Stopped here rather than left to its own check, which comes only after the current 1 s wait.
    StopAndClearCoroutine(germJumpCoroutine);
    sprayCtrl->Hide();
    showSwabCoroutine = StartRoutine(ShowSwab());
}

Routine TurtleGameManager::ShowSwab() {
    Show(fx_endingObj, true);
    PlaySound(Names::PARTICLE);
    co_await PlayLocSoundCoroutine(Names::TURTLE_DIE);
    Show(fx_endingObj, false);
    PlayLocSound(Names::TURTLE_STEP3);
    Show(ani_ointment, true);
    ani_ointment->Play("ani_ointment_appear");
    // The ointment's appearance gets 3 s before the swab takes its place.
    co_await Seconds(OINTMENT_SECONDS);
    Show(swabCtrl, true);
    Show(ani_ointment, false);
    if (swabCtrl->animator)
        swabCtrl->animator->SetEnabled(true);
}

void TurtleGameManager::RecordPaint() {
    ++currentPaintCount;
    if (currentPaintCount == germList.Count())
        applyMedicineCoroutine = StartRoutine(ApplyMedicineFinish());
}

Routine TurtleGameManager::ApplyMedicineFinish() {
    swabCtrl->Hide();
    Show(fx_endingObj, true);
    PlaySound(Names::PARTICLE);
    co_await PlayLocSoundCoroutine(Names::TURTLE_NICE);
    co_await stampCtrl->PlayWinStamp([this] {
        // The close-up gives way to the ending scene while the stamp still covers both.
        Show(game_step2Animator, false);
        Show(endingAnimator, true);
    });
    co_await GameOver();
}

Routine TurtleGameManager::GameOver() {
    // The sparkle from `ApplyMedicineFinish` stays on through the stamp and goes before the
    // closing line.
    Show(fx_endingObj, false);
    co_await PlayLocSoundCoroutine(Names::TURTLE_ENDING);
    ShowEnding(true);
}

void TurtleAnimationEvent::PlayTurtleDoneSound() {
    // The four event sounds share one kept source, which `OnDisable` stops when the animated
    // object is hidden.
    if (const Ref<TurtleGameManager> game = TurtleGameManager::instance())
        Keep(game->PlayLocSound(TurtleGameSoundName::TURTLE_DONE));
}

void TurtleAnimationEvent::PlayTurtleTouchSound() {
    if (const Ref<TurtleGameManager> game = TurtleGameManager::instance())
        Keep(game->PlaySound(TurtleGameSoundName::BO));
}

void TurtleAnimationEvent::PlayDownSound() {
    if (const Ref<TurtleGameManager> game = TurtleGameManager::instance())
        Keep(game->PlaySound(TurtleGameSoundName::DOWN));
}

void TurtleAnimationEvent::PlayStartSound() {
    if (const Ref<TurtleGameManager> game = TurtleGameManager::instance())
        Keep(game->PlaySound(TurtleGameSoundName::START));
}

}
