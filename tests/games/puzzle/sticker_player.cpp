/*
 * Completes the sticker puzzle by dragging each touchable sticker to the shape with the same
 * puzzleIdx.
 */
#include "games/puzzle/sticker/sticker_puzzle.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Sticker;

PLAYER("lb_puzzle_piece", Outcome::Success, .errors = {{"Sticker matched", "the game logs each match as an error"}}) {
    while (!play.Ended()) {
        // Gives the last drop, or a change of board, time to finish before the next search.
        play.Wait(0.5f);
        if (const auto sticker = play.FirstTouchable<StickerPuzzle>()) {
            play.Drag(sticker, play.All<StickerTargetPuzzle>().Find(
                                   [&](const auto& shape) { return shape->puzzleIdx == sticker->puzzleIdx; }));
        }
    }
}

}
