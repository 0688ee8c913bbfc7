/*
 * Plays the counting game by bringing the number of seated passengers to quizNumber. Below it, a
 * waiting passenger is dragged to an empty seat; above it, a seated one is tapped. At the right
 * number it does nothing and lets the game move on.
 */
#include "games/rescue/counting/game_counting.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Counting;

namespace {

bool IsWaiting(const Ref<Counting_PassengerController>& passenger) {
    return passenger->passengerType == PassengerType::outside && passenger->IsActive();
}

bool IsSeated(const Ref<Counting_PassengerController>& passenger) {
    return passenger->passengerType == PassengerType::inside && passenger->IsActive();
}

}

PLAYER("lb_counting_1600", Outcome::Success) {
    const auto game = play.The<GameCounting>();
    // Differs from step 0, so that the first step gets its picture too.
    int shotStep = -1;
    while (!play.Ended()) {
        // The bus can be absent for a while, so it is tested before each use.
        if (!game->canTouch || !game->bus) {
            play.Wait(0.2f);
            continue;
        }
        if (shotStep != game->step && game->bus->GetCount() > 0) {
            shotStep = game->step;
            play.Shot(Format("step_{}", game->step));
        }
        const int count = game->bus->GetCount();
        if (count < game->quizNumber) {
            const auto seat =
                game->bus->passengerPos.Find([](const Ref<SceneObject>& each) { return each->ChildCount() == 0; });
            // Both are needed: there may be no passenger ready or no seat free yet.
            if (const auto passenger = play.FirstTouchable<Counting_PassengerController>(IsWaiting); passenger && seat)
                play.Drag(passenger, seat, 0.35f);
        } else if (count > game->quizNumber) {
            if (const auto passenger = play.FirstTouchable<Counting_PassengerController>(IsSeated))
                play.Tap(passenger);
        }
        play.Wait(0.25f);
    }
}

}
