#include "tests/games/makeover/tamsel_hands.h"

namespace Quorbel::Testing {

/// Washes Tamsel, dries him, colours his three locks, dresses him and gives him an accessory, each choice by the seed.
PLAYER("lb_makeover_tamsel", Outcome::Success) {
    TamselHands hands(play);
    while (!play.Ended())
        hands.NextMove();
}

}
