#pragma once

#include "framework/ui/pinch_zoom_rect.h"

namespace Quorbel::Fossara::Game::Coloring {

/// The framework's pinch zoom, on the engine's own touches and with a flag of its own.
class PinchZoomRect : public PinchZoomBase {
public:
    static inline PerRun<bool> isZooming;
    CONTENT_FIELDS(PinchZoomRect)

protected:
    List<Touch> Touches() const override;
    bool& Zooming() const override { return isZooming; }
};

}
