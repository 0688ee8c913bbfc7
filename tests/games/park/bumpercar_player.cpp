/*
 * Seats a rider in the car whose name has the rider's, as long as its child for the current step
 * is active.
 */
#include "games/park/bumpercar/bumper_car_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace BumperCars;

PLAYER("lb_shapes_colors_bumpercar", Outcome::Success) {
    const auto game = play.The<BumperCarGame>();
    MatchPieces<BumperCarTouchSystem>(play, [&](const Ref<BumperCarTouchSystem>& rider) -> Ref<SceneObject> {
        // GameStep is compared first, so Child is not asked for an index of STEP_COUNT.
        if (game->GameStep >= BumperCarGame::STEP_COUNT || !rider->Child(game->GameStep)->IsActive())
            return {};
        return game->_bumperCarsParent->Children().Find(
            [&](const auto& car) { return Park::NameHas(car, rider->Name()); });
    });
}

}
