/*
 * Polls the bandage game until it ends: each pass picks a band that can be touched now and the
 * first active guide, then drags one onto the other.
 */
#include "games/body/band/game_band.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using Dev::GameBand;

/// Carries a bandage from the board onto each marked spot in turn.
PLAYER("lb_band", Outcome::Success) {
    const auto game = play.The<GameBand>();
    while (!play.Ended()) {
        const auto band = game->listBandObj.Find([&](const Ref<TouchReciever>& candidate) {
            return candidate->Owner()->IsActive() && play.CanTouch(candidate);
        });
        // Stays null while there is no kid, which the check below treats as a reason to wait.
        const auto spot =
            game->kid
                ? game->kid->listBandAttachGuide.Find([](const Ref<SceneObject>& guide) { return guide->IsActive(); })
                : nullptr;
        if (game->isTouchBen || game->isGameEnd || !band || !spot) {
            play.Wait(0.2f);
            continue;
        }
        play.Drag(band, spot, 0.5f);
        play.Wait(0.3f);
    }
}

}
