/*
 * Drives the real pasta game through PastaHands or single taps and checks the state it leaves
 * behind. Each test starts a fresh Play, and many let PlayUntil carry the game to the step in
 * question: its condition is tested before each move, so the hands stop there with that step still
 * unplayed. From then on the test makes the moves itself. One test plays no moves and measures the
 * pictures instead.
 */
#include "tests/games/cooking/pasta_hands.h"
#include "tests/games/cooking/shared_kitchen_ending.h"

#include <gtest/gtest.h>

namespace Quorbel::Testing {
namespace {

using namespace Cooking;
using Fire = PastaHands::Fire;

constexpr const char* PASTA = "host:PIZZA/PASTA/DEFAULT";

TEST(Pasta, TheFlameAndTheSauceChooseTheEnding) {
    struct Case {
        Fire fire;
        int sauce;
        int result;
        FireState band;
    };
    // In the medium band the result is the sauce's own number, with 6 for no sauce. A weak or a
    // strong flame overrides the sauce: sauce 2 ends as 7 and sauce 1 as 8.
    const Case cases[] = {{Fire::Good, 4, 4, FireState::medium},
                          {Fire::Good, 6, 6, FireState::medium},
                          {Fire::Weak, 2, 7, FireState::curious},
                          {Fire::Strong, 1, 8, FireState::big}};
    for (const Case& test : cases) {
        Play play(PASTA);
        PastaHands hands(play, test.fire);
        hands.sauce = test.sauce;
        const auto game = KitchenHands::PlayToTheEnd(play, hands, test.band);
        EXPECT_EQ(game->m_choiceSource, test.result) << int(test.fire);
        EXPECT_EQ(game->PanObj->Child(0)->Child(0)->IsActiveSelf(), test.band == FireState::big);
    }
}

/// How much of a sprite's rectangle is drawn, and how much of its outermost ring of pixels.
struct Coverage {
    // Both are shares from 0 to 1.
    float inside = 0, edge = 0;
};

// Walks the sprite's rectangle within its texture, so the rectangle's corner is added to each
// coordinate. The rectangle must not be empty, since its area and its ring are the divisors.
Coverage CoverageOf(const Ref<Sprite>& sprite) {
    const Bitmap& pixels = sprite->texture->Pixels();
    const int left = int(sprite->rect.x), bottom = int(sprite->rect.y);
    const int width = int(sprite->rect.width), height = int(sprite->rect.height);
    int drawn = 0, edge = 0, edgeDrawn = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Alpha of 16 or less counts as not drawn, so a faint fringe at the border does not
            // fail the edge checks.
            const bool shown = pixels.At(left + x, bottom + y).a > 16;
            drawn += shown;
            // One test with `or` counts a corner once: a 4 by 3 rectangle has 10 ring pixels, not
            // 14.
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) {
                ++edge;
                edgeDrawn += shown;
            }
        }
    return {float(drawn) / float(width * height), float(edgeDrawn) / float(edge)};
}

TEST(Pasta, TheNoodlesLieWholeOnThePlateAndHeapedInThePan) {
    Play play(PASTA);
    // The hands are a temporary used to reach the game; no move is made.
    const auto game = PastaHands(play).Game();
    const Ref<PastaResourceData> pictures = game->pastaResourceData;
    List<Ref<Sprite>> plated = pictures->panNoodle_sprites;
    for (const char* stem : {"img_pasta", "img_fusilli"})
        for (const char* end : {"_well", "_burnt"})
            plated.Add(PastaResourceData::Named(pictures->common_sprites, stem + std::string(end)));
    // Four names are added above, two stems with two endings each, so the pan's own list must
    // bring 16.
    ASSERT_EQ(plated.Count(), 20);
    // Nothing of a heap on the plate reaches its picture's edge, where it would be cut off.
    for (const Ref<Sprite>& heap : plated) {
        // Stops the test at a missing picture, before CoverageOf reads through it.
        ASSERT_TRUE(heap);
        EXPECT_EQ(CoverageOf(heap).edge, 0) << heap->name;
    }
    // The pan holds a heap over its floor, not a few strands.
    for (const char* name : {"noodles", "fusilli"}) {
        const Ref<SceneObject> heap = game->FryToppingParent->Find(name);
        const Coverage coverage = CoverageOf(heap->Get<Image>()->sprite);
        EXPECT_GT(coverage.inside, 0.35f) << name;
        EXPECT_EQ(coverage.edge, 0) << name;
    }
}

