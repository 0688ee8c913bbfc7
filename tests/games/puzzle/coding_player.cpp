/*
 * Drags the card for the next direction to the question box until no direction is left, then waits
 * for the end.
 */
#include "games/puzzle/coding/coding_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace GVTCodingGame;

PLAYER("lb_coding_gvt", Outcome::Success) {
    const auto game = play.The<GVTCodingGameManager>();
    while (!game->_correctDirectionList.Empty()) {
        const auto card = play.FirstTouchable<GVTCodingDirectionObject>([&](const auto& candidate) {
            // Index 0 means wanted next, even if the direction comes again later: in R, R, U, R an
            // R card fits, a U card not yet.
            return game->_correctDirectionList.IndexOf(candidate->_buttonDirection) == 0;
        });
        if (card && !game->nowMove)
            play.Drag(card, game->_correctQuestionBoxObj);
        play.Wait(0.3f);
    }
    play.Wait(6.5f);
    play.Shot("prize");
    play.WaitUntil([&] { return play.Ended(); });
}

}
