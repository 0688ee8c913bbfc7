#include "games/dinosaur/wash_teeth/dino_wash_teeth_framework.h"
#include "tests/support/play/scrub.h"

namespace Quorbel::Testing {

/// Scrubs back and forth over the teeth, top to bottom, until they shine.
PLAYER("dino_washteeth_1", Outcome::Success) {
    const auto teeth = play.Find("ToothQuad")->Get<MeshRenderer>();
    while (!play.Ended()) {
        if (play.FirstTouchable<TouchReciever>([](const auto& area) { return area->isActive; }))
            Scrub(play, teeth->WorldBounds());
        else
            play.Wait(0.2f);
    }
}

}
