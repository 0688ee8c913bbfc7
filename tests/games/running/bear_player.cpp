/*
 * Plays the bear's run to a successful end, tapping only when a pot hangs too high to be reached
 * by running.
 */
#include "games/running/bear/activity_bear.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Kapo::Running::NumberRunning;

PLAYER("lb_running_bear", Outcome::Success) {
    const auto bear = play.The<Bear>();
    const float ground = bear->Parent()->Position().y;
    if (play.WaitUntil([] { return bool(Scenes::Find("JumpHelp(Clone)")); }, 8))
        play.Shot("hint");
    while (!play.Ended()) {
        // High means more than 5 above the ground and near means less than 4 away on either side.
        // Pots that are not enabled are passed over.
        const bool highPotNear = play.All<Honey>().Any([&](const Ref<Honey>& pot) {
            return pot->IsEnabled() && pot->Position().y > ground + 5 &&
                   std::abs(pot->Position().x - bear->Position().x) < 4;
        });
        if (highPotNear)
            play.Tap(play.The<UIPointer>());
        play.Wait(0.1f);
    }
}

}
