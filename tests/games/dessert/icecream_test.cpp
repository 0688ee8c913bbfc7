/*
 * Drives the ice cream game through whole plays with simulated hands and checks what it says,
 * records, saves and shows. A test opens a Play on a launch path, lets IcecreamHands play on to
 * the step it is about, then makes that step's moves itself and reads the game manager, the scene
 * and the dessert record. The record is static, so the score test has to reset it before each
 * case. The waits are set around the delays under test, so changing a length can change what is
 * tested.
 */
#include "tests/games/dessert/icecream_hands.h"
#include "tests/support/paths.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dessert;
using Key = PlayerPrefsKey;

// Gives the live record and not a copy: a read after a move sees the new value, and an assignment
// through it replaces the state that the game works on.
DessertRecord& Record() {
    return Base_Dessert_iceCream::GameData::Data;
}

/// The steps a play went through, in order.
struct StepLog {
    // Holds a step once for each run of frames that shows it: frames that see 1, 1, 2, 2, 3 leave
    // 1, 2, 3.
    List<int> steps;
    // The callback captures this log by its address, so the log has to outlive the play it is
    // handed to. Declare it before the Play.
    std::function<void(Play&)> Watch() {
        return [this](Play& play) {
            const auto game = Scenes::FindComponent<IcecreamGameManager>(Hidden::Include);
            // A step is logged only while its object exists and IsSetNext is off, so a frame in
            // the middle of a change adds nothing.
            const bool ready = game && game->currentStepObj && !game->IsSetNext;
            // Asking for emptiness first matters: on an empty list the index Count() - 1 would be
            // -1.
            if (ready && (steps.Empty() || steps[steps.Count() - 1] != game->game_step))
                steps.Add(game->game_step);
        };
    }
};

