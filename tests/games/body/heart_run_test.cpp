/*
 * Plays the runner scene through its own controls and checks how taps turn into energy, faces,
 * speed and the finish. The fixture starts the scene and fetches the running game; the tests tap
 * the runner, let time pass and read the game's fields. Where a state would take long to reach, a
 * test writes energy or distance straight into the game and lets the next frames act on it. The
 * first tap is used up by the pointing hand, so a test that needs energy from taps taps once
 * beforehand.
 */
#include "games/body/heart_run/hear_run.h"
#include "games/body/shared/my_body_adapters.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using Dev::MyBodyHeartRunGameFramework;
using MyBody::HearRun;
using MyBody::SceneState;

class HeartRun : public testing::Test {
protected:
    void TapRunner() { play.Tap(play.Find("Player")); }
    /// Waits out the bounce, so that the next tap counts.
    void TapAndSettle() {
        TapRunner();
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with a runner that may still be bouncing.
        ASSERT_TRUE(play.WaitUntil([&] { return !game->isAni; }, 1));
    }
    /// Which faces show, as "0" to "3"; "walk" while the walker shows.
    std::string Look() const {
        // While the walker shows, the faces are not looked at, so "walk" says nothing about them.
        if (game->walkerAni->Owner()->IsActiveSelf())
            return "walk";
        // Two faces at once would give "01" and none an empty string, so a match with "0" also
        // proves the other three hidden.
        std::string shown;
        for (int face = 0; face < 4; ++face) {
            if (game->lstFaceObj[face]->IsActiveSelf())
                shown += std::to_string(face);
        }
        return shown;
    }
    bool HeartIn(const char* state) const { return game->heartAni->IsInState(state); }

    // Must stay above `game`: members are set up in this order, and `game` is fetched from the
    // running scene.
    Play play{"entry:Mybody_Heartrun"};
    Ref<HearRun> game = play.The<HearRun>();
};

TEST_F(HeartRun, TheFirstTouchOnlyTakesTheHandAwayAndTheNextStartsTheRun) {
    play.Wait(0.3f);
    EXPECT_TRUE(game->guidePointer->IsActive());
    EXPECT_GT(game->fCurrentDistance, 0) << "the run covers ground before any touch";
    TapRunner();
    EXPECT_EQ(game->sceneState, SceneState::Normal);
    EXPECT_EQ(game->fTouchFactor, 0);
    EXPECT_EQ(Look(), "walk");
    EXPECT_TRUE(play.WaitUntil([&] { return !game->guidePointer->IsActive(); }, 1));

    // A touch beside the runner is no tap.
    play.Tap(Aim::Share({0.9f, 0.5f}));
    EXPECT_EQ(game->fTouchFactor, 0);

    TapRunner();
    EXPECT_FLOAT_EQ(game->fTouchFactor, HearRun::TAP_ENERGY);
    EXPECT_EQ(Look(), "0");
    EXPECT_TRUE(HeartIn("gm07_heartBeat_run"));
    EXPECT_EQ(play.Heard("tap"), 1);
    // During the bounce taps are lost.
    TapRunner();
    EXPECT_FLOAT_EQ(game->fTouchFactor, HearRun::TAP_ENERGY);
    EXPECT_EQ(play.Heard("tap"), 1);
}

TEST_F(HeartRun, TapsClimbTheFaceLadderAndOnlyTheUpperBandsSpeedTheRunnerUp) {
    TapRunner();
    TapAndSettle();
    struct Step {
        float before;
        const char* look;
        float speedUp;
    };
    // Each row holds the energy before the tap, the face expected after it and the gain in speed.
    // From 0.02 the tap leaves face 0 and the speed as it was; from 0.04 it brings face 1 and 0.01
    // more speed.
    const Step steps[] = {
        {0.02f, "0", 0},      {0.04f, "1", 0.01f},  {0.06f, "1", 0.01f}, {0.085f, "2", 0.01f},
        {0.115f, "3", 0.01f}, {0.145f, "3", 0.01f}, {0.2f, "3", 0.01f}, // no cap on taps
    };
    for (const Step& step : steps) {
        game->fTouchFactor = step.before;
        const float speed = game->runnerAni->speed;
        TapAndSettle();
        EXPECT_FLOAT_EQ(game->fTouchFactor, step.before + HearRun::TAP_ENERGY) << step.before;
        EXPECT_EQ(Look(), step.look) << step.before;
        EXPECT_NEAR(game->runnerAni->speed - speed, step.speedUp, 1e-5f) << step.before;
    }
}

