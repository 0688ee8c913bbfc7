#include "games/dinosaur/dig_brush/game_dig_brush.h"
#include "tests/support/play/scrub.h"

namespace Quorbel::Testing {

/// Sweeps back and forth over the dig, top to bottom, until the fossil lies bare.
PLAYER("lb_digging", Outcome::Success) {
    const auto dig = play.Find("DigQuad")->Get<MeshRenderer>();
    while (!play.Ended()) {
        if (play.FirstTouchable<TouchReciever>([](const auto& area) { return area->isActive; }))
            Scrub(play, dig->WorldBounds());
        else
            play.Wait(0.2f);
    }
}

}
