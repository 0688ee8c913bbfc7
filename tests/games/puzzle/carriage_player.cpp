/*
 * Drags free parts to the slots that share their eventkey, until the game ends.
 */
#include "games/puzzle/carriage/pumpkin_ctrl.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace DragKit;

PLAYER("lb_puzzle_pumpkin", Outcome::Success, .errors = {{"[DragItem] ", "parts trace every press and release"}}) {
    const auto game = play.The<Dev::PumpkinCtrl>();
    while (!play.Ended()) {
        const auto part = play.FirstTouchable<DragItem>([](const auto& candidate) {
            // A part already attached, or whose image takes no raycasts, is passed over, so a
            // placed part is not dragged again.
            return candidate->dragItemStatus == DragItemStatus::Free && candidate->img->raycastTarget;
        });
        if (part)
            play.Drag(part, game->availSlots.Find([&](const auto& slot) { return slot->eventkey == part->eventkey; }),
                      0.7f);
        play.Wait(0.3f);
    }
}

}
