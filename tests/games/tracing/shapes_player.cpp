/*
 * Plays the lettering content by tracing each touchable handle, one pass after another, until the
 * play has ended.
 */
#include "tests/games/tracing/shapes_hands.h"

namespace Quorbel::Testing {

PLAYER("lb_lettering_gvt", Outcome::Success) {
    for (int pass = 0; !play.Ended(); play.Wait(0.3f)) {
        if (const auto handle = play.FirstTouchable<ShapeTracing::Tracing_HandleController>()) {
            play.Shot(Format("pass_{}", pass++));
            TraceShape(play, handle);
        }
    }
}

}
