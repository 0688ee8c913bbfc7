#include "games/body/heart_run/hear_run.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// Taps the runner as fast as it answers: a tap during its bounce would be lost.
PLAYER("lb_heartrun", Outcome::Success) {
    const auto game = play.The<MyBody::HearRun>();
    if (game->sceneState == MyBody::SceneState::Ready) {
        play.Wait(0.6f); // a look at the pointing hand first
        play.Shot("guide");
    }
    while (!play.Ended()) {
        if (game->isAni) {
            play.Frame();
            continue;
        }
        play.Tap(play.Find("Player"));
        play.Wait(0.05f);
    }
}

}
