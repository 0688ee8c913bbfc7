/*
 * Lets CupcakeHands choose one move after another until the play has ended.
 */
#include "tests/games/dessert/cupcake_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_dessert_cupcake", Outcome::Success) {
    CupcakeHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
