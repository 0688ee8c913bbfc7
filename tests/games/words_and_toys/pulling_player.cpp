/*
 * Taps the leaves whenever no animation is running until the radish is out, then takes pictures of
 * the ending and waits for it to finish.
 */
#include "games/words_and_toys/pulling/pulling_radish_ctrl.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

PLAYER("lb_pulling", Outcome::Success) {
    const auto game = play.The<Dev::PullingRadishCtrl>();
    while (!play.Ended()) {
        if (game->processNum == Dev::PullingRadishCtrl::PULLED_OUT) {
            play.Wait(1.2f);
            play.Shot("pulled out");
            play.Wait(2.6f);
            play.Shot("floating");
            play.WaitUntil([&] { return play.Ended(); });
            break;
        }
        const auto leaves = play.FirstTouchable<Button>();
        if (leaves && !game->isPlayAni) {
            play.Tap(leaves);
            // Taps less than a second apart count once, so the next one waits a little longer.
            play.Wait(1.1f);
        } else {
            play.Wait(0.25f);
        }
    }
}

}
