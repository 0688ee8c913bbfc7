/*
 * Plays the pizza run from its Go button and reads the result from the controller's texts and from
 * the sounds heard. One test runs the game twice on a shared data folder, the other times jumps
 * and a collision. Go has to come first, as it waits for the start canvas before it taps.
 */
#include "games/running/pizza/street.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace PizzaRunning;

constexpr const char* ENTRY = "entry:Pizza_Running";

Ref<PizzaRunningController> Go(Play& play) {
    const auto run = play.The<PizzaRunningController>();
    play.WaitUntil([&] { return run->canvasGo->IsActive(); });
    play.Tap(play.Find("Go"));
    return run;
}

TEST(PizzaRun, TheBestScoreOutlivesARestartAndAnEqualRunIsNoRecord) {
    const TempDir folder;
    std::string best = "0";
    for (const bool first : {true, false}) {
        // The second pass starts a new play on the same folder, so the best score can reach it
        // only through what the first pass stored.
        Play play(ENTRY, {.dataDir = folder.Path()});
        const auto run = Go(play);
        EXPECT_EQ(run->maxScore->text, best);
        ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }));
        if (first)
            best = run->curScore->text;

        EXPECT_EQ(play.Heard("remove_heart"), 3);
        EXPECT_EQ(play.Heard("hit_highscore"), first);
        EXPECT_EQ(play.Heard("ending_happy"), first);
        EXPECT_EQ(play.Heard("ending_sad"), !first);
        EXPECT_EQ(run->curScore_GameEnd->text, best);
        EXPECT_EQ(run->maxScore_GameEnd->text, best);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(PizzaRun, AJumpHasAPauseAfterItAndAHitHaltsTheStreetButNotTheSpeedUp) {
    Play play(ENTRY);
    const auto run = Go(play);
    const auto street = play.The<GameBGController>();
    // The second tap comes 0.85 s after the first and still jumps. The third comes 0.2 s after the
    // second and stays silent, so three taps give two sounds.
    for (const float wait : {0.85f, 0.2f, 0.0f}) {
        play.Tap(Aim::Share({0.5f, 0.5f}));
        play.Wait(wait);
    }
    EXPECT_EQ(play.Heard("jump1"), 1);
    EXPECT_EQ(play.Heard("jump2"), 1);

    ASSERT_TRUE(play.WaitUntil([&] { return run->gameStop; }));
    const float place = street->Position().x, speed = street->moveSpeed;
    // The street stands still for at least 1.7 s while its speed value keeps growing, and it moves
    // left again before 2.2 s have passed.
    play.Wait(1.7f);
    EXPECT_EQ(street->Position().x, place);
    EXPECT_GT(street->moveSpeed, speed + 0.5f);
    play.Wait(0.5f);
    EXPECT_LT(street->Position().x, place);
    EXPECT_EQ(run->curObstacleState, 1);
}

}
}
