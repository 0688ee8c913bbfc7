#include "games/body/lung/game_lung.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using Dev::GameLung;

/// Taps the child whenever it is ready to take a breath, until every candle is out.
PLAYER("lb_lung", Outcome::Success) {
    const auto game = play.The<GameLung>();
    while (!play.Ended()) {
        const auto kid = play.Find("lungboy");
        if (!kid || game->isTouchBen || game->isGameEnd) {
            play.Wait(0.2f);
            continue;
        }
        play.Tap(Aim::World(kid->Position()));
        play.Wait(0.4f);
    }
}

}
