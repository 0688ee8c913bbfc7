/*
 * Completes the object puzzle by dragging whichever part can be touched to its own target, every
 * half second.
 */
#include "games/puzzle/object/object_puzzle.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

PLAYER("lb_puzzle_obj", Outcome::Success) {
    while (!play.Ended()) {
        play.Wait(0.5f);
        if (const auto part = play.FirstTouchable<ObjectParts::ObjectPuzzle>())
            play.Drag(part, part->targetObj);
    }
}

}
