/*
 * Plays the resin shaker game through to success with random choices. About every 0.4 s the loop
 * looks at the game's step and makes the one gesture that step needs: tap a shape, drag a part,
 * tap the lamp or swipe the charm.
 */
#include "games/words_and_toys/resin_shaker/game_resin_shaker.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace ResinShaker;

PLAYER("lb_resinshaker", Outcome::Success) {
    using Step = GameResinShaker::GameStep;
    const auto game = play.The<GameResinShaker>();
    // Its own stream, so that each seed tries another shape and another way to fill it.
    RandomStream whim(Engine::Settings().seed.value_or(0));
    // Each flag lets its screenshot be taken once: exchange returns the old value, which is false
    // only on the first turn.
    bool chosen = false, shown = false, shaken = false;
    while (!play.Ended()) {
        play.Wait(0.4f);
        // Gestures wait until the new screen has settled.
        if (game->IsChangingScreen())
            continue;
        if (game->_GameStep() == Step::SELECT) {
            if (!std::exchange(chosen, true))
                play.Shot("shapes");
            play.Tap(whim.Pick(play.All<Resin_ShakerSelector>()));
        } else if (game->_GameStep() == Step::PARTS) {
            const Vec2 middle = play.The<Resin_ShakerController>()->Position();
            // Picks a part not yet on the charm, so one that did not stay is tried again on a
            // later turn, at another spot.
            if (const auto part =
                    play.FirstTouchable<Resin_PartsController>([](const auto& it) { return !it->onShaker; }))
                play.Drag(part, Aim::World(middle + Vec2(whim.Float(-1.5f, 1.5f), whim.Float(-1.5f, 1.5f))));
        } else if (game->_GameStep() == Step::BAKE) {
            play.Tap(Aim::World(play.Find("lamp")->Position()));
        } else if (game->_GameStep() == Step::SHAKE) {
            if (!std::exchange(shaken, true))
                play.Shot("shake");
            play.Swipe(Aim::World({-2.5f, 0, 0}), {0.5f, 0});
        } else if (!std::exchange(shown, true)) {
            // The word, with its picture dropped in above it.
            play.Wait(3.5f);
            play.Shot("word");
        }
    }
}

}
