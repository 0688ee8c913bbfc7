/*
 * Checks the track run by its progress value, which ends at 1, and by the sounds heard. One test
 * lets the runner hit an obstacle and then finishes the play, the other counts the time spent
 * running.
 */
#include "games/running/track/game_run.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using Running::GameRun;

const Aim ANYWHERE = Aim::Share({0.6f, 0.4f});

TEST(TrackRunner, ABumpHaltsTheRunAndCostsItsItemButTheColoursStayInStep) {
    Play play("entry:RunningColor");
    const auto game = play.The<GameRun>();
    ASSERT_TRUE(play.WaitUntil([&] { return game->isStopped; }));
    const float reached = game->m_currentLerpValue;
    // While the run is halted a tap must neither jump nor move it on.
    play.Tap(ANYWHERE);
    play.Wait(0.8f);
    EXPECT_EQ(game->m_currentLerpValue, reached);
    EXPECT_EQ(play.Heard("boing1") + play.Heard("boing2"), 0);
    play.Wait(2);
    EXPECT_GT(game->m_currentLerpValue, reached);
    // The colour is announced although its item was lost, so the colours after it still fall on
    // the right items.
    EXPECT_EQ(play.Heard("red"), 1);
    EXPECT_EQ(play.Heard("item"), 0);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("fall"), 1);
    EXPECT_EQ(play.Heard("item"), 6);
    EXPECT_EQ(play.Heard("pink"), 1);
    EXPECT_EQ(game->m_itemEffect->name, "pink");
    EXPECT_EQ(play.Heard("ending"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(TrackRunner, ATapInMidAirIsIgnoredAndTheTrackTakesItsPlayTime) {
    Play play("entry:RunningDino", {.width = 1024, .height = 768});
    const auto game = play.The<GameRun>();
    ASSERT_TRUE(play.WaitUntil([&] { return game->m_currentLerpValue > 0; }));
    play.Tap(ANYWHERE);
    play.Tap(ANYWHERE);
    EXPECT_EQ(play.Heard("boing1") + play.Heard("boing2"), 1);

    int running = 0;
    // The comma first counts the frame if the run is not halted and then tests for the goal, so
    // halts are left out of the 30 seconds.
    ASSERT_TRUE(play.WaitUntil([&] { return running += !game->isStopped, game->m_currentLerpValue >= 1; }));
    EXPECT_NEAR(running * Time::FRAME_SECONDS, 30, 0.4);
    for (const auto& strip : game->LerpCanvas->Owner()->Children())
        EXPECT_NEAR(strip->Get<UiRect>()->ScreenRect().x + strip->Get<UiRect>()->ScreenRect().width, 1024, 1);
}

}
}