TEST(Pasta, FusilliTakesOneCutAcrossThenThreeDownAndAShortStrokeCutsNothing) {
    Play play(PASTA);
    PastaHands hands(play);
    hands.specials = {1};
    hands.shape = 1;
    const auto game = hands.Game();
    // Stops once the shape is chosen and the knife is out, before DoughMove would make the first
    // cut itself.
    hands.PlayUntil([&] {
        return game->nowStep == PastaStep::Slice && !game->SlicePopup->IsActive() && !game->touchs.Empty() &&
               game->touchs[0]->Owner()->IsActive();
    });
    EXPECT_TRUE(game->isFusili);
    EXPECT_EQ(game->maxIndex, 3);
    for (int shape = 0; shape < 2; ++shape)
        EXPECT_FALSE(game->SlicePopup->Child(shape)->Get<Button>()->interactable) << "the shape is fixed once chosen";
    // The short stroke ends at 300 along the line instead of 760, and the step must stay at 0, so
    // the next full stroke is still the one across.
    hands.Cut(true);
    EXPECT_EQ(game->DoughCutStep, 0);
    hands.Cut();
    EXPECT_EQ(game->DoughCutStep, 1);
    EXPECT_FLOAT_EQ(game->m_doughCutValue->Value(), 1);
    // After the cut across, each cut down must bring the slider to the entry of the same number in
    // CutValue, so entries 1 to 3 are checked.
    for (int cut = 1; cut <= 3; ++cut) {
        hands.Cut();
        EXPECT_FLOAT_EQ(game->m_doughCutValue->Value(), game->CutValue[cut]);
    }
    EXPECT_TRUE(game->CheckBtn->IsActive());
    play.Wait(0.5f);
    // Rainbow noodles run on in their numbers, piece after piece, and sparkle.
    const Ref<SceneObject> noodles = game->m_noodleParent;
    EXPECT_EQ(game->MaxSum,
              noodles->Child(0)->ChildCount() + noodles->Child(1)->ChildCount() + noodles->Child(2)->ChildCount() - 3);
    // The numbering starts at 0 with the first strand of the first piece.
    const auto first = noodles->Child(0)->Child(0)->Get<SpriteRenderer>();
    EXPECT_EQ(first->sprite->name, "fusilli_Rainbow_0");
    EXPECT_TRUE(noodles->Child(0)->Find("fusilli_Rainbow_0(Clone)"));
}

TEST(Pasta, TheSpecialsColourTheNoodlesAndOnlySweetOnesSparkle) {
    struct Case {
        std::vector<int> specials;
        const char* firstStrand; ///< Empty: the plain noodles keep their pictures.
        const char* sparkle;     ///< Empty: none.
    };
    // A sparkle is expected exactly where special 1 is ticked. Alone it also gives the Rainbow
    // strands; beside 0 both strands and sparkle are Spinach's; with all three the strands are Mix
    // but the sparkle stays Rainbow.
    const Case cases[] = {{{-1}, "", ""},
                          {{0}, "_Spinach_0", ""},
                          {{1}, "_Rainbow_0", "pasta_Rainbow_0(Clone)"},
                          {{0, 2}, "_Mix_0", ""},
                          {{0, 1}, "_Spinach_0", "pasta_Spinach_0(Clone)"},
                          {{0, 1, 2}, "_Mix_0", "pasta_Rainbow_0(Clone)"}};
    for (const Case& test : cases) {
        Play play(PASTA);
        PastaHands hands(play);
        hands.specials = test.specials;
        hands.shape = 0;
        const auto game = hands.Game();
        // The check button shows that the cutting is over; stopping here keeps the hands from
        // tapping it and leaving the noodles.
        hands.PlayUntil([&] { return game->nowStep == PastaStep::Slice && game->CheckBtn->IsActive(); });
        play.Wait(0.3f);
        const Ref<SceneObject> piece = game->m_noodleParent->Child(0);
        const std::string shown = piece->Child(0)->Get<SpriteRenderer>()->sprite->name;
        if (*test.firstStrand)
            EXPECT_EQ(shown, test.firstStrand) << game->MixState;
        else
            EXPECT_EQ(shown.find("pasta_plain"), 0u) << game->MixState;
        const auto sparkles =
            piece->Children().Where([](const Ref<SceneObject>& child) { return child->name.ends_with("(Clone)"); });
        // An assertion that stops the test, because sparkles[0] is read next.
        ASSERT_EQ(sparkles.Count(), *test.sparkle ? 1 : 0) << game->MixState;
        if (*test.sparkle)
            EXPECT_EQ(sparkles[0]->name, test.sparkle);
        // Six pieces of three strands: the numbers run on to the last piece but one.
        if (*test.firstStrand)
            EXPECT_EQ(game->MaxSum, 15) << game->MixState;
    }
}