TEST_F(HeartRun, WithoutTapsTheEnergyIsCutToTheTopThenDrainsFaceByFaceBackToWalking) {
    TapRunner();
    TapAndSettle();
    game->fCurrentDistance = -1000; // so that the finish stays away while it drains
    // Energy written by hand does not come with its face, so face 3, which the tap ladder gives at
    // this height, is switched on by hand in place of face 0.
    game->fTouchFactor = 0.2f;
    game->lstFaceObj[0]->SetActive(false);
    game->lstFaceObj[3]->SetActive(true);
    ASSERT_TRUE(play.WaitUntil([&] { return game->fTouchFactor <= HearRun::fMaxSpeed; }, 1.2f));
    EXPECT_FLOAT_EQ(game->fTouchFactor, HearRun::fMaxSpeed);
    const float speed = game->runnerAni->speed;
    EXPECT_FLOAT_EQ(game->heartAni->speed, speed);

    // Every 0.6 s a drain and a slower step.
    play.Wait(6);
    // 6 s at one drain per 0.6 s makes ten drains.
    EXPECT_NEAR(game->fTouchFactor, HearRun::fMaxSpeed - 10 * HearRun::IDLE_DRAIN, 0.0016f);
    EXPECT_NEAR(speed - game->runnerAni->speed, 10 * HearRun::fAniSpeedFactor, 0.011f);

    const std::pair<float, const char*> ladder[] = {{0.12f, "2"}, {0.09f, "1"}, {0.045f, "0"}, {0.003f, "walk"}};
    for (const auto& [below, look] : ladder) {
        ASSERT_TRUE(play.WaitUntil([&] { return game->fTouchFactor <= below; }, 40)) << below;
        // One more frame, so that the face is read after the game has acted on the new energy.
        play.Frame();
        EXPECT_EQ(Look(), look) << below;
    }
    EXPECT_EQ(game->runnerAni->speed, 1);
    EXPECT_TRUE(HeartIn("gm07_heartBeat_walk"));
}

TEST_F(HeartRun, TheFinishWaitsForTheEndOfAStretchThenStopsAtTheGoal) {
    TapRunner();
    play.Wait(0.3f);
    // Just after the end of a stretch the stripes are back on their first places.
    const auto stretchEnded = [&] { return game->lstFloor[0]->LocalPosition() == game->lstFloorFirstPos[0]; };
    ASSERT_TRUE(play.WaitUntil(stretchEnded, 5));
    // Written just after a stretch has ended, so the distance is reached early in the next one and
    // almost a whole stretch is still to come.
    game->fCurrentDistance = HearRun::fMaxRunDistance - 0.001f;
    ASSERT_TRUE(play.WaitUntil([&] { return game->fCurrentDistance >= HearRun::fMaxRunDistance; }, 1));
    play.Wait(1);
    EXPECT_FALSE(game->isEnd) << "the stretch has not ended";
    ASSERT_TRUE(play.WaitUntil([&] { return game->isEnd; }, 5));
    const int start = play.Frames();
    EXPECT_EQ(game->sceneState, SceneState::AnswerTime);

    TapRunner();
    EXPECT_EQ(game->fTouchFactor, 0);
    // Zero also covers the very first tap, which took the hand away without a sound.
    EXPECT_EQ(play.Heard("tap"), 0);
    play.Frame();
    EXPECT_TRUE(game->goalObj->IsActive());
    EXPECT_TRUE(game->walkerAni->IsInState("gm07_fin"));
    EXPECT_EQ(play.Heard("finish"), 1);

    ASSERT_TRUE(play.WaitUntil([&] { return *MyBodyHeartRunGameFramework::isGameEnd; }, 4));
    // Three seconds at 60 frames each, give or take two frames.
    EXPECT_NEAR(play.Frames() - start, 3 * 60, 2);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 3));
    EXPECT_EQ(play.Ending(), Outcome::Success);
}

TEST_F(HeartRun, AFastRunSlowsDownBeforeTheGoal) {
    TapRunner();
    TapAndSettle();
    game->fTouchFactor = 0.1f;
    game->fCurrentDistance = HearRun::fMaxRunDistance;
    ASSERT_TRUE(play.WaitUntil([&] { return game->isEnd; }, 2));
    // With energy left, the end of the run does not yet show the goal; that waits until the energy
    // has drained to zero. In the test above there was none left, and the goal stood there a frame
    // later.
    EXPECT_FALSE(game->goalObj->IsActive());
    ASSERT_TRUE(play.WaitUntil([&] { return game->goalObj->IsActive(); }, 3));
    EXPECT_LE(game->fTouchFactor, 0);
    EXPECT_EQ(Look(), "walk");
}

}
}
