/*
 * Checks what comes after a dessert: the recipe book, the ending scene and the bubble bonus.
 * Recipes lie in Store under keys numbered by slot, beside a count of their own, and the book
 * reads them as it opens, so the tests save or damage keys first and open the book afterwards.
 * Stars and choices pass between scenes in the static cupcake and juice record, which the tests
 * that set its fields by hand put back at the end. The ending and the bonus both finish by asking
 * for a main scene that is not there, hence the one error expected in those tests.
 */
#include "games/dessert/cupcake/cupcake_game_manager.h"
#include "games/dessert/icecream/icecream_game_manager.h"
#include "games/dessert/shared/dessert_constants.h"
#include "games/dessert/shared/dessert_state.h"
#include "games/dessert/shop/bubble_game.h"
#include "games/dessert/shop/ending_scene_manager.h"
#include "games/dessert/shop/recipe_book.h"
#include "games/dessert/shop/recipe_save_manager.h"
#include "tests/games/dessert/juice_hands.h"
#include "tests/support/killed_saver.h"
#include "tests/support/paths.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dessert;
using Constant = Base_Dessert_iceCream::CommonConstant;
using Recipes = RecipeSaveManager;

/// Saves what the juice that was just made put in the record, as a shop that keeps recipes would.
void SaveTheJuice() {
    // Type 0 is the juice. A customer who was never set is saved as an empty name, because the
    // record keeps it as an optional.
    const DessertRecord& record = DessertGameCakeAndJuiceData::Data;
    Recipes::Instance()->SaveRecipe(0, record.selected_ch.value_or(""), record.main_getting_stars,
                                    record.juice_selected_FruitName_1, record.juice_selected_FruitName_2,
                                    record.game_selected_Deco, record.game_selected_Syrup);
}

// Whatever the book should show has to be stored before this call. The short wait gives the scene
// time to load and lay out its pages.
Ref<RecipeContentsCtrl> OpenBook(Play& play) {
    Scenes::Load(Constant::RECIPE_BOOK_SCENE);
    play.Wait(0.2f);
    return play.The<RecipeContentsCtrl>();
}

// Counts by each page's own switch, not by whether its parents are shown as well.
int ShownPages(const Ref<RecipeContentsCtrl>& book) {
    return book->m_lst_items.CountIf([](const Ref<SceneObject>& page) { return page->IsActiveSelf(); });
}

