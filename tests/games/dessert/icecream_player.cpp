/*
 * Plays the ice cream game move by move until the play has ended.
 */
#include "games/dessert/icecream/icecream_game_manager.h"
#include "tests/games/dessert/icecream_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_dessert_icecream", Outcome::Success) {
    IcecreamHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
