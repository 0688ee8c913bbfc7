/*
 * Checks how seats and piles are dressed, what wrong and right drops do, and how nine right drops
 * carry the game through its three steps. A pile holds one child for each step, and GameStep
 * selects the one in play. The word in a seat's sprite name is matched against the name of that
 * child, which is how the helpers find the right seat.
 */
#include "games/park/merrygoround/merry_go_round_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace MerryGoRound;
using Game = MerryGoRoundGame;
using Park::PictureOf;

constexpr const char* MERRY_GO_ROUND = "entry:ShapesColors_MerryGoRound";

std::string SetOfSeat(const Ref<Game>& game, int seat) {
    return Game::WordOf(PictureOf(game->Seat(seat))->sprite, 1);
}

// Compares the item for the current GameStep, so it must be asked before the drop: a third right
// drop raises GameStep, and the pile would then be matched by its next item. Gives an empty
// reference when no seat fits.
Ref<SceneObject> SeatFor(const Ref<Game>& game, const Ref<MerryGoRoundTouchSystem>& pile) {
    for (int i = 0; i < Game::SEAT_COUNT; ++i) {
        if (SetOfSeat(game, i) == pile->Child(game->GameStep)->name)
            return game->Seat(i);
    }
    return {};
}

Ref<MerryGoRoundTouchSystem> PileOf(const Ref<Game>& game, int i) {
    return game->Pile(i)->Get<MerryGoRoundTouchSystem>();
}

TEST(MerryGoRound, ThreeSetsDressTheSeatsAndEachPileHoldsOneOfEveryKind) {
    // What is checked has to hold whichever sets a seed picks, so a dozen are tried.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(seed);
        Play play(MERRY_GO_ROUND, {.seed = seed});
        const auto game = play.The<Game>();
        const List<int> sets = game->_orderIndexes;
        ASSERT_EQ(sets.Count(), 3);
        // Sets 2 and 3 may each be picked, but not both in one game.
        EXPECT_FALSE(sets.Contains(2) && sets.Contains(3));

        std::set<std::string> seats;
        for (int i = 0; i < Game::SEAT_COUNT; ++i) {
            seats.insert(SetOfSeat(game, i));
            EXPECT_THAT(PictureOf(game->Seat(i))->sprite->name, testing::StartsWith("handle_"));
        }
        EXPECT_EQ(seats.size(), 3u);
        const List<std::string> kinds = {"horse_", "ground_bear_", "balloon_"};
        for (int kind = 0; kind < 3; ++kind) {
            std::set<std::string> words;
            for (int i = 0; i < Game::SEAT_COUNT; ++i) {
                const auto item = game->Pile(i)->Child(kind);
                // Only the horses show at the start; the later kinds wait hidden in the same pile.
                EXPECT_EQ(item->IsActiveSelf(), kind == 0);
                // The middle kind has its picture on the first child of its first child, the
                // others on an object named "picture".
                const auto picture = PictureOf(kind == 1 ? Park::Descendant(item, {0, 0}) : item->FindDeep("picture"));
                EXPECT_THAT(picture->sprite->name, testing::StartsWith(kinds[kind] + item->name));
                words.insert(item->name);
            }
            // Equal sets mean that each kind offers an item for every word on the seats.
            EXPECT_EQ(words, seats);
        }
    }
}

