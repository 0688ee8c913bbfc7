/*
 * Follows an order from the two choices through the spinning to the customer's mood. Choose makes
 * the shape and the colour through the same buttons and ok, and Finish plays what remains. The
 * other tests look at the choosing and the bar alone.
 */
#include "games/park/cottoncandy/cotton_candy_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace CottonCandy;

constexpr const char* STALL = "entry:ShapesColors_CottonCandy";

Ref<SceneObject> AwaitButtons(Play& play) {
    play.WaitUntil([] { return bool(Scenes::Find("machine screen/buttons")); });
    return play.Find("machine screen/buttons");
}

// Both stages use the buttons under one name, so they are awaited again before each choice.
void Choose(Play& play, int shape, int color) {
    for (const int button : {shape, color}) {
        play.Tap(AwaitButtons(play)->Child(button));
        play.Tap(play.Find("ok"));
    }
}

TEST(CottonCandy, EachCustomerGetsWhatWasMadeAndIsGladOnlyOfTheOrder) {
    struct Case {
        int shapeOff, colorOff;
        const char* mood;
    };
    List<int> customers;
    // Runs at least three seeds, one for each case, and then more until CUSTOMER_COUNT different
    // customers have been served.
    for (std::uint64_t seed = 1; seed <= 3 || customers.Count() < CottonCandyGame::CUSTOMER_COUNT; ++seed) {
        // Seed 1 makes a wrong shape, seed 2 a wrong colour, seed 3 just what was ordered.
        const Case made = List<Case>{{0, 0, "happy"}, {1, 0, "sad"}, {0, 1, "sad"}}[int(seed % 3)];
        Play play(STALL, {.seed = seed});
        const auto game = play.The<CottonCandyGame>();
        // The remainder keeps the index among the five buttons: an ordered 4 with an offset of 1
        // becomes 0.
        const int shape = (game->_shapeColorIndex[0] + made.shapeOff) % 5;
        const int color = (game->_shapeColorIndex[1] + made.colorOff) % 5;
        Choose(play, shape, color);
        ASSERT_EQ(play.Finish(), Outcome::Success);

        const auto customer = play.Find("hand-over/customer");
        EXPECT_EQ(customer->Get<Animator>()->StateName(), made.mood);
        const bool glad = made.shapeOff + made.colorOff == 0;
        // The bool counts as a number here: one happy clip when glad, none otherwise, and the
        // reverse for the two sad clips together.
        EXPECT_EQ(play.Heard("happy ending"), glad);
        EXPECT_EQ(play.Heard("sad ending1") + play.Heard("sad ending2"), !glad);
        const std::string candy =
            Format("{}_{}", Park::PartsOf(CottonCandyGameSoundNames::SHAPE_LOC_SOUND)[shape], color);
        // The candy in the customer's hands must be the one made, even when it is not the one
        // ordered.
        EXPECT_TRUE(customer->GetAllInChildren<SpriteRenderer>().Find(
            [&](const auto& it) { return it->sprite->name == candy; }));
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
        if (!customers.Contains(customer->Parent()->SiblingIndex()))
            customers.Add(customer->Parent()->SiblingIndex());
    }
}

TEST(CottonCandy, OkNeedsAChoiceInEachStageAndTheHintSparesTheChosenButton) {
    Play play(STALL);
    const auto buttons = AwaitButtons(play);
    for (const char* voice : {"square", "green"}) {
        play.Tap(play.Find("ok"));
        play.Tap(buttons->Child(0));
        play.Tap(buttons->Child(2));
        // A second tap on the chosen button must not say its name again.
        play.Tap(buttons->Child(2));
        EXPECT_EQ(play.Heard(voice), 1);
        const auto hinted = [&](int i) {
            return Park::AnimatorOf(buttons->Child(i)->Child(0))->IsInState("btn_scale");
        };
        // Waits the full 30 for a hint that must not come. Button 0 was tapped first, but the
        // choice moved on to 2, so 0 may be hinted again.
        EXPECT_FALSE(play.WaitUntil([&] { return hinted(2); }, 30));
        EXPECT_TRUE(hinted(0));
        play.Tap(play.Find("ok"));
    }
    play.Tap(play.Find("ok"));
    play.Tap(buttons->Child(4));
    play.Wait(5);
    EXPECT_EQ(play.Heard("dont click"), 2);
    // The tap on button 4 came after the colour was confirmed and must not change it.
    EXPECT_EQ(play.The<CottonCandyGame>()->choiceColorIndex, 2);
    EXPECT_EQ(play.The<CottonCandyGame>()->_stepObjQueue.Count(), CottonCandyGame::SPIN);
}

TEST(CottonCandy, TheBarFillsOnlyOverTheBowlAndWithinBounds) {
    Play play(STALL);
    Choose(play, 0, 0);
    const auto stick = AwaitPiece<CottonCandyTouchSystem>(play);
    const Vec3 home = stick->Position();
    play.Hold(stick, 1);
    // Holding the stick at its own place fills nothing.
    EXPECT_EQ(stick->slider->Value(), 0);

    play.Press(stick);
    play.MoveTo(play.Find("bowl"));
    // Half the time over the bowl fills half the bar; the 2 spent below it add nothing.
    play.Wait(stick->progressTime / 2);
    play.MoveTo(Aim::World({0, -2}));
    play.Wait(2);
    EXPECT_NEAR(stick->slider->Value(), 0.5f, 0.02f);
    // The aim was at y = -2, yet the stick stays above 0: its movement is bounded.
    EXPECT_GT(stick->Position().y, 0);
    play.Release();
    play.Frame();
    EXPECT_LT(Vec2::Distance(stick->Position(), home), 0.01f);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("bigger"), 3);
    EXPECT_EQ(play.Heard("whip"), 9);
    // Said once, though the stick is picked up more than once.
    EXPECT_EQ(play.Heard("progress bar"), 1);
}

}
}
