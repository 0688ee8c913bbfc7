#pragma once

#include "engine/scene/component.h"

namespace Quorbel {

/// Lets the graphics below its object show only inside the shape of the object's own graphic, and take pointers only
/// inside its rectangle. See also Graphic::invertMask.
class Mask final : public EngineComponent {
public:
    bool showGraphic = true;
    CONTENT_FIELDS(Mask, showGraphic)
};

/// As Mask, for the object's upright rectangle. It needs no graphic and is cheaper.
class RectMask final : public EngineComponent {
public:
    CONTENT_FIELDS(RectMask)
};

}
