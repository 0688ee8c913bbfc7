/*
 * Takes the turtle scene through its steps: intro, straw, germs and sore spots. The helpers build
 * on one another to bring the game to the step under test, by the skip button and by calling what
 * a finished step would call. Some tests then move a tool with a real finger, while others feed
 * the triggers frame by frame where a quarter of a second matters. Routine handles are compared
 * before and after a repeated call, since an unchanged handle shows that no second routine
 * replaced the first. The last test borrows the scene's sounds to check how a kept sound source is
 * stopped.
 */
#include "tests/games/body/hospital_shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Hospital;
using HospitalPlay::Offered;
using HospitalPlay::ToolHand;

class Turtle : public testing::Test {
protected:
    // The scene must also have logged no errors by the time a test is over.
    ~Turtle() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    Ref<TurtleTweezersCtrl> Tweezers() const { return game->tweezersObj->Get<TurtleTweezersCtrl>(); }
    Ref<Collider2D> Tip() const { return game->tweezersObj->Find("tweezersCenterNode")->Get<Collider2D>(); }

    void SkipToStepOne() {
        play.Tap(game->skinBtn);
        ASSERT_TRUE(play.WaitUntil([&] { return Offered(Tweezers()); }, 8));
    }
    /// Pulls the straw as the trigger would see it, and waits for the spray.
    void SkipToStepTwo() {
        // The tweezers have to be offered first: the step is called from the state in which a
        // child would pull the straw.
        SkipToStepOne();
        game->GameStep2();
        ASSERT_TRUE(play.WaitUntil([&] { return Offered(game->sprayCtrl); }, 20));
    }
    void KillGerm(const Ref<TurtleGerm>& germ) {
        germ->PlaySprayAnimation();
        ASSERT_TRUE(play.WaitUntil([&] { return !germ->IsActive(); }, 4));
    }

    Play play{"entry:Hospital_Turtle"};
    Ref<TurtleGameManager> game = play.The<TurtleGameManager>();
};

TEST_F(Turtle, SkipStopsTheIntroLineAndStampsOnceAndLaterPressesChangeNothing) {
    play.Wait(0.5f);
    ASSERT_TRUE(game->introAudioSource.IsPlaying());
    // Held here on its own, so that the source can still be asked after the skip, whatever the
    // game then keeps.
    const Ref<SoundSource> line = game->introAudioSource.source;
    play.Tap(game->skinBtn);
    EXPECT_FALSE(game->introCoroutine);
    const RoutineHandle transition = game->skipIntroCoroutine;
    EXPECT_TRUE(transition.IsRunning());
    EXPECT_FALSE(line->IsPlaying());
    play.Wait(1);
    EXPECT_TRUE(game->stampCtrl->stampAnimator->IsActive());

    play.Tap(game->skinBtn);
    EXPECT_EQ(game->skipIntroCoroutine, transition);
    ASSERT_TRUE(play.WaitUntil([&] { return Offered(Tweezers()); }, 8));
    EXPECT_FALSE(game->introAnimator->IsActive());
    EXPECT_FALSE(game->skinBtn->IsActive());
    // The button is hidden by now and cannot be tapped, so its handler is called directly.
    game->OnSkipIntroButtonClicked();
    EXPECT_EQ(game->skipIntroCoroutine, transition);
    EXPECT_EQ(play.Heard("turtle_step1"), 1);
}

TEST_F(Turtle, TheIntroRunsOutIntoTheSameTransition) {
    // Nothing is tapped here: the transition has to start by itself once both lines are over.
    ASSERT_TRUE(play.WaitUntil([&] { return bool(game->skipIntroCoroutine); }, 20));
    EXPECT_EQ(play.Heard("turtle_intro"), 1);
    EXPECT_EQ(play.Heard("turtle_intro2"), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return Offered(Tweezers()); }, 8));
}

