/*
 * Checks how the colour buttons set and clear the colour of sky and rockets, then leaves the game
 * alone to watch its hint and its own launches.
 */
#include "games/park/firework/firework_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Firework;

constexpr const char* FIREWORKS = "entry:ShapesColors_Firework";

TEST(Fireworks, AColourButtonLetsGoAtItsSecondPressAndAShapeButtonDoesNot) {
    Play play(FIREWORKS);
    const auto game = play.The<FireworkGame>();
    const Color night = game->nowBgColor;
    // Taps the sky and reads the colour from the newest child of the game, which is the rocket
    // just launched.
    const auto launched = [&] {
        play.Tap(Aim::World({3, 1}));
        return game->Owner()->Children().Last()->Child(0)->Get<ParticleEmitter>()->startColor;
    };
    const Color plain = launched();
    play.Tap(game->ShapeBtnParent->Child(0));
    EXPECT_EQ(play.Heard("button2"), 0);

    play.Tap(game->ColorBtnParent->Child(0));
    play.Wait(0.2f);
    // Pressed only 0.2 after the first colour, so the second must win over a change just begun.
    play.Tap(game->ColorBtnParent->Child(3));
    play.Wait(1);
    const Color green = launched();
    EXPECT_GT(green.g, 2 * std::max(green.r, green.b));
    EXPECT_GT(game->nowBgColor.g, 2 * game->nowBgColor.r);

    play.Tap(game->ColorBtnParent->Child(3));
    play.Wait(1);
    // Pressing the chosen colour again lets it go: rockets are plain and the sky returns to night.
    EXPECT_EQ(launched(), plain);
    EXPECT_NEAR(game->nowBgColor.b, night.b, 0.02f);
    // Three colour presses gave three "button2", but the one that let go did not say the name.
    EXPECT_EQ(play.Heard("green"), 1);
    EXPECT_EQ(play.Heard("button2"), 3);
    EXPECT_EQ(play.Heard("touch middle"), 3);
}

TEST(Fireworks, LeftAloneItHintsLaunchesAndClearsUpForEver) {
    Play play(FIREWORKS);
    const auto game = play.The<FireworkGame>();
    EXPECT_TRUE(play.WaitUntil([&] { return game->tutorialObj->IsActive(); }, 1.5f));
    // Even a tap in the corner puts the hint off: hidden after 6.8, back by 7.2.
    play.Tap(Aim::Share({0.02f, 0.98f}));
    play.Wait(6.8f);
    EXPECT_FALSE(game->tutorialObj->IsActive());
    play.Wait(0.4f);
    EXPECT_TRUE(game->tutorialObj->IsActive());

    int launches = 0;
    play.Wait(60);
    for (int i = 1; i <= FireworkGame::LAUNCH_SOUND_COUNT; ++i)
        launches += play.Heard(Format("firework{}", i));
    // The waits add up to 67.2, and the first hint took a little more, hence about 68.
    EXPECT_NEAR(launches, 68 / game->fireworkSpeed, 2);
    EXPECT_LE(play.All<FireworkDestroy>().Count(), 1);
    EXPECT_EQ(game->pushedShapeBtn->StateName(), "click_on");
    EXPECT_FALSE(play.Ended());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
