/*
 * Solves the memory game by tapping any card first and then one of the same name, until the game
 * ends.
 */
#include "games/puzzle/memory/game_flip_card.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace FlipCard;

PLAYER("lb_flipcard", Outcome::Success) {
    const auto game = play.The<GameFlipCard>();
    while (!play.Ended()) {
        const auto open = game->FirstTapCard();
        const auto card = play.FirstTouchable<CardInteractive>([&](const auto& candidate) {
            return candidate->IsEndShowAni() && (!open || candidate->GetCardName() == open->GetCardName());
        });
        // No card may be ready while others turn, so the loop just waits.
        if (card)
            play.Tap(card);
        play.Wait(0.3f);
    }
}

}
