/*
 * Plays the pasta through with seed-chosen moves, expecting success.
 */
#include "tests/games/cooking/pasta_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_pizza_pasta", Outcome::Success) {
    PastaHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
