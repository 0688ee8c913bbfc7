/*
 * Lets CookieHands choose one move after another until the play has ended.
 */
#include "tests/games/dessert/cookie_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_cookie_cutter", Outcome::Success) {
    CookieHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
