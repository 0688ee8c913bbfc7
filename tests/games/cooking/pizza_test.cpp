/*
 * Drives the real pizza game through PizzaHands, finger by finger where the order of touches
 * matters, and checks the state it leaves behind. Each test starts a fresh Play and brings the
 * game to the step it is about, mostly with PlayUntil, which tests its condition before each move
 * and so stops with that step still unplayed. The later steps are reached only by playing the
 * earlier ones.
 */
#include "tests/games/cooking/pizza_hands.h"
#include "tests/games/cooking/shared_kitchen_ending.h"

#include "games/cooking/shared/paint_custom.h"

#include <gtest/gtest.h>

namespace Quorbel::Testing {
namespace {

using namespace Cooking;
using Fire = PizzaHands::Fire;

constexpr const char* PIZZA = "host:PIZZA/PIZZA/DEFAULT";

TEST(Pizza, TheFlameAndTheLastSauceChooseTheEnding) {
    struct Case {
        Fire fire;
        std::vector<int> sauces;
        int result;
        FireState band;
    };
    // With a good flame the last sauce painted decides: {1, 5} ends as 5, and 8 paints nothing, so
    // it ends as no sauce. A weak or a strong flame overrides the sauce, so 0 ends raw and 2 ends
    // burnt.
    const Case cases[] = {{Fire::Good, {3}, 3, FireState::medium},
                          {Fire::Good, {1, 5}, 5, FireState::medium},
                          {Fire::Good, {8}, PizzaGameManager::RESULT_NO_SAUCE, FireState::medium},
                          {Fire::Weak, {0}, PizzaGameManager::RESULT_RAW, FireState::curious},
                          {Fire::Strong, {2}, PizzaGameManager::RESULT_BURNT, FireState::big}};
    for (const Case& test : cases) {
        Play play(PIZZA);
        PizzaHands hands(play, test.fire);
        hands.sauces = test.sauces;
        hands.shape = 1;
        const auto game = KitchenHands::PlayToTheEnd(play, hands, test.band);
        EXPECT_EQ(game->m_choiceSource, test.result) << int(test.fire);
        EXPECT_EQ(bool(game->PanObj->FindDeep("burnt(Clone)")), test.band == FireState::big);
    }
}

TEST(Pizza, TheFourthIngredientBringsTheCheckButtonAndTheConfirmWaitsForASpecial) {
    Play play(PIZZA);
    PizzaHands hands(play);
    const auto game = hands.Game();
    const auto first = play.FirstTouchable<PastaResource>();
    // A contact that ends before any drag has begun belongs to no ingredient.
    first->Get<Physics2DEventSender>()->onTriggerExit2D.Invoke(play.Find("Bowl")->Get<Collider2D>());
    EXPECT_TRUE(play.Errors().empty());
    EXPECT_FALSE(game->bowlBools.Contains(true));
    // A drop beside the bowl counts for nothing and puts the ingredient back.
    const Vec3 rest = first->Owner()->LocalPosition();
    play.Drag(first, Aim::Share({0.9f, 0.9f}));
    play.Wait(0.3f);
    EXPECT_EQ(game->resourcesCount, 0);
    EXPECT_EQ(first->Owner()->LocalPosition(), rest);
    // While the check is hidden, each NextMove at this step drags one ingredient, so the moves and
    // the count go up together. The loop ends at four, as a fifth move would tap the check.
    for (int dropped = 1; dropped <= 4; ++dropped) {
        hands.NextMove();
        EXPECT_EQ(game->resourcesCount, dropped);
        EXPECT_EQ(game->CheckBtn->IsActive(), dropped == 4) << dropped;
    }
    EXPECT_FALSE(play.CanTouch(first)) << "in the bowl, it stays there";
    play.Tap(game->CheckBtn);
    play.Wait(0.5f);
    const Ref<SceneObject> confirm = play.Find("ok_btn");
    // No special is ticked yet, so there is nothing to confirm; the popup could only be skipped.
    EXPECT_FALSE(confirm->Get<Button>()->interactable);
    play.Tap(play.Find("special_0"));
    play.Tap(play.Find("special_1"));
    EXPECT_TRUE(confirm->Get<Button>()->interactable);
    play.Tap(confirm);
    play.Wait(0.3f);
    // The two ticked specials are joined in one string, each with its own underscore.
    EXPECT_EQ(game->MixState, "_Choco_Twinkle");
    EXPECT_TRUE(game->toolObj->IsActive());
}

TEST(Pizza, AnIngredientHeldPastTheCheckGoesBackWithoutBringingTheCheckAgain) {
    Play play(PIZZA);
    PizzaHands hands(play);
    const auto game = hands.Game();
    for (int dropped = 1; dropped <= 4; ++dropped)
        hands.NextMove();
    // Four are in the bowl and no longer active, so this finds a fifth that can still be dragged.
    const auto last = play.FirstTouchable<PastaResource>(
        [](const auto& candidate) { return candidate->ThisTouchReciever->isActive; });
    ASSERT_TRUE(last);
    // One hand holds the fifth over the bowl while the other presses the check.
    play.Press(last, 0);
    play.MoveTo(play.Find("Bowl"), 0.3f, 0);
    play.Press(game->CheckBtn, 1);
    play.Release(1);
    play.Wait(0.3f);
    // The ingredient is let go over the bowl only after the check has opened the popup, so this
    // drop must neither be counted nor show the check again.
    play.Release(0);
    play.Wait(0.3f);
    EXPECT_TRUE(game->ResourcePopup->IsActive());
    EXPECT_FALSE(game->CheckBtn->IsActive()) << "it would leave the mixing before it began";
    EXPECT_EQ(game->resourcesCount, 4);
    play.Tap(play.Find("exit_btn"));
    play.Wait(0.3f);
    EXPECT_EQ(game->nowStep, PastaStep::Mix);
    EXPECT_TRUE(game->toolObj->IsActive());
    EXPECT_TRUE(play.Errors().empty()) << play.Errors().front();
}

TEST(Pizza, EverySecondRollGrowsOrChangesTheDoughAndThePinKeepsToItsTrack) {
    Play play(PIZZA);
    PizzaHands hands(play);
    hands.shape = 2;
    const auto game = hands.Game();
    hands.PlayUntil([&] { return game->Stick->IsActive(); });
    const Ref<SceneObject> stick = game->Stick;
    // Both targets lie near the screen's edges, beyond the pin's track, so the pin's own limits
    // decide where it stops: 300 at the top and -200 at the bottom.
    const Aim below = Aim::Share({0.5f, 0.02f}), above = Aim::Share({0.5f, 0.98f});
    play.Press(stick);
    play.MoveTo(above, 0.2f);
    EXPECT_FLOAT_EQ(stick->LocalPosition().y, 300);
    // Each pass over the dough is one contact.
    struct Step {
        int contacts, picture;
    };
    // The picture is the contacts divided by 4 in whole numbers, held at 4: 3 contacts give 0, 15
    // give 3, 16 give 4 and 20 still give 4.
    const Step steps[] = {{1, 0}, {3, 0}, {4, 1}, {8, 2}, {15, 3}, {16, 4}, {20, 4}};
    int contacts = 0;
    for (const Step& step : steps) {
        while (contacts < step.contacts) {
            // The pin starts above the dough, so odd contacts go down and even ones go up; every
            // move crosses the dough once.
            play.MoveTo(++contacts % 2 ? below : above, 0.25f);
            if (contacts % 2)
                EXPECT_FLOAT_EQ(stick->LocalPosition().y, -200) << "below the track it jumps a little up";
        }
        EXPECT_EQ(game->curActivateDough, step.picture) << step.contacts;
    }
    play.Release();
    // After 20 contacts the rolling is over: the pin is put away, the slider is full and the check
    // takes its place.
    EXPECT_TRUE(game->CheckBtn->IsActive());
    EXPECT_FALSE(stick->IsActive());
    EXPECT_FLOAT_EQ(game->CommonSlider->Value(), 1);
    const Ref<SceneObject> last = game->DoughParent->Child(4);
    EXPECT_TRUE(last->IsActive());
    EXPECT_FALSE(game->DoughParent->Child(3)->IsActive());
}

/// Plays until the pizza is in the oven and its gauge runs, where the child looks after the flame.
Ref<PizzaGameManager> PlayToTheOven(PizzaHands& hands) {
    // The hands tap the fire only while the gauge runs, the same sign that ends this loop, so the
    // flame is handed over with no tap made yet.
    hands.PlayUntil([&] {
        const auto game = hands.Game();
        return game->nowStep == PastaStep::Fry && game->ovenGaugeAnimator->IsEnabled();
    });
    return hands.Game();
}

TEST(Pizza, TapsRaiseTheFlameBandByBandAndTheGoodBandHoldsItsFloor) {
    Play play(PIZZA);
    PizzaHands hands(play);
    const auto game = PlayToTheOven(hands);
    const Ref<SceneObject> button = play.Find("fire_button");
    // The band expected after each of six quick taps: the second and third both stay in small, the
    // fourth and fifth both in medium.
    const FireState bands[] = {FireState::curious, FireState::small,  FireState::small,
                               FireState::medium,  FireState::medium, FireState::big};
    for (const FireState band : bands) {
        play.Tap(button);
        EXPECT_EQ(game->curFireSate, band) << game->FirePower;
    }
    EXPECT_FLOAT_EQ(game->FirePower, 12);
    // A seventh tap must not push the power beyond 12, its top.
    play.Tap(button);
    EXPECT_LE(game->FirePower, 12);
    // The floor belongs to the good band and stays at 8 even while the flame is in the big one,
    // which is why the cooling below stops there.
    EXPECT_EQ(game->MimPower, 8);
    // Left alone, it cools to the good band and no further.
    play.Wait(4);
    EXPECT_EQ(game->curFireSate, FireState::medium);
    EXPECT_FLOAT_EQ(game->FirePower, 8);
}

TEST(Pizza, WithoutItsGaugeAnimatorTheOvenCooksByTheGaugeFoundByName) {
    Play play(PIZZA);
    PizzaHands hands(play);
    const auto game = PlayToTheOven(hands);
    // The running routine is stopped before the animator is taken away, so only the one started
    // below meets the null.
    game->m_fryCor.Stop();
    game->ovenGaugeAnimator = nullptr;
    game->m_fryCor = game->StartRoutine(game->FryUpdate());
    // Nothing waits between the start and this check, so the message must come from the routine's
    // first run.
    EXPECT_TRUE(play.Logged().Has("ovenGaugeAnimator is null in FryUpdate, falling back to Find()."));
    EXPECT_TRUE(play.WaitUntil([&] { return game->m_fireDone; }));
    EXPECT_GT(play.Find("oven_gauge")->Get<Animator>()->NormalizedTime(0), 0.6f);
}

TEST(Pizza, ThePaintingHandRestsFromEachStrokesFirstPointAndComesBackWhenTheChildIsStill) {
    Play play(PIZZA);
    PizzaHands hands(play);
    hands.sauces = {};
    hands.PlayUntil([&] { return hands.Game()->nowStep == PastaStep::Source; });
    const Ref<PizzaPastaTutorial> hint = play.The<PizzaPastaTutorial>();
    const Ref<SceneObject> hand = hint->CustomTutoCanvas;
    ASSERT_TRUE(hand);
    for (int stroke = 0; stroke < 2; ++stroke) {
        // The first turn waits for the hand to appear at all; the second proves that it returned
        // after the pause of the first.
        ASSERT_TRUE(play.WaitUntil([&] { return hand->IsActive(); }, 12)) << stroke;
        // The strokes run at heights 100 and -50.
        play.Press(Aim::Pixel(hands.PizzaPoint({-200, 100 - 150 * float(stroke)})));
        EXPECT_FALSE(hand->IsActive()) << "the stroke's first point stops it, " << stroke;
        play.MoveTo(Aim::Pixel(hands.PizzaPoint({200, 100 - 150 * float(stroke)})), 0.6f);
        EXPECT_FALSE(hand->IsActive()) << stroke;
        play.Release();
        EXPECT_EQ(hint->m_tutoState, PizzaTutorialState::Source) << "it is only paused";
        // Half a second short of the idle time the hand must still be hidden; the next turn's wait
        // covers its return.
        play.Wait(KitchenHint::IDLE - 0.5f);
        EXPECT_FALSE(hand->IsActive()) << stroke;
    }
    // One entry for each stroke, not for each point; no sauce was tapped in this test.
    EXPECT_EQ(play.The<PaintCustom>()->LastUseColorIndex.size(), 2u);
    EXPECT_TRUE(play.Errors().empty());
}

TEST(Pizza, UndoneSauceAndToppingsComeBackUntilSomethingNewIsAdded) {
    Play play(PIZZA);
    PizzaHands hands(play);
    hands.sauces = {};
    hands.PlayUntil([&] { return hands.Game()->nowStep == PastaStep::Source; });
    const auto game = hands.Game();
    const Ref<PaintCustom> custom = play.The<PaintCustom>();
    play.Tap(play.Find("sauce_4"));
    hands.Paint(1);
    play.Tap(play.Find("sauce_6"));
    hands.Paint(2);
    // Entries are kept by stroke, not by sauce: one stroke of 4 and two of 6 leave 4, 6, 6.
    EXPECT_EQ(custom->LastUseColorIndex.size(), 3u);
    play.Tap(play.Find("undo"));
    play.Tap(play.Find("undo"));
    // Two undos take off both strokes of 6 and uncover the 4; one redo then brings a 6 back to the
    // top.
    EXPECT_EQ(custom->LastUseColorIndex.top(), 4);
    play.Tap(play.Find("redo"));
    EXPECT_EQ(custom->LastUseColorIndex.top(), 6);
    // Sauce 6 is still chosen. The new stroke must drop the one that could still be redone, both
    // in the colour stack and in the paint manager.
    hands.Paint(1);
    EXPECT_TRUE(custom->undoStack.empty());
    EXPECT_FALSE(game->paintManager->CanRedo());

    play.Tap(game->CheckBtn);
    play.Wait(0.5f);
    const Ref<SceneObject> toppings = Scenes::Find("Toppings");
    // The same drags that painted sauce a step earlier now have no topping to place.
    hands.Paint(1);
    EXPECT_EQ(toppings->ChildCount(), 0) << "nothing is placed before a topping is chosen";
    play.Tap(play.Find("topping_2"));
    // Three taps in a row across the middle, at -150, 0 and 150. Two undos leave one topping and a
    // redo makes two, with one still waiting to be redone.
    for (int place = 0; place < 3; ++place)
        play.Tap(Aim::Pixel(hands.PizzaPoint({-150 + 150 * float(place), 0})));
    EXPECT_EQ(toppings->ChildCount(), 3);
    play.Tap(play.Find("undo"));
    play.Tap(play.Find("undo"));
    EXPECT_EQ(toppings->ChildCount(), 1);
    play.Tap(play.Find("redo"));
    EXPECT_EQ(toppings->ChildCount(), 2);
    play.Tap(Aim::Pixel(hands.PizzaPoint({0, 150})));
    // The topping placed just before has emptied the redo, so this tap changes nothing and the
    // count stays at 3.
    play.Tap(play.Find("redo"));
    EXPECT_EQ(toppings->ChildCount(), 3) << "a new topping drops what could be redone";
    EXPECT_EQ(Scenes::Find("UndoGroup")->ChildCount(), 0);
    EXPECT_TRUE(play.Errors().empty());
}

}
}
