/*
 * Plays the colour laboratory to its end, with a tap and a picture each time the flask can be
 * touched.
 */
#include "games/tracing/color_lab/game_color_laboratory.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using Lab = ColorLab::GameColorLaboratory;

PLAYER("lb_colorlaboratory", Outcome::Success) {
    for (int taps = 0; !play.Ended(); play.Wait(0.8f)) {
        const auto flask = Scenes::Find(Lab::FLASK_NAME);
        if (!flask)
            play.Shot("hair");
        if (!flask || !play.CanTouch(flask))
            continue;
        // Outside the intro the tubes alternate: taps of 1, 2 and 3 give children 2, 0 and 2.
        if (play.Find(Lab::CAMERA_ROOT)->Get<Animator>()->IsInState(Lab::ANI_CAMERA_INTRO))
            play.Tap(flask);
        else
            play.Tap(play.Find(Lab::FLASK_GROUP_NAME)->Child(taps * 2 % 4));
        play.Wait(0.8f);
        play.Shot(Format("tap_{}", ++taps));
    }
}

}
