/*
 * Tests the candle game from two ends: by tapping the child, as a player does, and by starting the
 * cake's blowing routine directly. The direct way leaves out the child's breath, so a test sets
 * the time between puffs itself. Both go through the one running play that the fixture holds, and
 * tests that need taps or puffs to count first wait for the intro to clear isTouchBen.
 */
#include "games/body/lung/game_lung.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using Dev::GameLung;
using Dev::Lung_CakeController;

class Lung : public testing::Test {
protected:
    void TapKid() { play.Tap(Aim::World(play.Find("lungboy")->Position())); }
    bool KidIn(const std::string& state) const { return game->m_kid->KidAnim()->IsInState(state); }
    void Puff() { cake->StartRoutine(cake->CorBlowCandle()); }
    void WaitForIntro() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(play.WaitUntil([&] { return !game->isTouchBen; }, 5));
    }

    // Has to come before game and cake, which are looked up in it as the members are initialised.
    Play play{"entry:Lung"};
    Ref<GameLung> game = play.The<GameLung>();
    Ref<Lung_CakeController> cake = play.The<Lung_CakeController>();
};

TEST_F(Lung, TapsWaitForTheIntroThenTheFirstBreathsAndLaterOnesAddPuffs) {
    play.Wait(0.5f);
    TapKid();
    EXPECT_TRUE(game->isFirst);
    EXPECT_FALSE(KidIn("lungboy_blow"));

    WaitForIntro();
    TapKid();
    EXPECT_FALSE(game->isFirst);
    EXPECT_TRUE(KidIn("lungboy_blow"));
    EXPECT_TRUE(game->m_guide->Get<Animator>()->IsInState("gm03_guide_out"));
    // While it breathes in, taps are ignored.
    TapKid();
    EXPECT_TRUE(KidIn("lungboy_blow"));

    ASSERT_TRUE(play.WaitUntil([&] { return game->isBlowing; }, 3));
    ASSERT_TRUE(play.WaitUntil([&] { return play.Heard("04.hoo") == 1; }, 1));
    const int puffs = 1;
    // This tap lands during the blowing, so it adds a puff to the same breath: the sound count
    // goes from 1 to 2.
    TapKid();
    play.Frame();
    EXPECT_TRUE(KidIn("lungboy_blowing"));
    EXPECT_EQ(play.Heard("04.hoo"), puffs + 1);

    // Once the loop has ended, a tap takes a new breath.
    ASSERT_TRUE(play.WaitUntil([&] { return !game->isBlowing && !game->isTouchBen; }, 5));
    TapKid();
    EXPECT_TRUE(KidIn("lungboy_blow_enter"));
}

TEST_F(Lung, PuffsCloseTogetherPutOutOneCandleAndTheFirstSurprisesTheChild) {
    WaitForIntro();
    Puff();
    // The second puff comes 0.2 s after the first, too soon to count: one candle, one sound and
    // one step of the cake's animation.
    play.Wait(0.2f);
    Puff();
    play.Wait(2);
    EXPECT_EQ(cake->candleCnt, 1);
    EXPECT_EQ(play.Heard("04.candle"), 1);
    EXPECT_EQ(cake->nextAnimCnt, 1);
    EXPECT_EQ(cake->cakeAnim->GetInteger("Next"), 1);
    EXPECT_FALSE(cake->isBlowing);
}

TEST_F(Lung, TheFirstCandlesSurpriseCuttingABreathShortLetsTapsInAgain) {
    WaitForIntro();
    Puff();
    // Times the tap so that the new breath has begun but the surprise, due within the next second,
    // has not.
    play.Wait(1.5f);
    TapKid();
    ASSERT_TRUE(KidIn("lungboy_blow"));
    ASSERT_TRUE(play.WaitUntil([&] { return KidIn("lungboy_surprised"); }, 1));
    // The surprise cuts off the breath that had shut taps out, so isTouchBen has to be off again
    // here, or the child could not be tapped any more.
    EXPECT_FALSE(game->isTouchBen);
    ASSERT_TRUE(play.WaitUntil([&] { return KidIn("lungboy_idle"); }, 3));
    TapKid();
    EXPECT_TRUE(KidIn("lungboy_blow_enter"));
}

TEST_F(Lung, APuffWithNoCandleLeftIsDropped) {
    WaitForIntro();
    cake->candleCnt = cake->listCandle.Count();
    Puff();
    play.Frame();
    EXPECT_FALSE(cake->isBlowing);
    EXPECT_EQ(cake->candleCnt, cake->listCandle.Count());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST_F(Lung, TheBigCandleWavesUnderThreePuffsGoesOutOnTheFifthAndEndsTheGame) {
    WaitForIntro();
    // Jumps close to the end instead of blowing out the candles before it; the ASSERT on the
    // list's size confirms that a single candle is left.
    cake->stage = cake->lastStage - 2;
    cake->SetNextStage(false);
    cake->isFirst = false;
    cake->nextAnimCnt = cake->lastStage;
    ASSERT_EQ(cake->listCandle.Count(), 1);
    const Ref<Animator> candle = cake->listCandle[0];

    const bool waves[] = {true, true, true, false};
    for (int puff = 0; puff < 4; ++puff) {
        Puff();
        play.Frame();
        // The life left after puffs 0 to 3 is 4, 3, 2 and 1. The fourth puff still takes a life
        // but shows no wave, and the fifth, after the loop, puts the candle out.
        EXPECT_EQ(cake->lastCandleLife, 4 - puff);
        EXPECT_EQ(candle->IsInState("candle_wave"), waves[puff]) << "puff " << puff;
        // Long enough for the next puff to count by itself, unlike puffs 0.2 s apart.
        play.Wait(0.8f);
    }
    EXPECT_TRUE(cake->listCandleAlive[0]);
    Puff();
    play.Frame();
    EXPECT_FALSE(cake->listCandleAlive[0]);
    EXPECT_TRUE(candle->IsInState("candle_out"));
    EXPECT_EQ(play.Heard("06.done"), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return game->isGameEnd; }, 10));

    EXPECT_EQ(play.Finish(), Outcome::Success);
    // nextAnimCnt was set to lastStage above, so the last candle moves it on by one.
    EXPECT_EQ(cake->cakeAnim->GetInteger("Next"), cake->lastStage + 1);
    EXPECT_EQ(play.Heard("07.laugh"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
