/*
 * Launches the animal silhouette puzzle and checks what a wrong drag, a find and a change of board
 * do to the pieces. The fixture lets the game settle for half a second, then picks one piece that
 * fits the current board and one that doesn't. The tests drag those two and follow the count of
 * finds and the touch locks.
 */
#include "games/puzzle/hide_and_seek/hide_n_seek.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>
#include <set>

namespace Quorbel::Testing {
namespace {

using namespace HideNSeek;

struct HideAndSeek : testing::Test {
    HideAndSeek() {
        play.Wait(0.5f);
        right = game->puzzleObjs[game->curGameIdx];
        // The remainder wraps index 5 round to 0, so this is a piece other than the right one.
        wrong = game->puzzleObjs[(game->curGameIdx + 1) % 6];
    }

    Play play{"entry:Silhouette_Puzzle_Animal"};
    Ref<GameHideNSeekPuzzle> game = play.The<GameHideNSeekPuzzle>();
    Ref<HideNSeekPuzzle> right, wrong;
};

TEST_F(HideAndSeek, AWrongPieceGlidesHomeUntouchable) {
    play.Drag(wrong, game->board);
    EXPECT_EQ(play.Heard("wrong"), 1);
    // Still locked after 0.8 seconds and free after 1.1, so the lock has to end between the two
    // checks.
    play.Wait(0.8f);
    EXPECT_FALSE(play.CanTouch(wrong));
    play.Wait(0.3f);
    EXPECT_TRUE(play.CanTouch(wrong));
    EXPECT_LT((wrong->LocalPosition() - wrong->initPos).Length(), 0.25f);
    EXPECT_EQ(game->correctCnt, 0);
}

TEST_F(HideAndSeek, BrushingTheBoardIsAFindAndThreeDistinctFindsEndTheGame) {
    play.Trace({right, game->board, Aim::Share({0.8f, 0.5f})});
    EXPECT_EQ(game->correctCnt, 1);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("right"), 3);
    EXPECT_EQ(std::set(game->idxCheck.begin(), game->idxCheck.end()).size(), 3u);
}

TEST_F(HideAndSeek, ThePiecesWakeWithTheNextBoardAndItsPieceTakesADragAtOnce) {
    play.Drag(right, game->board);
    ASSERT_EQ(game->correctCnt, 1);
    // A second entry in idxCheck marks the next board. Until then, for three seconds at most, no
    // piece may take a touch in any frame.
    for (int frame = 0; game->idxCheck.Count() == 1; ++frame) {
        ASSERT_LT(frame, 3 * Time::FRAMES_PER_SECOND);
        ASSERT_FALSE(play.FirstTouchable<HideNSeekPuzzle>()) << "a piece woke under the old board";
        play.Frame();
    }
    play.Drag(game->puzzleObjs[game->curGameIdx], game->board);
    EXPECT_EQ(game->correctCnt, 2);
}

TEST_F(HideAndSeek, AGlideThatEndsAfterAFindLeavesThePieceLockedUntilTheNextBoard) {
    play.Tap(wrong);
    play.Drag(right, game->board, 0.2f);
    ASSERT_TRUE(wrong->touchBen && game->correctCnt == 1);
    // Long enough for the glide home to end, which alone would have freed the piece.
    play.Wait(1.5f);
    EXPECT_FALSE(play.CanTouch(wrong));
    play.Wait(0.6f);
    EXPECT_TRUE(play.CanTouch(wrong));
}

}
}
