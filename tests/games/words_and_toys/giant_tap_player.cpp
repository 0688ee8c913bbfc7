/*
 * Taps the clam about every 0.2 seconds while the game is playing, until the play ends in success.
 */
#include "games/words_and_toys/giant_tap/game_giant_tap.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace GiantTap;

PLAYER("lb_gianttap", Outcome::Success) {
    const auto game = play.The<GameGiantTap>();
    while (!play.Ended()) {
        const auto clam = play.FirstTouchable<TouchReciever>();
        if (clam && game->IsPlaying())
            play.Tap(clam);
        play.Wait(0.2f);
    }
}

}
