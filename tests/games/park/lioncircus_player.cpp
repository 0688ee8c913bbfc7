/*
 * Taps the right box after every wait of 2 in which the "cover" scene is present, until the game
 * ends.
 */
#include "tests/games/park/lioncircus_stage.h"

namespace Quorbel::Testing {

PLAYER("lb_shapes_colors_lioncircus", Outcome::Success) {
    const CircusStage stage(play);
    while (!play.Ended()) {
        play.Wait(2);
        if (Scenes::Find("cover"))
            play.Tap(stage.Box(true));
    }
}

}
