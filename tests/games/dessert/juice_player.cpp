/*
 * Plays the juice game move by move until the play has ended.
 */
#include "tests/games/dessert/juice_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_dessert_juice", Outcome::Success) {
    JuiceHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
