/*
 * Checks the cupcake step by step: pouring the two cups, tapping the oven, piping the cream, and
 * what the ending leaves behind. CupcakeHands brings the game to the step under test, and the
 * tests then make the early, surplus or misplaced touches that its own moves avoid. Waits on the
 * game's flags stand between gestures, because a touch made while touches are banned is not
 * counted.
 */
#include "tests/games/dessert/cupcake_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dessert;

// A reference to the game's own static record, so a test reads what the game has written there.
DessertRecord& Record() {
    return DessertGameCakeAndJuiceData::Data;
}

TEST(Cupcake, TheLeftCupWaitsForTheRightAndTheCheckForTheLeft) {
    Play play("host:DESSERT/CUPCAKE/DEFAULT");
    CupcakeHands hands(play);
    hands.PlayUntilStep(0);
    const auto game = hands.Game();
    // The left cup is tapped too early on purpose: it must neither ban touches nor make the
    // pouring sound.
    play.Tap(play.Find("cup_L"));
    play.Wait(0.5f);
    EXPECT_FALSE(game->IsTouchBen);
    EXPECT_EQ(play.Heard("22pouring"), 0);

    play.Tap(play.Find("cup_R"));
    // completedPour turns true after the right cup, but the left one can be tapped only once the
    // ban is lifted too.
    EXPECT_TRUE(play.WaitUntil([&] { return game->completedPour && !game->IsTouchBen; }, 4));
    EXPECT_FALSE(hands.CheckShown());
    play.Tap(play.Find("cup_L"));
    EXPECT_TRUE(play.WaitUntil([&] { return hands.CheckShown(); }, 4));
    EXPECT_EQ(play.Heard("22pouring"), 2);
    EXPECT_EQ(game->objController->cupPaste_L->sprite->name, "batter_vanilla") << "no order is the plain paste";
}

TEST(Cupcake, TheOvenTakesTenTapsAfterItsFirstSecondsAndRisesOnEveryOther) {
    Play play("host:DESSERT/CUPCAKE/DEFAULT");
    CupcakeHands hands(play);
    // PlayUntilStep(1) would also wait for the touch ban to end. This loop stops as soon as the
    // step is reached, so that the next tap can fall within the ban.
    while (hands.Game()->game_step < 1)
        hands.NextMove();
    const auto game = hands.Game();
    ASSERT_TRUE(play.WaitUntil([&] { return !game->IsSetNext; }));
    play.Tap(game->stepTouchReciever);
    EXPECT_EQ(game->mixSequence, 0) << "the oven has just opened";
    ASSERT_TRUE(play.WaitUntil([&] { return !game->IsTouchBen; }, 4));

    const auto controller = game->objController;
    EXPECT_FLOAT_EQ(controller->listOvenPaste_L[2]->LocalPosition().y, 0.625f);
    // Twelve taps, two more than the oven takes. mixSequence stops at 10, and sequence follows at
    // half of it, rounded down: tap 7 gives 3, taps 10 to 12 give 5.
    for (int tap = 1; tap <= 12; ++tap) {
        play.Tap(game->stepTouchReciever);
        play.Wait(0.1f);
        EXPECT_EQ(game->mixSequence, Math::Min(tap, 10));
        EXPECT_EQ(controller->sequence, Math::Min(tap, 10) / 2);
    }
    EXPECT_EQ(play.Heard("fluffy"), 4);
    EXPECT_EQ(play.Heard("09.cupcake_dough is getting fluffy"), 1);
    EXPECT_EQ(play.Heard("baked completed"), 1);
    // The picture shown has the index of the final sequence, 5, and the one before it must be
    // hidden.
    EXPECT_TRUE(controller->listOvenPaste_R[5]->IsActive());
    EXPECT_FALSE(controller->listOvenPaste_R[4]->IsActive());
    EXPECT_FLOAT_EQ(controller->ovenHeat_Full->color.a, 0.8f);
    EXPECT_TRUE(hands.CheckShown());
}

