#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Quorbel {

/// A ribbon through points, flat in x and y.
class LineRenderer : public Drawable {
public:
    List<Vec3> points;
    bool worldSpace = true; ///< False takes the points, and the widths, in the object's own space.
    bool loop = false;
    bool rounded = true; ///< Round ends and corners.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = {1, 1, 1, 1};
    Color endColor = {1, 1, 1, 1};
    MaskInteraction maskInteraction = MaskInteraction::None;
    Ref<Material> material; ///< Optional. Its texture is stretched along the line.
    CONTENT_FIELDS(LineRenderer, points, worldSpace, loop, rounded, startWidth, endWidth, startColor, endColor,
                   maskInteraction, material)

    void Draw(DrawList& out) override;
};

}
