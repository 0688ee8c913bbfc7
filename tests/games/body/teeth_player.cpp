#include "games/body/teeth/game_teeth.h"
#include "tests/support/play/scrub.h"

namespace Quorbel::Testing {

/// Brushes the teeth over and over, which also sweeps the germs off, until the mouth smiles.
PLAYER("lb_teeth", Outcome::Success) {
    while (!play.Ended()) {
        const auto area = play.FirstTouchable<TouchReciever>([](const auto& area) { return area->isActive; });
        const Ref<SceneObject> teeth = Scenes::Find("TeethShader");
        if (area && teeth)
            Scrub(play, teeth->Get<MeshRenderer>()->WorldBounds(), 16);
        else
            play.Wait(0.2f);
    }
}

}