TEST_F(Turtle, TheStrawComesOutOnlyAfterTheTipRestsAQuarterSecondUndisturbedAndStepTwoBeginsOnce) {
    SkipToStepOne();
    const Ref<TurtleStrawTrigger> straw = play.The<TurtleStrawTrigger>();
    // The straw's own collider serves as one that is not the tip.
    const Ref<Collider2D> other = straw->Get<Collider2D>();
    // Another collider staying counts time, but only the tip pulls; anything arriving starts the count again.
    for (int frame = 0; frame < 14; ++frame)
        straw->OnOverlapStay(other), play.Frame();
    // 14 frames at 60 a second are 0.23 s, just short of the quarter. Without this new arrival the
    // count would run on and the tip would pull the straw almost at once.
    straw->OnOverlapBegin(other);
    for (int frame = 0; frame < 14; ++frame)
        straw->OnOverlapStay(Tip()), play.Frame();
    EXPECT_TRUE(Tweezers()->IsActive());
    // Two stays without a frame between them still add a frame's time each, which makes 16 frames,
    // or 0.27 s.
    straw->OnOverlapStay(Tip()), straw->OnOverlapStay(Tip());
    EXPECT_FALSE(Tweezers()->IsActive());
    EXPECT_FALSE(game->trayObj->IsActive());
    const RoutineHandle step = game->gameStep2Coroutine;
    EXPECT_TRUE(step.IsRunning());
    // A repeated call must leave the running step alone.
    game->GameStep2();
    EXPECT_EQ(game->gameStep2Coroutine, step);
    EXPECT_TRUE(game->ch_turtleAnim->IsInState("ch_turtle_remove_straw"));
}

TEST_F(Turtle, TheTweezersPullTheStrawByHand) {
    SkipToStepOne();
    ToolHand hand(play, Tweezers());
    hand.PickUp();
    // Aims at a point inside the straw's collider, since the middle of the object need not lie
    // within it.
    hand.Bring(Tip()->Owner(), play.The<TurtleStrawTrigger>()->Get<Collider2D>()->InnerPoint());
    ASSERT_TRUE(play.WaitUntil([&] { return !Tweezers()->IsActive(); }, 1));
    EXPECT_EQ(play.Heard("hold"), 1);
}

TEST_F(Turtle, GermsJumpInTurnPassingOverOnesThatAreHitOrJumping) {
    SkipToStepTwo();
    ASSERT_EQ(game->germList.Count(), 3);
    // With the game's own jump loop stopped, nothing but the calls below moves the index or starts
    // a jump. The wait then outlasts a jump that was already under way.
    HospitalBaseGameFramework::StopAndClearCoroutine(game->germJumpCoroutine);
    play.Wait(1.3f);
    const List<Ref<TurtleGerm>>& germs = game->germList;
    ASSERT_TRUE(germs.All([](const auto& germ) { return !germ->IsSpraying(); }));

    game->nextJumpGermIndex = 0;
    germs[1]->PlaySprayAnimation();
    // Asking moves the index on but starts no jump. Germ 1 is hit and passed over, so the second
    // call gives germ 2. Once germ 0 jumps as well, the index wraps past both and gives germ 2
    // twice. When that one jumps too, no germ is left and the result is empty.
    EXPECT_EQ(game->GetNextJumpGerm(), germs[0]);
    EXPECT_EQ(game->GetNextJumpGerm(), germs[2]);
    EXPECT_TRUE(germs[0]->PlayJump());
    EXPECT_FALSE(germs[0]->PlayJump());
    EXPECT_EQ(game->GetNextJumpGerm(), germs[2]);
    EXPECT_EQ(game->GetNextJumpGerm(), germs[2]);
    germs[2]->PlayJump();
    EXPECT_FALSE(game->GetNextJumpGerm());

    // A jump lasts 1.2 s and ends at rest.
    play.Wait(1.25f);
    EXPECT_TRUE(germs[0]->animator->IsInState("ani_germ_idle"));
}

TEST_F(Turtle, EachGermDiesOfOneHitAndTheLastPutsTheSprayAwayForTheSwab) {
    SkipToStepTwo();
    // A copy, so that the indexes below keep meaning the same germs whatever the game does to its
    // list.
    const List<Ref<TurtleGerm>> germs = game->germList;
    germs[0]->PlaySprayAnimation();
    // A second hit on a germ that is already dying must not count.
    germs[0]->PlaySprayAnimation();
    EXPECT_EQ(germs[0]->curDesCount, 1);
    ASSERT_TRUE(play.WaitUntil([&] { return !germs[0]->IsActive(); }, 4));
    EXPECT_EQ(game->currentDesGermCount, 1);
    EXPECT_FALSE(germs[0]->Parent()->IsActive());

    KillGerm(germs[1]);
    // Two of three germs are gone, and the spray stays free and the jumps go on until the last.
    EXPECT_TRUE(Offered(game->sprayCtrl));
    EXPECT_TRUE(game->germJumpCoroutine.IsRunning());
    KillGerm(germs[2]);
    EXPECT_EQ(game->currentDesGermCount, 3);
    EXPECT_TRUE(game->sprayCtrl->dragLock);
    EXPECT_FALSE(game->germJumpCoroutine);
    play.Wait(1.1f);
    EXPECT_FALSE(game->sprayCtrl->IsActive());
    ASSERT_TRUE(play.WaitUntil([&] { return Offered(game->swabCtrl); }, 10));
    EXPECT_FALSE(game->ani_ointment->IsActive());
}

