/*
 * Taps BtnGameEnd whenever it can be touched, looking every half second until the play has ended.
 */
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

PLAYER("extra:demo", Outcome::Success, .launch = {.type = "demo", .label = "lb_demo"}) {
    while (!play.Ended()) {
        if (const auto button = Scenes::Find("BtnGameEnd"); play.CanTouch(button))
            play.Tap(button);
        play.Wait(0.5f);
    }
}

}
