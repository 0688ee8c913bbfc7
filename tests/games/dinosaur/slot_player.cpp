/*
 * Plays the slot game by nudging one reel at a time towards an unmatched picture, reading the
 * board afresh on each pass.
 */
#include "tests/games/dinosaur/slot_hands.h"

namespace Quorbel::Testing {

using namespace Fossara::Game::Slot;

PLAYER("lb_slot", Outcome::Success) {
    const auto game = play.The<GameSlot>();
    while (!play.Ended()) {
        play.Wait(0.2f);
        if (game->slots.Empty() || !game->slots[0]->interactable || game->IsSlotsSelfMoving())
            continue;
        const auto first = game->slots[0]->currentIndex();
        const List<int> unmatched = Unmatched(game);
        if (unmatched.Empty() || !first)
            continue;
        // Keeping the first reel's picture while it is unmatched spares turning that reel.
        const int target = unmatched.Contains(*first) ? *first : unmatched[0];
        const auto reel = game->slots.Find([&](const auto& slot) { return slot->currentIndex() != target; });
        if (reel)
            Nudge(play, reel, target);
    }
}

}
