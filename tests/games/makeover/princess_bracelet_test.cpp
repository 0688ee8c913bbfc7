/*
 * Plays the bracelet game with fixed seeds and checks the board, a correct bracelet and a wrong
 * one. Board waits until the first jewel can be touched, and its Put drags a jewel onto the
 * bracelet that fits the recipe. A jewel is known by its correctIndex, which also gives the name
 * of its sprite, so the tests can compare what is wanted with what is shown.
 */
#include "games/makeover/princess/princess_bracelet_game.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace PrincessBracelet;

constexpr const char* BRACELET = "entry:Princess_Bracelet";
constexpr int BOARD = 2, SUCCESS = 3, FAILURE = 4;

// A drop here misses the bracelet, so the jewel must go home without a sound.
Aim Nowhere() {
    return Aim::Share({0.02f, 0.98f});
}

struct Board {
    // Held by reference, so the play must outlive the board; it is also bound before the game,
    // whose initializer uses it.
    Play& play;
    Ref<PrincessBraceletGame> game = play.The<PrincessBraceletGame>();

    explicit Board(Play& play) : play(play) {
        // Throws because ASSERT macros return from the function and cannot be used in a
        // constructor.
        if (!play.WaitUntil([&] { return play.CanTouch(game->touchObjs[0]); }))
            throw Error("the board never came");
    }
    Ref<SceneObject> Bracelet() const {
        const Ref<SceneObject> bracelets = game->gameStpes[BOARD]->Child(1);
        // The bracelets are ordered by size from three places up: a recipe of 3 jewels takes child
        // 0, one of 4 takes child 1.
        return bracelets->Child(game->selectedCorrectIndexList.Count() - 3);
    }
    Ref<PrincessBraceletTouchSystem> JewelOf(int index) const {
        return game->touchObjs.Find([&](const auto& jewel) { return jewel->correctIndex == index; });
    }
    void Put(int index) const { play.Drag(JewelOf(index), Bracelet()); }
};

TEST(PrincessBracelet, TheBoardHoldsEachWantedJewelOnceAndDecoysThatDiffer) {
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        Play play(BRACELET, {.seed = static_cast<std::uint64_t>(seed)});
        const Board board(play);
        const List<int>& wanted = board.game->selectedCorrectIndexList;
        List<int> shown;
        for (const auto& jewel : board.game->touchObjs) {
            // Asked before the jewel is added, so a second one with the same index fails here.
            EXPECT_FALSE(shown.Contains(jewel->correctIndex)) << "seed " << seed;
            shown.Add(jewel->correctIndex);
            EXPECT_EQ(jewel->mySprite->sprite->name, Format("jewel_{}", jewel->correctIndex));
        }
        for (const int jewel : wanted)
            EXPECT_TRUE(shown.Contains(jewel)) << "seed " << seed;
        EXPECT_TRUE(board.Bracelet()->IsActive());
        EXPECT_EQ(board.game->selectedCorrectBarSprite->sprite->name, Format("bar_{}", board.game->SelectedRecipe()));
    }
}

TEST(PrincessBracelet, TheRightJewelsInAnyOrderMakeHerHappy) {
    Play play(BRACELET, {.seed = 3});
    const Board board(play);
    const auto first = board.JewelOf(board.game->selectedCorrectIndexList[0]);
    const Vec3 home = first->Position();
    play.Drag(first, Nowhere());
    EXPECT_EQ(play.Heard("right") + play.Heard("wrong"), 0);
    EXPECT_LT(Vec3::Distance(first->Position(), home), 0.01f);

    List<int> wanted = board.game->selectedCorrectIndexList;
    // Turned round so that the jewels go on in another order than the recipe's.
    wanted.Reverse();
    for (const int jewel : wanted)
        board.Put(jewel);
    EXPECT_EQ(play.Heard("right"), wanted.Count());
    // A jewel that was used is back in its place, which is what lets the next test drag the same
    // one again and again.
    EXPECT_LT(Vec3::Distance(first->Position(), home), 0.01f);
    ASSERT_TRUE(play.WaitUntil([&] { return board.game->gameDone; }, 5));
    EXPECT_TRUE(board.game->gameStpes[SUCCESS]->IsActive());
    EXPECT_EQ(play.Finish(), Outcome::Success);
    // One of two praises is spoken, so their sum must be exactly 1.
    EXPECT_EQ(play.Heard("stunning") + play.Heard("amazing"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(PrincessBracelet, ATooManyOfOneJewelIsNotWhatSheWantedButStillEndsWell) {
    Play play(BRACELET, {.seed = 5});
    const Board board(play);
    const int first = board.game->selectedCorrectIndexList[0];
    const int places = board.game->selectedCorrectIndexList.Count();
    // Each drop counts as right, since the jewel is in the recipe; that the whole does not match
    // shows only when the full bracelet is checked.
    for (int i = 0; i < places; ++i)
        board.Put(first);
    EXPECT_EQ(play.Heard("right"), places);

    // The bracelet is full: a drop is refused until the check has taken the board away.
    board.Put(
        board.game->touchObjs.Find([&](const auto& jewel) { return jewel->correctIndex != first; })->correctIndex);
    EXPECT_EQ(play.Heard("wrong"), 1);
    List<int> same;
    for (int i = 0; i < places; ++i)
        same.Add(first);
    // The refused jewel has left no trace in the list.
    EXPECT_EQ(board.game->craftedBraceletIndexList, same);

    ASSERT_TRUE(play.WaitUntil([&] { return board.game->gameDone; }, 5));
    EXPECT_TRUE(board.game->gameStpes[FAILURE]->IsActive());
    play.Wait(0.1f);
    // The failure scene orders its bracelets by size in the same way, so the same offset of 3
    // applies.
    const Ref<SceneObject> shown = board.game->gameStpes[FAILURE]->Child(0)->Child(places - 3);
    EXPECT_TRUE(shown->IsActive());
    for (int i = 0; i < places; ++i)
        EXPECT_EQ(shown->Child(i)->Child(0)->Get<SpriteRenderer>()->sprite->name, Format("jewel_{}", first));
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("its not what I wanted"), 1);
    EXPECT_EQ(play.Heard("stunning") + play.Heard("amazing"), 0);
}

}
}