TEST(Cupcake, AToolOffItsPathGoesBackAndACreamButtonStartsThePipingAgain) {
    Play play("host:DESSERT/CUPCAKE/DEFAULT");
    CupcakeHands hands(play);
    hands.PlayUntilStep(2);
    const auto game = hands.Game();
    const auto controller = game->objController;
    // Tool() is empty until a tool can be touched, so it is waited for before it is used.
    ASSERT_TRUE(play.WaitUntil([&] { return bool(hands.Tool()); }));

    const auto tool = hands.Tool();
    const Vec3 start = tool->Position();
    // The second argument replaces the end of the path: the tool is dragged 3 units up and let go
    // there, which must not count as piped.
    hands.Pipe(tool, tool->Position() + Vec3(0.3f, 3, 0));
    play.Wait(0.2f);
    EXPECT_EQ(tool->Position(), start);
    EXPECT_FALSE(tool->isTracingEnd);

    hands.Pipe(tool);
    play.Wait(0.8f);
    // One finished layer shows its own cream and brings up the next layer.
    EXPECT_TRUE(controller->listCream[1]->IsActive());
    EXPECT_TRUE(controller->listCream[0]->Child(2)->Get<SpriteRenderer>()->IsEnabled());

    // A cream button, half way: the check goes, the piping starts again, and a fresh tool waits at the first place.
    play.Tap(play.Find("cream_strawberry"));
    play.Wait(0.3f);
    EXPECT_FALSE(hands.CheckShown());
    EXPECT_FALSE(controller->listCream[1]->IsActive());
    ASSERT_TRUE(play.WaitUntil([&] { return bool(hands.Tool()); }, 2));
    EXPECT_EQ(hands.Tool()->tracingIndex, 1);
    EXPECT_EQ(hands.Tool()->normal->name, "bag_strawberry");
    for (int layer = 0; layer < 3; ++layer) {
        // The tool is looked up afresh for each layer, as every layer is piped with another one.
        ASSERT_TRUE(play.WaitUntil([&] { return bool(hands.Tool()); }, 3)) << layer;
        hands.Pipe(hands.Tool());
        play.Wait(0.8f);
    }
    EXPECT_TRUE(hands.CheckShown());
    EXPECT_EQ(controller->listCream[2]->Child(2)->Get<SpriteRenderer>()->sprite->name, "cream_strawberry_2");

    // Two creams in the same frame, one under each hand: each place keeps one tool, the second cream's, and no tool
    // is left behind on a layer already piped.
    const Vec2 blue = Aim(play.Find("cream_blueberry")).Place(), choco = Aim(play.Find("cream_choco")).Place();
    InputFeed::FingerDown(200, blue);
    InputFeed::FingerDown(201, choco);
    play.Frame();
    InputFeed::FingerUp(200, blue);
    InputFeed::FingerUp(201, choco);
    play.Wait(0.3f);
    for (const auto& place : controller->listToolPos)
        EXPECT_EQ(place->ChildCount(), 1) << place->name;
    for (int layer = 0; layer < 3; ++layer) {
        ASSERT_TRUE(play.WaitUntil([&] { return bool(hands.Tool()); }, 3)) << layer;
        // A tool left on a layer already piped would show here by its index: the rounds must meet
        // 1, 2 and 3 in turn.
        EXPECT_EQ(hands.Tool()->tracingIndex, layer + 1);
        hands.Pipe(hands.Tool());
        play.Wait(0.8f);
    }
    EXPECT_TRUE(hands.CheckShown());
    EXPECT_EQ(controller->listCream[2]->Child(2)->Get<SpriteRenderer>()->sprite->name, "cream_choco_2");
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Cupcake, TheEndingRingsItsStarsAndSavesTheBaskets) {
    Play play("entry:Dessert_CupCake");
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("last star"), 1);
    EXPECT_EQ(play.Heard("star"), 2);
    // The fallback of -1 cannot be mistaken for the 2 that is expected.
    EXPECT_EQ(Store::GetInt(PlayerPrefsKey::BASKET_CNT, -1), 2);
    EXPECT_EQ(Record().game_cnt, 1);
    EXPECT_FALSE(Record().game_selected_Deco.empty());
    const auto result = Scenes::Find("ResultObj");
    // Ends the test here if the object is absent, since the next line reads its position.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Position(), Vec3(5.25f, -0.72f, 0));
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
