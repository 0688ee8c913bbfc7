#include "games/makeover/princess/princess_frog_prince_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace FrogPrince;

/// Puts a finger down once the game scene shows, and keeps it there: the prince is a frog whenever she looks.
PLAYER("lb_princess_frogprince", Outcome::Success) {
    const auto game = play.The<PrincessFrogPrinceGame>();
    play.WaitUntil([&] { return play.Ended() || game->gameStep[2]->IsActive(); }, 120);
    const bool holding = game->gameStep[2]->IsActive();
    if (holding)
        play.Press(game->touch);
    play.WaitUntil([&] { return play.Ended() || game->gameStep[3]->IsActive() || game->gameStep[4]->IsActive(); }, 120);
    if (!play.Ended())
        play.Shot("outcome");
    play.WaitUntil([&] { return play.Ended(); }, 120);
    if (holding)
        play.Release();
}

}
