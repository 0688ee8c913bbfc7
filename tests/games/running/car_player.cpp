/*
 * Plays the car game by steering for the wanted item until the game is over, with pictures of the
 * tip and the finish.
 */
#include "tests/games/running/car_driving.h"

namespace Quorbel::Testing {

PLAYER("lb_running_b", Outcome::Success) {
    const auto game = play.The<RunB::GameRunB>();
    if (play.WaitUntil([&] { return game->CanMove(); }, 5) && game->IsTutorial()) {
        play.Wait(0.6f);
        play.Shot("tip");
    }
    while (!game->IsGameEnd())
        SteerForWanted(play);
    play.Wait(3);
    play.Shot("finish");
    play.WaitUntil([&] { return play.Ended(); });
}

}
