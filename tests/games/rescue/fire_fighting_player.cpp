/*
 * Puts out the fires by tapping a burning one every 0.2 seconds. While the game blocks touches it
 * only waits, and the target is chosen anew before each tap.
 */
#include "games/rescue/fire_fighting/game_fire.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace FireFighting;

/// Sprays the big fire first, then each small one that still burns.
PLAYER("lb_firenew", Outcome::Success) {
    const auto game = play.The<GameFire>();
    bool shot = false;
    while (!play.Ended()) {
        if (game->IsTouchBen()) {
            play.Wait(0.2f);
            continue;
        }
        const auto burning = [](const Ref<Fire_FireController>& fire) { return fire->IsAlive(); };
        auto fire = play.FirstTouchable<Fire_FireController>(
            [&](const auto& each) { return burning(each) && each->_fireType == FireType::BIG; });
        // Reached only when no big fire can be tapped.
        if (!fire)
            fire = play.FirstTouchable<Fire_FireController>(burning);
        if (fire) {
            // Waits until lifeCnt has dropped below 10, so that the single picture shows a big
            // fire already being sprayed.
            if (!shot && fire->_fireType == FireType::BIG && fire->lifeCnt < 10) {
                shot = true;
                play.Shot("spraying");
            }
            play.Tap(fire);
        }
        play.Wait(0.2f);
    }
}

}
