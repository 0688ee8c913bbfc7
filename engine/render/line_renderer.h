#pragma once

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"

namespace Quorbel {

/// How a line's texture lies along it.
enum class LineTextureMode {
    Stretch, ///< Once over the whole line.
    Tile,    ///< Again after each stretch as long as the line is wide at its start.
};

/// A ribbon through points, flat in x and y. Along it, widths and colours go from 0 at the first point to 1 at the
/// last, by length.
class LineRenderer : public Drawable {
public:
    List<Vec3> points;
    bool worldSpace = true; ///< False takes the points, and the widths, in the object's own space.
    bool loop = false;
    bool rounded = true; ///< Round ends and corners.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// With keys, it gives the width along the line, times `widthMultiplier`, in place of the two widths.
    Curve widthCurve;
    float widthMultiplier = 1;
    Color startColor = {1, 1, 1, 1};
    Color endColor = {1, 1, 1, 1};
    Gradient colorGradient; ///< With keys, it gives the colour along the line in place of the two colours.
    LineTextureMode textureMode = LineTextureMode::Stretch;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Ref<Material> material; ///< Optional. A tiled texture needs to wrap by repeating.
    CONTENT_FIELDS(LineRenderer, points, worldSpace, loop, rounded, startWidth, endWidth, widthCurve, widthMultiplier,
                   startColor, endColor, colorGradient, textureMode, maskInteraction, material)

    float WidthAt(float along) const;
    Color ColorAt(float along) const;

    void Draw(DrawList& out) override;
};

}
