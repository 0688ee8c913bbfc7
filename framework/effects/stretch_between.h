#pragma once

#include "engine/scene/component.h"

namespace Quorbel {

/// Keeps its object at `from`, turned so that its x axis points at `to`, and stretched along x so that a picture
/// `length` long from the object's place to the right reaches `to`: a beam, a rope or a hose between two moving things.
class StretchBetween : public Component {
public:
    Ref<SceneObject> from, to;
    float length = 1;
    CONTENT_FIELDS(StretchBetween, from, to, length)

protected:
    void OnLateFrame() override;
};

}
