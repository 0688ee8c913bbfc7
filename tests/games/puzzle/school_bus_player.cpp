/*
 * Fills the bus by tapping, on each turn, an animal whose ID equals the wanted skin.
 */
#include "games/puzzle/school_bus/activity_bus.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Com::Grimbly::Activities::Bus;

PLAYER("lb_counting_zoo", Outcome::Success) {
    while (!play.Ended()) {
        const auto animal = play.FirstTouchable<Animal>([&](const auto& candidate) {
            return candidate->onDown && candidate->ID() == play.The<ActivityBus>()->_tollivex->skin;
        });
        // Four are seated by then, so the picture shows a half-filled bus with a choice open.
        if (animal && play.The<ActivityBus>()->SeatedCount() == 4)
            play.Shot("choice");
        if (animal)
            play.Tap(animal);
        play.Wait(0.3f);
    }
}

}
