#pragma once

#include "content/kit/characters/figure.h"

namespace Quorbel::Kit {

/// A figure in parts, 10 units high around (0, 0). Each part is drawn around its joint. `arm`, `leg` and their joints
/// are those on the right of the screen; the left ones mirror them.
struct Cutout {
    static constexpr float HEIGHT = 10;

    std::optional<Art> tail, leg, arm, body, head, held;
    Vec2 tailJoint{1.2f, -3.2f}, hip{0.85f, -3.4f}, shoulder{1.3f, -1.15f}, neck{0, -0.5f};
    Vec2 eyes{0, 2.2f}, mouth{0, 0.95f}; ///< From the neck.
    float faceWidth = 4;                 ///< 0 for no face.
};

Cutout CutoutOf(const Figure& figure);

}
