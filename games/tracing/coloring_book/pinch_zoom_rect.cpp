/*
 * Hands the engine's current touches to the pinch logic in PinchZoomBase.
 */
#include "games/tracing/coloring_book/pinch_zoom_rect.h"

namespace Quorbel::Fossara::Game::Coloring {

List<Touch> PinchZoomRect::Touches() const {
    return Input::Touches();
}

}
