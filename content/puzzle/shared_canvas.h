#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit {

/// Canvas units to a world unit, on a canvas that is kept 1080 high.
constexpr float CANVAS_UNIT = 108;

/// For a game that asks for a canvas but plays with sprites: turns a finished tree in world units into a canvas that
/// looks the same. The root's children must lie at its origin. Laid out for 4:3, it shrinks on a narrower screen.
inline Node AsCanvasOfSprites(const Node& root) {
    for (const auto& child : root->Children())
        child->SetLocalScale(child->LocalScale() * CANVAS_UNIT);
    return root.CameraCanvas().ByHeight(1440);
}

}
