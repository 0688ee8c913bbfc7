/*
 * Plays Yusko's makeover to its end, one move at a time.
 */
#include "tests/games/makeover/yusko_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_makeover_yusko", Outcome::Success) {
    YuskoHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