// Counts the warnings that contain the text, so a test that expects 1 also fails when the same
// warning is logged twice.
int WarningsAbout(const Play& play, const std::string& text) {
    int count = 0;
    for (const auto& line : play.Logged().Lines())
        count += line.level == LogLevel::Warning && line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST(RecipeBook, AJuiceMadeInTheGameShowsInTheBookAndIsThereAtTheNextLaunch) {
    const TempDir folder;
    std::string first, second;
    {
        // This play closes at the end of the block. The second one is another game on the same
        // folder, so the recipe it shows can only come from what was saved there.
        Play play("host:DESSERT/JUICE/DEFAULT", {.dataDir = folder.Path()});
        EXPECT_EQ(play.Finish(), Outcome::Success);
        // The fruits are copied out now, because the record may no longer hold them once another
        // game has been launched.
        first = DessertGameCakeAndJuiceData::Data->juice_selected_FruitName_1;
        second = DessertGameCakeAndJuiceData::Data->juice_selected_FruitName_2;
        SaveTheJuice();
        const auto book = OpenBook(play);
        EXPECT_EQ(ShownPages(book), 1);
        EXPECT_FALSE(book->m_emptyBalloon->IsActiveSelf());
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
    Play play("host:COOKIE/CUTTER/DEFAULT", {.dataDir = folder.Path()});
    EXPECT_EQ(Store::GetInt(Recipes::DATA_RECIEPE_COUNT), 1);
    const auto book = OpenBook(play);
    ASSERT_EQ(ShownPages(book), 1);
    // A page's children are known by their place: 1 holds the dessert, 2 the star pictures, from
    // child 0 for no stars to child 3 for three, and 3 is the delete button.
    const auto juice = book->m_lst_items[0]->Child(1)->Child(0)->Get<ItemJuice>();
    ASSERT_TRUE(juice);
    const int mixed = GameUtilities::GetMixedJuiceIndex(first, second);
    // All six pictures are checked, so a wrong one shown beside the right one fails too.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(juice->m_lst_mixedFruits[i]->IsActiveSelf(), i == mixed) << first << " and " << second;
    EXPECT_TRUE(juice->m_deco->IsEnabled()) << "the juice had a decoration";
    EXPECT_TRUE(book->m_lst_items[0]->Child(2)->Child(0)->IsActiveSelf()) << "no order, no stars";

    play.Tap(book->m_lst_items[0]);
    play.Wait(0.2f);
    EXPECT_TRUE(book->m_detailPopup->IsActive());
    EXPECT_EQ(book->m_detailPopupItemParent->ChildCount(), 1);
    EXPECT_EQ(book->m_detailPopupCh->sprite, book->m_sprite_gvt);
    play.Tap(play.Find("detail/next"));
    EXPECT_EQ(book->m_curIndex, 0) << "one recipe: nothing to browse";
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

// Sixteen saves go into fifteen slots. The last has i = 15, so its stars are 15 % 4 = 3. The
// oldest recipe lay in slot 1, which the sixteenth takes over, while the list puts the newest
// first.
TEST(RecipeBook, TheSixteenthSaveDropsTheOldestAndThePopupWrapsBothWays) {
    Play play("host:COOKIE/CUTTER/DEFAULT");
    const auto store = Recipes::Instance();
    const char* flavours[] = {"strawberry", "banana", "mint"};
    for (int i = 0; i < 16; ++i) {
        store->SaveRecipe(i % 3, i % 2 ? "tollo" : "", float(i % 4), flavours[i % 3], i % 2 ? "cone" : "cup", "cherry",
                          "");
        play.Wait(1.05f); // Dates count whole seconds.
    }
    EXPECT_EQ(store->GetRecipeCount(), 15);
    const auto& recipes = store->GetRecipeList();
    ASSERT_EQ(recipes.Count(), 15);
    EXPECT_EQ(recipes[0].stars, 3) << "the newest, the 16th, first";
    EXPECT_EQ(recipes[0].index, 1) << "it took the slot that the oldest left";

    const auto book = OpenBook(play);
    EXPECT_EQ(ShownPages(book), 15);
    book->ShowDetail(0);
    // Going back from page 0 leads to page 14, the last of fifteen, and going on from there leads
    // to 0 again.
    book->PrevBtn();
    EXPECT_EQ(book->m_curIndex, 14);
    book->NextBtn();
    EXPECT_EQ(book->m_curIndex, 0);
    // Three recipes have been shown in the pop-up by now. A single child means that each one
    // removed the one before it.
    EXPECT_EQ(book->m_detailPopupItemParent->ChildCount(), 1);
    play.Tap(play.Find("detail/close"));
    EXPECT_FALSE(book->m_detailPopup->IsActive());
    EXPECT_EQ(book->m_detailPopupItemParent->ChildCount(), 0);

    play.Tap(play.Find("delete_mode"));
    EXPECT_TRUE(book->m_lst_items[3]->Child(3)->IsActiveSelf());
    // Deleting from a page has to take the recipe out of both the book and the store, so both
    // counts are checked below.
    play.Tap(book->m_lst_items[3]->Child(3));
    play.Wait(0.1f);
    EXPECT_EQ(ShownPages(book), 14);
    EXPECT_EQ(store->GetRecipeCount(), 14);
    book->EnableDeleteBtn();
    EXPECT_FALSE(book->m_lst_items[3]->Child(3)->IsActiveSelf()) << "pressed twice, the buttons go";
}

// Three good recipes are saved and then damaged key by key. Slot 2 gets a date that cannot be read
// and slot 3 a type that does not exist, and both are passed over. Slot 1 gets too many stars and
// an index that is not its own; it is kept, with its stars brought down to 3.
TEST(RecipeBook, DamagedSlotsArePassedOverOrKeptInRangeWithOneWarningEach) {
    Play play("host:COOKIE/CUTTER/DEFAULT");
    const auto store = Recipes::Instance();
    store->SaveRecipe(1, "nuvadel", 2, "butter", "strawberry", "heart", "");
    store->SaveRecipe(2, "", 1, "mint", "cone", "", "");
    store->SaveRecipe(0, "", 1, "lemon", "kiwi", "", "");
    // The saves above filled the slots from 1 upwards, so the cupcake is in slot 1, the ice cream
    // in 2 and the juice in 3.
    Store::SetString(Recipes::Key(Recipes::DATA_DATE, 2), "yesterday");
    Store::SetInt(Recipes::Key(Recipes::DATA_GAME_TYPE, 3), 7);
    Store::SetFloat(Recipes::Key(Recipes::DATA_STARS, 1), 12);
    Store::SetInt(Recipes::Key(Recipes::DATA_INDEX, 1), 9);
    // The stored count claims far more recipes than there are. The number of pages must follow the
    // slots that could be read, which is one.
    Store::SetInt(Recipes::DATA_RECIEPE_COUNT, 40);

    const auto book = OpenBook(play);
    EXPECT_EQ(ShownPages(book), 1);
    EXPECT_EQ(WarningsAbout(play, "Slot 2 has a date"), 1);
    EXPECT_EQ(WarningsAbout(play, "Slot 3 has no dessert of type 7"), 1);
    EXPECT_EQ(WarningsAbout(play, "Slot 1 has 12 stars"), 1);
    EXPECT_TRUE(book->m_lst_items[0]->Child(2)->Child(3)->IsActiveSelf());
    EXPECT_EQ(book->m_lst_items[0]->Child(1)->Child(0)->Get<ItemCupcake>()->m_cup->sprite->name, "cup_butter");

    // The pop-up browses no further than what was read, and the delete takes the keys of the slot it read.
    book->ShowDetail(0);
    book->NextBtn();
    EXPECT_EQ(book->m_curIndex, 0);
    // The argument is a place in the list that was read, not a slot number: place 0 is the recipe
    // in slot 1. Its stored index of 9 must not lead the delete to other keys.
    store->DeleteRecipe(0);
    EXPECT_FALSE(Store::HasKey(Recipes::Key(Recipes::DATA_USING, 1)));
    EXPECT_EQ(ShownPages(book), 0);
    EXPECT_TRUE(book->m_emptyBalloon->IsActiveSelf());
    EXPECT_FALSE(book->m_deleteBtn->IsActiveSelf());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

// Only the marks for slots in use are set, with no recipes behind them. The search for a slot then
// answers 1, and the save writes there.
TEST(RecipeBook, ASaveWhenEverySlotIsTakenWritesTheFirst) {
    Play play("host:COOKIE/CUTTER/DEFAULT");
    for (int slot = 1; slot <= 15; ++slot)
        Store::SetInt(Recipes::Key(Recipes::DATA_USING, slot), 1);
    EXPECT_EQ(Recipes::Instance()->GetEmptySlot(), 1);
    Store::SetInt(Recipes::DATA_RECIEPE_COUNT, 3);
    Recipes::Instance()->SaveRecipe(2, "", 3, "choco", "cup", "", "");
    EXPECT_EQ(Store::GetString(Recipes::Key(Recipes::DATA_ITEM_1, 1)), "choco");
    // The count goes up by one from the stored 3. It is not worked out from the fifteen marks.
    EXPECT_EQ(Recipes::Instance()->GetRecipeCount(), 4);
}

// The endless saving is cut off at some point, then a fresh engine on the same folder compares the
// stored count with the slots marked as in use. A save or delete changes both, so a half-written
// state would show as a difference. The rounds share the folder, so each starts from what the one
// before left.
TEST(RecipeBook, AKillWhileARecipeIsSavedOrDeletedLeavesTheCountWithItsRecipes) {
    const TempDir folder;
    const EngineSettings settings{.dataDir = folder.Path()};
    for (int round = 0; round < 6; ++round) {
        // The first argument grows from 500 in the first round to 9000 in the last, so that the
        // rounds do not all stop the saving at the same point.
        KillWhileSaving(500 + round * 1700, [&](const auto& ready) {
            const Engine engine(settings);
            const auto store = Recipes::Instance();
            // The loop has no end of its own; it runs until the kill.
            for (int made = 0;; ++made) {
                store->SaveRecipe(made % 3, "", 1, "mint", "cone", "", "");
                // Every fourth save is followed by a delete, so that the kill can fall into
                // either. The first delete comes after the fourth save and takes place 3, the last
                // of four when the folder began empty.
                if (made % 4 == 3)
                    store->DeleteRecipe(made % 5);
                // By this signal 21 recipes have been saved, which is why the check below can ask
                // for at least one that is kept.
                if (made == 20)
                    ready();
            }
        });

        const Engine engine(settings);
        int kept = 0;
        for (int slot = 1; slot <= Recipes::MAX_RECIPE_NUM; ++slot)
            kept += Store::GetInt(Recipes::Key(Recipes::DATA_USING, slot)) == 1 ? 1 : 0;
        EXPECT_GT(kept, 0);
        EXPECT_EQ(Store::GetInt(Recipes::DATA_RECIEPE_COUNT), kept) << "round " << round;
    }
}

TEST(DessertEnding, StarsRiseByTheDessertAndTheShopComesBack) {
    // Each type has a mark, 2 stars for type 0 and 3 for types 1 and 2. Fewer stars are raised to
    // the mark and exactly the mark is doubled, so type 0 turns 1 into 2 and 2 into 4. More than
    // the mark stays: 7 remains 7.
    const std::tuple<int, float, float> cases[] = {{1, 3, 6}, {1, 1, 3}, {1, 2, 3}, {1, 7, 7}, {0, 0.5f, 2},
                                                   {0, 1, 2}, {0, 2, 4}, {0, 3, 3}, {2, 0, 3}, {2, 3, 6}};
    for (const auto& [type, stars, raised] : cases)
        EXPECT_EQ(EndingSceneManager::RaisedStars(type, stars), raised) << type << " " << stars;

    Play play("host:COOKIE/CUTTER/DEFAULT");
    // The record has to be filled before the scene loads, because the ending picks its animation,
    // voice and stars from it. Type 2 with one star is raised to 3, hence the state with three
    // stars below.
    DessertGameCakeAndJuiceData::Data->selected_game_type = 2;
    DessertGameCakeAndJuiceData::Data->main_getting_stars = 1;
    Scenes::Load(Constant::ENDING_SCENE);
    play.Wait(0.3f);
    const auto manager = play.The<EndingSceneManager>();
    EXPECT_TRUE(manager->list_endingCtrl[0]->IsInState("gvt_ending_3_stars"));
    EXPECT_FALSE(manager->list_endingCtrl[1]->IsActive());
    EXPECT_TRUE(manager->voice_ending_icecream.Contains(manager->voice_ending));
    EXPECT_EQ(play.Heard(manager->voice_ending), 1);
    EXPECT_TRUE(manager->fireworks->IsActive());
    EXPECT_EQ(DessertGameCakeAndJuiceData::Data->main_getting_stars, 3);
    EXPECT_TRUE(Scenes::Find("ResultObj(Clone)"));
    play.Wait(2);
    EXPECT_EQ(play.Heard("ending ceremony"), 1);
    // About 6.5 s have passed since the load, and by then the ending has tried to leave for the
    // main scene.
    play.Wait(4.2f);
    // The shop's main scene is not part of this library: going back to it is a logged error, and the scene stays.
    EXPECT_THAT(play.Errors(), testing::ElementsAre(testing::HasSubstr("MainScene")));
    DessertGameCakeAndJuiceData::Data = DessertRecord::CakeAndJuice();
}

TEST(DessertBubbles, SidesTakeTurnsLatePopsStillCountAndTheStarsRise) {
    // The bonus raises stars more simply than the ending. Type 0 gets at least 2 and the others at
    // least 3, and nothing is doubled: type 0 with 3 stars keeps 3, where type 1 with 1 star gets
    // 3.
    const std::tuple<int, float, float> cases[] = {{1, 1, 3}, {2, 2.5f, 3}, {1, 4, 4}, {0, 0.5f, 2}, {0, 3, 3}};
    for (const auto& [type, stars, raised] : cases)
        EXPECT_EQ(BubbleGameManager::RaisedStars(type, stars), raised) << type << " " << stars;

    Play play("extra:dessert_bubbles");
    DessertGameCakeAndJuiceData::Data->selected_game_type = 1;
    DessertGameCakeAndJuiceData::Data->main_getting_stars = 1;
    const auto game = play.The<BubbleGameManager>();
    const auto spawner = game->spawner;
    ASSERT_TRUE(play.WaitUntil([&] { return spawner->list_bubble.Count() >= 4; }, 5));
    // Bubbles with an even index start left of the middle, the odd ones on it or to its right.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(spawner->list_bubble[i]->LocalPosition().x >= 0, i % 2 == 1) << i;

    // Taps one untouched bubble within a band of heights and tells whether there was one. Without
    // one it waits 0.1 s, so a loop that calls it again and again still lets time pass and new
    // bubbles rise.
    const auto pop = [&] {
        const auto bubble = play.FirstTouchable<BubbleCtrl>([](const auto& candidate) {
            return !candidate->isTouched && candidate->Position().y > -6 && candidate->Position().y < 8;
        });
        if (!bubble)
            return play.Wait(0.1f), false;
        play.Tap(bubble);
        return true;
    };
    while (game->curGaugeCnt < 15)
        pop();
    EXPECT_TRUE(game->IsGameEnd);
    // Taken once the bonus has ended, to compare with later. The check below allows one bubble
    // more than this.
    const int sent = spawner->list_bubble.Count();
    ASSERT_TRUE(play.WaitUntil(pop, 3)) << "a bubble sent before the end is still there to pop";
    // The count runs on past fifteen, but the bar is full at 1 and stays there.
    EXPECT_EQ(game->curGaugeCnt, 16);
    EXPECT_EQ(game->gaugeBar->FillAmount(), 1);
    EXPECT_EQ(play.Heard("endingpop"), 0) << "the bonus waits for the last bubble";
    ASSERT_TRUE(play.WaitUntil([&] { return game->endingPrefab->IsActive(); }, 10));
    EXPECT_LE(spawner->list_bubble.Count(), sent + 1) << "none come after the end";
    EXPECT_EQ(play.Heard("endingpop"), 1);
    play.Wait(3.3f);
    EXPECT_EQ(DessertGameCakeAndJuiceData::Data->main_getting_stars, 3);
    // The player declares this one: the shop's main scene is not part of this library.
    EXPECT_THAT(play.Logged().Errors(), testing::ElementsAre(testing::HasSubstr("MainScene")));
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
    DessertGameCakeAndJuiceData::Data = DessertRecord::CakeAndJuice();
}

// Leaves a game for the bonus before any dessert is made, so few stars are on record and the
// result shows the least that each rule gives: 3 for the cupcake's type and 2 for the juice's.
TEST(DessertBubbles, AGameOpensTheBonusSceneWhichReadsOnlyTheCupcakeAndJuiceRecord) {
    // The cupcake stores its type where the bonus reads it; the ice cream stores it in its own record, so the bonus
    // takes the juice's rule there.
    for (const auto& [name, raised] :
         {std::pair{"host:DESSERT/CUPCAKE/DEFAULT", 3.0f}, {"host:DESSERT/ICECREAM/CONE", 2.0f}}) {
        Play play(name);
        play.The<DessertStepFramework>()->GoToBubbleGame();
        ASSERT_TRUE(play.WaitUntil([] { return Scenes::ActiveName() == Constant::SUB_GAME_BUBBLE_SCENE; }, 1)) << name;
        const auto game = play.The<BubbleGameManager>();
        // Runs until the ending shows and not until the fifteenth pop, as bubbles still in the air
        // can be popped after the gauge is full. That is why the count is checked as at least 15.
        while (!game->endingPrefab->IsActive()) {
            const auto bubble = play.FirstTouchable<BubbleCtrl>([](const auto& candidate) {
                return !candidate->isTouched && candidate->Position().y > -6 && candidate->Position().y < 8;
            });
            if (bubble)
                play.Tap(bubble);
            play.Wait(0.1f);
        }
        EXPECT_GE(game->curGaugeCnt, 15) << name;
        play.Wait(3.3f);
        EXPECT_EQ(DessertGameCakeAndJuiceData::Data->main_getting_stars, raised) << name;
        // This play was launched as a dessert, so the error that the bonus's own player declares
        // is not set aside here and shows up among the play's errors.
        EXPECT_THAT(play.Errors(), testing::ElementsAre(testing::HasSubstr("MainScene"))) << name;
    }
}

}
}
