#include "games/vehicletown/driving/police_catch.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace VehicleTown;

/// Grabs the spotlight and drags it onto the thief that shows, then waits for the catch to end.
PLAYER("lb_motorvale_policeCar_catch", Outcome::Success) {
    const auto car = play.The<PoliceCar>();
    while (!play.Ended()) {
        const int shown = *PoliceCar::curTheifIdx;
        // A caught thief's collider is off until it has gone.
        const auto thief = shown < car->thiefs.Count() ? car->thiefs[shown]->Get<Theif>() : nullptr;
        if (thief && thief->IsActive() && thief->boxcol->IsEnabled() && !*PoliceGameSpotLight::touchBen &&
            play.CanTouch(car->SpotLight)) {
            if (shown == 0)
                play.Shot("thief");
            play.Drag(car->SpotLight, Aim::World(car->thiefs[shown]->Position()), 0.6f);
            if (shown == 0)
                play.Shot("caught");
        }
        play.Wait(0.3f);
    }
}

}