TEST_F(Turtle, TheSprayShowsItsWaterOnlyWhileItIsHeld) {
    SkipToStepTwo();
    const Ref<SceneObject> water = game->sprayCtrl->Get<TurtleSprayAnimationEvent>()->waterObj;
    ToolHand hand(play, game->sprayCtrl);
    hand.PickUp();
    EXPECT_TRUE(water->IsActive());
    EXPECT_GE(play.Heard("watering can"), 1);
    // Let also marks the finger as lifted, so the hand's destructor does not release it a second
    // time.
    hand.Let();
    play.Wait(0.2f);
    EXPECT_FALSE(water->IsActive());
}

TEST_F(Turtle, ASoreSpotTakesItsStagesBackToBackUnderTheSwabAndWaitsBetweenThemWhenItIsLifted) {
    SkipToStepTwo();
    for (const Ref<TurtleGerm>& germ : List(game->germList))
        KillGerm(germ);
    ASSERT_TRUE(play.WaitUntil([&] { return Offered(game->swabCtrl); }, 10));
    const List<Ref<TurtlePain>> spots = play.All<TurtlePain>();
    ASSERT_EQ(spots.Count(), 3);
    const Ref<SceneObject> tip = game->swabCtrl->pillTrigger;
    EXPECT_FALSE(tip->IsActiveSelf());

    {
        ToolHand hand(play, game->swabCtrl);
        hand.PickUp();
        EXPECT_TRUE(tip->IsActiveSelf());
        ASSERT_TRUE(hand.Bring(tip, spots[0]->Position()));
        ASSERT_TRUE(play.WaitUntil([&] { return spots[0]->currentStep == 3; }, 3));
        // The step counts stages begun, so it reads 3 while the last stage still runs. The spot
        // itself is counted when that stage is over.
        EXPECT_EQ(game->currentPaintCount, 0);
        ASSERT_TRUE(play.WaitUntil([&] { return game->currentPaintCount == 1; }, 2.5f));

        // Lifted during a stage, the spot finishes that stage and waits on its pause time.
        hand.Bring(tip, spots[1]->Position(), [&] { return spots[1]->currentStep > 0; });
        hand.Let();
    }
    const int stage = spots[1]->currentStep;
    // The finger left as soon as the first stage had begun, so exactly one has been started.
    ASSERT_EQ(stage, 1);
    EXPECT_FALSE(tip->IsActiveSelf());
    // Long enough for the first stage to end, and for a second to begin if the lifted swab did not
    // hold it back.
    play.Wait(1.5f);
    EXPECT_EQ(spots[1]->currentStep, stage);
    EXPECT_FALSE(spots[1]->applyMedicine.IsRunning());
    // Three stages share one animation, so after the first it rests at a third.
    EXPECT_NEAR(spots[1]->animator->NormalizedTime(), stage / 3.0f, 0.01f);
    EXPECT_EQ(game->currentPaintCount, 1);
}

TEST_F(Turtle, AKeptSourceLentToAnotherSoundIsLeftPlaying) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    const Ref<SoundClip> shortClip = game->m_soundData->GetSFXClip("start");
    const Ref<SoundClip> longClip = game->m_soundData->GetSFXClip("particle");
    KeptSound kept;
    kept.Keep(player->Play(shortClip, 1));
    // Past the end of the short clip, so that its source is idle while `kept` still holds it.
    play.Wait(shortClip->Length() + 0.1f);
    // The pool lends the idle source to the next sound.
    Ref<SoundSource> other;
    // Which source the pool lends is not fixed, so up to eight sounds are started until one gets
    // the kept source.
    for (int tries = 0; tries < 8 && other != kept.source; ++tries)
        other = player->Play(longClip, 1);
    ASSERT_EQ(other, kept.source);
    // The source now plays a clip that was not kept, so Stop lets go of it without silencing it.
    kept.Stop();
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_FALSE(kept);
}

}
}