TEST(MerryGoRound, OnlyTheSeatOfItsColourKeepsAHorse) {
    Play play(MERRY_GO_ROUND);
    const auto game = play.The<Game>();
    const auto pile = PileOf(game, 0);
    const std::string word = pile->Child(0)->name;
    const auto seat = SeatFor(game, pile);
    // Any seat but the right one will do: seat 1 if the right one is seat 0, otherwise seat 0.
    const auto other = game->Seat(seat->SiblingIndex() == 0 ? 1 : 0);
    const Vec3 home = pile->Position();
    // A drop on empty ground is silent, while one on another seat sounds "wrong". The numbers are
    // totals, so the order of the two places matters.
    for (const auto& [place, wrongs] : {std::pair{Nowhere(), 0}, {Aim(other), 1}}) {
        play.Drag(pile, place);
        EXPECT_LT(Vec2::Distance(pile->Position(), home), 0.01f);
        EXPECT_EQ(play.Heard("wrong"), wrongs);
        EXPECT_TRUE(play.CanTouch(pile));
    }
    EXPECT_FALSE(other->Child(1)->IsActiveSelf());

    play.Drag(pile, seat);
    EXPECT_EQ(play.Heard("rainbow2"), 1);
    EXPECT_EQ(play.Heard(word + "s"), 3);
    // Even after a right drop the pile itself goes home. Its horse is hidden and the seat's own
    // child 1 is shown in its stead, so the pile can be used again in the next step.
    EXPECT_LT(Vec2::Distance(pile->Position(), home), 0.01f);
    EXPECT_FALSE(pile->Child(0)->IsActiveSelf());
    EXPECT_FALSE(play.CanTouch(pile)) << "its collider is off until the bears come";
    EXPECT_TRUE(seat->Child(1)->IsActiveSelf());
    EXPECT_FALSE(play.Find("stage/hints")->Child(seat->SiblingIndex())->IsActiveSelf());
    EXPECT_EQ(PictureOf(seat)->sprite->name, "handleok_" + word);
    EXPECT_EQ(game->CorrectCount, 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(MerryGoRound, EveryThirdDropBringsTheNextItemsAndTheBalloonsGoToTheBears) {
    Play play(MERRY_GO_ROUND, {.seed = 3});
    const auto game = play.The<Game>();
    // GameStep and CorrectCount after each drop. The third drop takes {0, 2} to {1, 0}, as a full
    // step starts the count again, but the ninth takes {2, 2} to {3, 3} and leaves the count
    // standing.
    const List<std::pair<int, int>> after = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 3}};
    for (int drop = 0; drop < after.Count(); ++drop) {
        SCOPED_TRACE(drop);
        // Kept from before the drop, which may raise GameStep.
        const int step = game->GameStep;
        const auto pile = AwaitPiece<MerryGoRoundTouchSystem>(play);
        const auto seat = SeatFor(game, pile);
        const auto rider = Park::Descendant(seat, {0, 0});
        // Read before the drag, since a bear dropped in step 1 fills this place itself. The rider
        // is thus expected only in step 2, when the balloons are handed out.
        const bool riding = seat->Child(0)->IsActiveSelf();
        play.Drag(pile, seat);
        EXPECT_EQ(std::pair(game->GameStep, game->CorrectCount), after[drop]);
        EXPECT_EQ(riding, step == 2);
        if (step == 2) {
            EXPECT_TRUE(Park::AnimatorOf(rider)->IsInState(MerryGoRoundAnimNames::CORRECT_ANIM));
            EXPECT_LT(Vec2::Distance(game->_particle->Position(), rider->Child(3)->Position()), 0.01f);
        }
        // True after the third and sixth drops, when every pile must come back with its next item.
        // The ninth also changes the step, but there is no further item to look for.
        if (game->GameStep != step && game->GameStep <= Game::LAST_STEP) {
            for (int i = 0; i < Game::SEAT_COUNT; ++i) {
                EXPECT_TRUE(play.CanTouch(game->Pile(i)));
                EXPECT_TRUE(game->Pile(i)->Child(game->GameStep)->IsActiveSelf());
            }
        }
    }
    EXPECT_EQ(play.Finish(), Outcome::Success);
    // One for each right drop: three steps of three seats.
    EXPECT_EQ(play.Heard("rainbow2"), 9);
    EXPECT_EQ(play.Heard("ending_game9"), 1);
    EXPECT_EQ(play.Heard("bears"), 1);
    EXPECT_EQ(play.Heard("balloons"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
