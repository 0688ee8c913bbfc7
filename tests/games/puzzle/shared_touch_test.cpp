/*
 * Puts two kinds of puzzle piece on one screen under a covering panel and checks that each
 * dispatcher moves only its own kind.
 */
#include "games/puzzle/shared/puzzle_touch.h"
#include "tests/support/touch_bench.h"

namespace Quorbel {
namespace {

using PuzzleTouch = TouchBench;

TEST_F(PuzzleTouch, EachDispatcherDragsOnlyItsOwnPiecesRightToTheEdgeAndUnderTheUi) {
    Panel(canvas, {}, {800, 600});
    const auto jigsaw = Thing("jigsaw", {-2, 0})->Add<QBPuzzleBaseInteractive>();
    const auto sticker = Thing("sticker", {2, 0})->Add<TollivexBaseInterative>();
    sticker->tapSound = Make<SoundClip>();
    const auto dragUp = [](float x) { Down(At(x, 0)), Move(At(x, 4.9f)), Up(At(x, 4.9f)); };

    const auto first = controller->Add<PuzzleTouchHelper>();
    dragUp(-2), dragUp(2);
    EXPECT_VEC2(jigsaw->Position(), -2, 4.9f);
    EXPECT_VEC2(sticker->Position(), 2, 0);
    EXPECT_TRUE(log.Has("Pass"));

    // Removed at once, or both dispatchers would answer the next drags. The cleared log keeps the
    // earlier Pass out of the second half.
    first->DestroyComponentNow();
    controller->Add<TollivexPuzzleFramework>();
    jigsaw->SetPosition({-2, 0});
    log.Clear();
    dragUp(-2), dragUp(2);
    EXPECT_VEC2(jigsaw->Position(), -2, 0);
    EXPECT_VEC2(sticker->Position(), 2, 4.9f);
    EXPECT_TRUE(log.Has("DoSound") && !log.Has("Pass"));
}

}
}