// Both paths share steps 1 to 3; then the cone takes 4 and 5, and the cup 6 to 8. The entry named
// for the cup has to give the same play as the cup's own path.
TEST(Icecream, TheKeyChoosesConeOrCupAndEachPathEndsInSuccess) {
    // The last number is how often "next scene" is heard. The cone's five steps make four changes
    // plus the finish, 5; the cup's six steps make five changes plus the finish, 6.
    const std::tuple<std::string, List<int>, std::string, int> paths[] = {
        {"host:DESSERT/ICECREAM/CONE", {1, 2, 3, 4, 5}, "cone", 5},
        {"host:DESSERT/CUP/CUP", {1, 2, 3, 6, 7, 8}, "cup", 6},
        {"entry:Dessert_iceCream_Cup", {1, 2, 3, 6, 7, 8}, "cup", 6},
    };
    for (const auto& [name, expected, type, transitions] : paths) {
        SCOPED_TRACE(name);
        StepLog log;
        Play play(name, {.afterFrame = log.Watch()});
        EXPECT_EQ(play.Finish(), Outcome::Success);
        EXPECT_EQ(log.steps, expected);
        EXPECT_EQ(Record().ice_selected_IcecreamType, type);
        // Every step from the second on, and the finish, say "next scene"; the first step comes without it.
        EXPECT_EQ(play.Heard("next scene"), transitions);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

// A pick swaps the button's sprite for the pressed one. The test keeps the unpressed sprite before
// the first pick and expects the very same one back when another flavour is chosen.
TEST(Icecream, APickedFlavourIsSpokenAndAnotherGivesTheFirstItsPlateBack) {
    Play play("host:DESSERT/ICECREAM/CONE");
    IcecreamHands hands(play);
    hands.PlayUntilStep(1);
    EXPECT_FALSE(play.Find("Canvas")->Child(1)->IsActive()) << "the check shows before a pick";

    const auto mint = play.Find("select_mint")->Get<SpriteRenderer>();
    const Ref<Sprite> mintPlate = mint->sprite;
    hands.PickFlavour("mint");
    EXPECT_EQ(mint->sprite->name, "btn_press");
    EXPECT_EQ(Record().ice_selected_FruitName, "mint");
    play.Wait(0.4f);
    EXPECT_EQ(play.Heard("10.icecream_mint"), 1);
    EXPECT_TRUE(play.Find("btn_next")->IsActive());

    hands.PickFlavour("mint");
    play.Wait(0.6f);
    EXPECT_EQ(play.Heard("topping applied"), 1) << "the chosen one answers again";

    hands.PickFlavour("choco");
    EXPECT_EQ(mint->sprite, mintPlate);
    EXPECT_EQ(Record().ice_selected_FruitName, "choco");
    play.Wait(0.6f);
    EXPECT_EQ(play.Heard("10.icecream_choco"), 1);
}

// The presses add up: 0.5 of the clip, then 0.3 more, make 0.8, which is still short of the end.
// The last press would bring it to 1.0, but the blend ends at 0.9 and the time counted stops
// there.
TEST(Icecream, TheBlendAddsUpOverPressesAndEndsAtNineTenthsOfItsClip) {
    Play play("host:DESSERT/ICECREAM/CONE");
    IcecreamHands hands(play);
    hands.PlayUntilStep(2);
    const auto game = hands.Game();
    const float whole = game->blendAnimTime;
    // With a clip longer than 2 s, the tenth between 0.8 and 0.9 lasts over 0.2 s, so a press that
    // runs a frame or two long does not end the blend too early.
    ASSERT_GT(whole, 2);

    hands.Blend(0.5f * whole);
    EXPECT_NEAR(game->curBlendAnimTime, 0.5f * whole, 0.1f);
    EXPECT_FALSE(game->blendEnded);
    EXPECT_EQ(play.Heard("select completed"), 0);
    play.Wait(1);
    EXPECT_NEAR(game->curBlendAnimTime, 0.5f * whole, 0.1f) << "released, the blend waits";

    hands.Blend(0.3f * whole);
    EXPECT_FALSE(game->blendEnded);
    EXPECT_EQ(play.Heard("select completed"), 0);
    hands.Blend(0.2f * whole);
    EXPECT_TRUE(game->blendEnded);
    EXPECT_NEAR(game->curBlendAnimTime, 0.9f * whole, 0.05f);
    EXPECT_EQ(play.Heard("select completed"), 1);
    EXPECT_TRUE(play.WaitUntil([&] { return game->game_step == 3; }, 5));
}

// The first Pour lets go of the jug away from the target, and the step must stay at 3 with the jug
// back at its start. The second, without an argument, lets go on the target. Both containers are
// tried, since they share this step but not all of its objects.
TEST(Icecream, AJugDroppedAwayGoesBackAndOneOnTheTargetPours) {
    for (const char* name : {"host:DESSERT/ICECREAM/CONE", "host:DESSERT/CUP/CUP"}) {
        SCOPED_TRACE(name);
        Play play(name);
        IcecreamHands hands(play);
        hands.PlayUntilStep(3);
        const auto game = hands.Game();
        const Ref<SceneObject> jug = game->stepTouchReciever->Owner();
        const Vec3 start = jug->Position();

        hands.Pour({-3, 0});
        play.Wait(0.5f);
        EXPECT_EQ(jug->Position(), start);
        EXPECT_TRUE(play.Find("img_shadow")->IsActive());
        EXPECT_EQ(game->game_step, 3);

        // The step's object is held here because currentStepObj may already name another one
        // later. The held Ref turns false when the object is destroyed, and that is how the end of
        // the pour is noticed.
        const Ref<SceneObject> pouring = game->currentStepObj;
        hands.Pour();
        EXPECT_TRUE(game->IsTouchBen);
        // The object must still stand 3 s after Pour returns and be gone within 3 s more, so the
        // pour may take between 3 and 6 s.
        play.Wait(3);
        EXPECT_TRUE(pouring) << "the pour takes its time";
        EXPECT_TRUE(play.WaitUntil([&] { return !pouring; }, 3));
        // The cup has no glow of the tub to show, and says nothing of it.
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(Icecream, TheLeverWaitsASecondBeforeItCanBePulled) {
    Play play("host:DESSERT/ICECREAM/CONE");
    IcecreamHands hands(play);
    // The loop ends as soon as a move brings step 4, so that pulling the lever is left to the
    // test.
    while (hands.Game()->game_step < 4)
        hands.NextMove();
    const auto game = hands.Game();
    // The step's number can change before its object is ready, and the taps below need the touch
    // receiver of the new step.
    ASSERT_TRUE(play.WaitUntil([&] { return !game->IsSetNext && game->currentStepObj; }));
    // This tap comes as soon as the step is ready and must do nothing. The same tap a second later
    // starts the machine, so the delay alone makes the difference.
    play.Tap(game->stepTouchReciever);
    EXPECT_EQ(play.Heard("icecream machine"), 0);
    play.Wait(1);
    play.Tap(game->stepTouchReciever);
    EXPECT_EQ(play.Heard("icecream machine"), 1);
    EXPECT_TRUE(play.WaitUntil([&] { return game->game_step == 5; }, 8));
}

// Two lines fill one scoop: the first shows the small scoop, the second puts the full one in its
// place. Four lines therefore fill scoops 0 and 1, after which the game goes on to step 8.
TEST(Icecream, FourScrapedLinesMakeTwoScoops) {
    Play play("host:DESSERT/CUP/CUP");
    IcecreamHands hands(play);
    hands.PlayUntilStep(7);
    const auto game = hands.Game();
    const auto controller = game->objController;
    const Ref<SceneObject> scoop = game->stepTouchReciever->Owner();
    EXPECT_EQ(controller->lineIndex, 0);
    EXPECT_EQ(scoop->Position().y, 4);
    EXPECT_FALSE(controller->listScoopIcecreamSR[0]->IsActive());

    const float firstX = scoop->Position().x;
    hands.ScrapeLine();
    // The pause lets the line count and the scoop move on before they are read and before the next
    // line is scraped.
    play.Wait(0.6f);
    EXPECT_EQ(controller->lineIndex, 1);
    EXPECT_FLOAT_EQ(scoop->Position().x, firstX + Icecream_ObjController::LINE_SPACING);
    EXPECT_TRUE(controller->listScoopSmallIcecreamSR[0]->IsEnabled());

    hands.ScrapeLine();
    play.Wait(0.6f);
    EXPECT_TRUE(controller->listScoopIcecreamSR[0]->IsActive());
    // The small scoop appears by being enabled but goes by its object being switched off, so this
    // asks IsActive where the check after the first line asked IsEnabled.
    EXPECT_FALSE(controller->listScoopSmallIcecreamSR[0]->IsActive());
    EXPECT_EQ(play.Heard("scoop cup"), 1);

    hands.ScrapeLine();
    play.Wait(0.6f);
    hands.ScrapeLine();
    play.Wait(0.3f);
    EXPECT_TRUE(controller->listScoopIcecreamSR[1]->IsActive());
    EXPECT_TRUE(play.WaitUntil([&] { return game->game_step == 8; }, 3));
}

// The check button has two meanings within step 5. The first press closes the toppings and brings
// the syrup shelf without changing the step; the second ends the game.
TEST(Icecream, TheFirstCheckChangesShelvesAndTheSecondFinishesWithTheLastChoices) {
    Play play("host:DESSERT/ICECREAM/CONE");
    IcecreamHands hands(play);
    hands.PlayUntilStep(5);
    const auto game = hands.Game();
    const auto cherry = play.Find("shelf_deco")->FindDeep("cherry")->Get<Icecream_DecoController>();
    const auto star = play.Find("shelf_deco")->FindDeep("star")->Get<Icecream_DecoController>();
    play.Tap(cherry);
    play.Wait(0.3f);
    // An item is empty while its topping is on the ice cream. Choosing the star fills the cherry's
    // place again, so one topping at a time is taken.
    EXPECT_TRUE(cherry->IsEmpty());
    play.Tap(star);
    play.Wait(0.3f);
    EXPECT_FALSE(cherry->IsEmpty());
    EXPECT_EQ(Record().game_selected_Deco, "star");
    EXPECT_EQ(game->objController->deco->sprite, star->decoSP);

    hands.PressCheck();
    play.Wait(0.3f);
    EXPECT_TRUE(game->completedDeco);
    EXPECT_FALSE(game->okBtn->IsInState("btn_check_tap"));
    EXPECT_TRUE(play.Find("shelf_syrup")->IsActive());
    EXPECT_EQ(game->game_step, 5);

    play.Tap(play.Find("shelf_syrup")->FindDeep("caramel"));
    play.Wait(0.3f);
    EXPECT_EQ(Record().game_selected_Syrup, "caramel");
    EXPECT_EQ(Record().game_selected_Deco, "star") << "a sauce leaves the topping on";
    hands.PressCheck();
    EXPECT_TRUE(play.WaitUntil([&] { return game->IsGameEnd; }, 2));

    // The finished ice cream is found by its exact name. The count is asserted before finished[0]
    // is read, so the test stops here when there is none or more than one.
    const auto finished =
        Scenes::FindAllWhere([](SceneObject& object) { return object.name == "icecream_parent(Clone)"; });
    ASSERT_EQ(finished.Count(), 1);
    EXPECT_EQ(finished[0]->Position(), Vec3(5, -1.6f, 0));
    EXPECT_EQ(finished[0]->LocalScale(), Vec3::ONE * 0.01f);
    EXPECT_TRUE(finished[0]->Get<SortingGroup>()->IsEnabled());
    EXPECT_EQ(play.Finish(), Outcome::Success);
}

TEST(Icecream, EachEndingTakesABasketAndSavesWhatIsLeft) {
    Play play("host:DESSERT/ICECREAM/CONE");
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(Record().main_basket_cnt, 2);
    // The default of -1 cannot pass for a saved count, so a key that was never written fails the
    // check instead of looking like an empty basket.
    EXPECT_EQ(Store::GetInt(Key::BASKET_CNT, -1), 2);
    EXPECT_EQ(Record().game_cnt, 1);
    EXPECT_TRUE(Record().main_completed_game);
}

// The three games share one data folder, so the stored counter carries over from launch to launch:
// it reads 1, then 2, then stays at 2 while the third game shows no hint.
TEST(Icecream, AHintShowsInTwoGamesAndNoMore) {
    const TempDir folder;
    List<bool> shown;
    for (int game = 0; game < 3; ++game) {
        Play play("host:DESSERT/ICECREAM/CONE", {.dataDir = folder.Path()});
        IcecreamHands hands(play);
        hands.PlayUntilStep(2);
        play.Wait(1.2f);
        shown.Add(hands.Game()->tutorialAnim->IsActive());
        EXPECT_EQ(Store::GetInt(Key::ICE_TUTORIAL_STEP2), Math::Min(game + 1, 2));
    }
    EXPECT_EQ(shown, (List<bool>{true, true, false}));
}

// The juice cases show that the two fruits count as a pair in either order: both right give one
// point, one right gives none, and a matching decoration adds one. In the ice cream case flavour
// and topping match, yet the score is 1, so a match does not score by itself everywhere.
TEST(Icecream, TheScoreCountsTheOrderAndEffectsOutsideTheTableAreRefused) {
    Play play("host:DESSERT/ICECREAM/CONE");
    const auto game = play.The<IcecreamGameManager>();
    DessertRecord& r = Record();
    struct Case {
        GAME_TYPE type;
        std::function<void(DessertRecord&)> order;
        int score;
    };
    // The inner function captures by value because it is called after these parameters are gone.
    // The pointers stay good, since the cases pass string literals.
    const auto juice = [](const char* a, const char* b, const char* x, const char* y, bool deco) {
        return [=](DessertRecord& r) {
            r.juice_requested_FruitName_1 = a, r.juice_requested_FruitName_2 = b;
            r.juice_selected_FruitName_1 = x, r.juice_selected_FruitName_2 = y;
            r.game_requested_Deco = "star", r.game_selected_Deco = deco ? "star" : "heart";
        };
    };
    const Case cases[] = {
        {GAME_TYPE::JUICE, juice("kiwi", "lemon", "lemon", "kiwi", true), 2},
        {GAME_TYPE::JUICE, juice("kiwi", "lemon", "lemon", "strawberry", true), 1},
        {GAME_TYPE::JUICE, juice("kiwi", "lemon", "lemon", "strawberry", false), 0},
        {GAME_TYPE::ICECREAM,
         [](DessertRecord& r) {
             r.ice_requested_FruitName = r.ice_selected_FruitName = "mint";
             r.ice_requested_IcecreamType = "cone", r.ice_selected_IcecreamType = "cup";
             r.game_requested_Deco = r.game_selected_Deco = "cherry";
             r.game_requested_Syrup = "honey", r.game_selected_Syrup = "mint";
         },
         1},
        {GAME_TYPE::CUPCAKE,
         [](DessertRecord& r) {
             r.cupcake_requested_PasteName = r.cupcake_selected_PasteName = "kiwi";
             r.cupcake_requested_CreamName = "choco", r.cupcake_selected_CreamName = "vanilla";
             r.game_requested_Deco = r.game_selected_Deco = "star";
         },
         2},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh record, so that a choice left from the case before cannot
        // add to its score.
        r = DessertRecord();
        c.order(r);
        game->game_type = c.type;
        EXPECT_EQ(game->GetScore(), c.score);
    }
    game->game_type = GAME_TYPE::ICECREAM;

    game->PlayFx("glitters_sparkle", {}, true);
    EXPECT_THAT(play.Errors(), testing::Contains(testing::HasSubstr("Fx is null, name is glitters_sparkle")));
    game->PlayFx("glitters_twister", {1, 2, 0}, true);
    const auto twister = Scenes::Find("glitters_twister(Clone)");
    ASSERT_TRUE(twister);
    EXPECT_EQ(twister->LocalScale(), Vec3::ONE * 0.01f);
    EXPECT_FALSE(game->PlayCommonAudio("no such clip", 1));

    // No clip has the index -1, so the first draw passes whatever it is. After that each draw is
    // compared with the one before, and thirty of them give a repeat ample chance to show.
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        game->PlayDecoVoice();
        EXPECT_NE(game->played_deco_sound_index, last);
        last = game->played_deco_sound_index;
    }
}

}
}
