#pragma once

#include "engine/render/texture.h"

namespace Quorbel::Painter {

/// What one stamp looks like. A value: copies share their textures.
struct Brush {
    /// What happens to the canvas under the stamp's shape.
    enum class ColorBlendType {
        UseColor,       ///< Covered with the colour, as far as that is opaque.
        UseBrush,       ///< Covered with the stamp's own colours.
        UsePattern,     ///< Covered with the pattern.
        NeutralBrush,   ///< As UseBrush, mixed half and half with the colour.
        NeutralPattern, ///< As UsePattern, mixed half and half with the colour.
        AlphaOnly,      ///< Takes the colour's alpha.
        EraseByAlpha,   ///< Loses as much alpha as the colour has.
        TintBrush,      ///< Covered with the stamp's own colours, multiplied by the colour.
    };

    Ref<Texture> brushTexture; ///< Its alpha is the shape.
    /// One that repeats is tiled over the canvas pixel for pixel; any other is stretched over the whole canvas.
    Ref<Texture> patternTexture;
    float brushScale = 0.1f;     ///< The share of the canvas's width, and of its height, that the stamp spans.
    bool autoBrushRatio = false; ///< Shrinks one side of the stamp, so that it keeps the shape of its texture.
    float rotateAngle = 0;       ///< Degrees anticlockwise.
    Quorbel::Color brushColor;
    ColorBlendType colorBlendType = ColorBlendType::UseColor;
    RECORD_FIELDS(Brush, brushTexture, patternTexture, brushScale, autoBrushRatio, rotateAngle, brushColor,
                  colorBlendType)

    Brush() = default;
    Brush(Ref<Texture> texture, float scale, Quorbel::Color color, ColorBlendType blending = ColorBlendType::UseColor)
        : brushTexture(std::move(texture)), brushScale(Quorbel::Math::Clamp01(scale)), brushColor(color),
          colorBlendType(blending) {}

    Brush Clone() const { return *this; }

    Ref<Texture> BrushTexture() const { return brushTexture; }
    Ref<Texture> PatternTexture() const { return patternTexture; }
    float Scale() const { return Quorbel::Math::Clamp01(brushScale); }
    bool AutoBrushRatio() const { return autoBrushRatio; }
    float RotateAngle() const { return rotateAngle; }
    Quorbel::Color Color() const { return brushColor; }
    ColorBlendType ColorBlending() const { return colorBlendType; }

    void SetBrushTexture(Ref<Texture> texture) { brushTexture = std::move(texture); }
    void SetPatternTexture(Ref<Texture> texture) { patternTexture = std::move(texture); }
    void SetScale(float scale) { brushScale = Quorbel::Math::Clamp01(scale); }
    void SetRotateAngle(float degrees) { rotateAngle = degrees; }
    void SetColor(Quorbel::Color color) { brushColor = color; }
    void SetColorBlending(ColorBlendType blending) { colorBlendType = blending; }
};

using ColorBlendType = Brush::ColorBlendType;

}
