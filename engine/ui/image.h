#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Quorbel {

/// The way that a partly filled image grows.
enum class FillMethod { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// Shows a sprite over its rectangle, or plain colour without one.
class Image : public Graphic {
public:
    /// Canvas units to one world unit of a sprite.
    static constexpr float UNITS_PER_SPRITE_UNIT = 100;

    Ref<Sprite> sprite;
    SpriteFit fit = SpriteFit::Stretched;
    bool preserveAspect = false; ///< Shrinks a stretched picture towards the pivot to keep its shape.
    FillMethod fillMethod = FillMethod::None;
    float fillStartAngle = 90; ///< Where a round fill begins: degrees anticlockwise from the right.

    float FillAmount() const { return m_fillAmount; }
    /// The share that shows when there is a fill method; clamped to 0 to 1.
    void SetFillAmount(float amount);

    /// The sprite's own size in canvas units; zero without a sprite.
    Vec2 NativeSize() const;
    /// Gives the rectangle that size, drawing its anchors together. Does nothing without a sprite.
    void SetNativeSize();

    Vec2 PreferredSize() const override { return NativeSize(); }
    void DrawGraphic(DrawList& out, Color tint) override;

private:
    float m_fillAmount = 1;

public:
    CONTENT_FIELDS(Image, sprite, fit, preserveAspect, fillMethod, fillStartAngle, m_fillAmount)
};

/// Shows a texture, or the coats of a material, over its rectangle.
class RawImage : public Graphic {
public:
    Ref<Texture> texture; ///< Without one the material is drawn, or else plain colour.
    Rect uvRect = {0, 0, 1, 1};
    CONTENT_FIELDS(RawImage, texture, uvRect)

    /// A unit for each pixel shown. Does nothing without a texture.
    void SetNativeSize();

    Vec2 PreferredSize() const override;
    void DrawGraphic(DrawList& out, Color tint) override;
};

}
