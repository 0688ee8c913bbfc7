/*
 * Plays the pizza run until its hearts are used up: it presses the start button, jumps over
 * obstacles for a while, then lets them hit and takes a picture of each hit.
 */
#include "games/running/pizza/street.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace PizzaRunning;

/// The street has no end, so the player jumps for a while and then lets the hearts go.
PLAYER("lb_pizza_running", Outcome::Success) {
    const auto run = play.The<PizzaRunningController>();
    const auto street = play.The<GameBGController>();
    const auto isJustAhead = [&](const Ref<ObstacleObj>& obstacle) {
        const float distance = obstacle->Position().x - run->playerObj->Position().x;
        // The reach grows with the street's speed: at a speed of 10, an obstacle counts from 4
        // units away.
        return distance > 1 && distance < 0.4f * street->moveSpeed;
    };
    while (!run->gameEnd) {
        if (run->canvasGo->IsActive()) {
            play.Shot("start button");
            play.Tap(play.Find("Go"));
        } else if (street->Position().x > -120 && std::ranges::any_of(play.All<ObstacleObj>(), isJustAhead)) {
            play.Tap(Aim::Share({0.6f, 0.4f}));
        } else if (run->obstacleCoroutine) {
            // The picture is taken half a second into the hit, and the longer wait after it keeps
            // the same hit from being taken again.
            play.Wait(0.5f);
            play.Shot(Format("hit {}", run->curObstacleState));
            play.Wait(1.3f);
        }
        play.Frame();
    }
    play.Wait(1.5f);
    play.Shot("end board");
    play.WaitUntil([&] { return play.Ended(); });
}

}
