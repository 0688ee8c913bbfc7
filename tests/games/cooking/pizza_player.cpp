/*
 * Plays the pizza through with seed-chosen moves, expecting success.
 */
#include "tests/games/cooking/pizza_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_pizza_pizza", Outcome::Success) {
    PizzaHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
