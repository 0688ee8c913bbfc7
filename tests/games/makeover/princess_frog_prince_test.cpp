/*
 * Plays the frog prince game with a finger that is held, put down too early or lifted, and checks
 * the prince's shape and the ending that follows. Garden tells which scene shows by indexing
 * gameStep with the constants below. The tests follow the turns through success, which counts the
 * good ones, and isEnd, which holds while the princess looks.
 */
#include "games/makeover/princess/princess_frog_prince_game.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace FrogPrince;

constexpr const char* FROG = "entry:Princess_FrogPrince";
constexpr int TUTORIAL = 1, GAME = 2, HAPPY_END = 3, SAD_END = 4;

struct Garden {
    Play& play;
    Ref<PrincessFrogPrinceGame> game = play.The<PrincessFrogPrinceGame>();

    bool Showing(int scene) const { return game->gameStep[scene]->IsActive(); }
    void WaitFor(int scene) const {
        if (!play.WaitUntil([&] { return Showing(scene); }, 30))
            throw Error(Format("scene {} never came", scene));
    }
    bool FrogShown() const { return game->gameStep[GAME]->Find("prince/frog")->IsActive(); }
    /// Until the princess has looked back that many times in all.
    void WaitForTurns(int turns) const {
        // Asking for isEnd too makes the wait end while she is still looking, which the test of
        // the lifted finger needs.
        play.WaitUntil([&] { return game->success >= turns && game->isEnd; }, 20);
    }
};

TEST(PrincessFrogPrince, AFingerHeldFromTheStartHidesThePrinceAtEveryTurn) {
    Play play(FROG);
    const Garden garden{play};
    garden.WaitFor(GAME);
    play.Press(garden.game->touch);
    // He is a frog at once, during the whistles too.
    play.Wait(0.5f);
    EXPECT_TRUE(garden.FrogShown());
    play.WaitUntil([&] { return garden.Showing(HAPPY_END); }, 40);
    // The finger was down at all three turns, so each one counted.
    EXPECT_EQ(garden.game->success, 3);
    EXPECT_EQ(Store::GetInt(PrincessFrogPrinceGame::TUTORIAL_KEY), 1);
    play.Release();
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(PrincessFrogPrince, AFingerPutDownBeforeTheGameDoesNotCount) {
    Play play(FROG);
    const Garden garden{play};
    garden.WaitFor(TUTORIAL);
    play.Press(garden.game->touch);
    // The finger is still down when the game scene comes, but only a press made in that scene
    // turns him into a frog.
    garden.WaitFor(GAME);
    EXPECT_FALSE(garden.game->isfrog);
    play.WaitUntil([&] { return garden.Showing(SAD_END); }, 30);
    EXPECT_EQ(garden.game->success, 0);
    EXPECT_EQ(play.Heard("sad ending"), 1);
    play.Release();
    // She is still thanked for playing.
    EXPECT_EQ(play.Finish(), Outcome::Success);
}

TEST(PrincessFrogPrince, ALiftedFingerTurnsHimBackOnlyWhenSheLooksAwayAndTwoGoodTurnsAreEnough) {
    Play play(FROG);
    const Garden garden{play};
    garden.WaitFor(GAME);
    play.Press(garden.game->touch);
    garden.WaitForTurns(2);
    // Lifted during her second look: he must stay a frog until isEnd falls, and change back only
    // then.
    play.Release();
    play.Wait(0.5f);
    EXPECT_TRUE(garden.game->isfrog);
    EXPECT_TRUE(garden.FrogShown());
    play.WaitUntil([&] { return !garden.game->isEnd; }, 3);
    // One more frame lets the change show after isEnd has fallen.
    play.Frame();
    EXPECT_FALSE(garden.game->isfrog);
    EXPECT_FALSE(garden.FrogShown());
    play.WaitUntil([&] { return garden.Showing(HAPPY_END); }, 10);
    // The third turn finds him as a prince and adds nothing, yet two are enough for the happy
    // ending.
    EXPECT_EQ(garden.game->success, 2);
}

TEST(PrincessFrogPrince, TheTutorialStopsAfterItsFifthShowing) {
    Play play(FROG);
    // Stored before any waiting, so that the game finds the full count when it comes to the
    // tutorial.
    Store::SetInt(PrincessFrogPrinceGame::TUTORIAL_KEY, 5);
    const Garden garden{play};
    bool tutorial = false;
    // The part before the comma remembers whether the tutorial was seen at any poll; the part
    // after it decides when the wait ends.
    play.WaitUntil([&] { return (tutorial = tutorial || garden.Showing(TUTORIAL)), garden.Showing(GAME); }, 30);
    EXPECT_FALSE(tutorial);
    // A tutorial that is left out does not raise the count.
    EXPECT_EQ(Store::GetInt(PrincessFrogPrinceGame::TUTORIAL_KEY), 5);
    // A finger in the first moment of the game scene finds its prince, though no tutorial gave one.
    play.Press(garden.game->touch);
    play.Wait(0.3f);
    EXPECT_TRUE(garden.FrogShown());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