TEST(Pasta, SkippingTheSpecialsClearsTheTickedOnes) {
    Play play(PASTA);
    PastaHands hands(play);
    const auto game = hands.Game();
    // Stops while the popup is open, before ChooseSpecials could tick or close anything.
    hands.PlayUntil([&] { return game->ResourcePopup->IsActive(); });
    play.Tap(play.Find("special_0"));
    play.Tap(play.Find("special_2"));
    EXPECT_TRUE(game->Spinach && game->Strawberry);
    play.Tap(play.Find("exit_btn"));
    EXPECT_FALSE(game->Spinach || game->Candy || game->Strawberry);
    EXPECT_TRUE(game->MixState.empty());
    EXPECT_FALSE(play.Find("Bowl")->Child(0)->IsActiveSelf());
    // The whisk is out, so skipping leads on to the mixing just as confirming does.
    EXPECT_TRUE(game->toolObj->IsActive());
}

TEST(Pasta, TheSameSauceTwiceTakesItAwayAndTheClockTicksAtItsPace) {
    Play play(PASTA);
    PastaHands hands(play);
    hands.shape = 0;
    const auto game = hands.Game();
    hands.PlayUntil([&] { return game->nowStep == PastaStep::Source; });
    const Ref<SceneObject> layers = game->PanObj->Child(1);
    // A second sauce replaces the first, so only layer 5 is left; layers are indexed by the
    // sauce's number. Tapping 5 again then clears the choice to -1.
    play.Tap(play.Find("sauce_3"));
    play.Tap(play.Find("sauce_5"));
    EXPECT_FALSE(layers->Child(3)->IsActiveSelf());
    EXPECT_TRUE(layers->Child(5)->IsActiveSelf());
    play.Tap(play.Find("sauce_5"));
    EXPECT_EQ(game->m_choiceSource, -1);
    EXPECT_FALSE(layers->Child(5)->IsActiveSelf());

    // The check button came with the sauce step while the step was still the dough's, so it sounded; the topping
    // step's comes quietly, and neither sparkles.
    const Ref<SceneObject> sparkle = game->CheckBtn->Find("particle");
    EXPECT_FALSE(sparkle->IsActiveSelf());
    const int heard = play.Heard("step1_checkbutton");
    EXPECT_EQ(heard, 4) << "the ingredients, the mixing, the cutting and the sauce step";
    play.Tap(game->CheckBtn);
    play.Wait(0.7f);
    EXPECT_TRUE(game->CheckBtn->IsActive());
    EXPECT_EQ(play.Heard("step1_checkbutton"), heard);
    EXPECT_FALSE(sparkle->IsActiveSelf());
    play.Tap(game->CheckBtn);
    // Waits for the bar to leave 0, so that the measurement below starts on a running clock.
    ASSERT_TRUE(play.WaitUntil([&] { return game->m_timeSlider && game->m_timeSlider->Value() > 0; }, 5));
    const float start = game->m_timeSlider->Value();
    // Two seconds of play are one second of the clock, so the bar should gain 1 / FryTime: with a
    // FryTime of 10 that would be 0.1, give or take 0.02.
    play.Wait(2);
    // The bar moves every other frame: a second of play is half a second of the clock.
    EXPECT_NEAR(game->m_timeSlider->Value() - start, 1 / game->FryTime, 0.02f);
    // Three quick taps reach the medium band, whose floor of 6 then holds: after four seconds left
    // alone the power rests at exactly 6.
    for (int tap = 0; tap < 3; ++tap)
        play.Tap(play.Find("fire_button"));
    EXPECT_EQ(game->curFireSate, FireState::medium);
    EXPECT_EQ(game->MimPower, 6);
    play.Wait(4);
    EXPECT_FLOAT_EQ(game->FirePower, 6);
}

}
}
