#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Quorbel {

/// Shows a sprite, its pivot at the object's position.
class SpriteRenderer : public Drawable {
public:
    Ref<Sprite> sprite;
    Color color = {1, 1, 1, 1};
    bool flipX = false; ///< Mirrors the picture about its pivot; children and colliders stay as they are.
    bool flipY = false;
    SpriteFit fit = SpriteFit::Stretched;
    Vec2 size = {1, 1}; ///< Local units covered when sliced or tiled.
    MaskInteraction maskInteraction = MaskInteraction::None;
    Ref<Material> material; ///< Optional: gives a further tint and the blend.
    CONTENT_FIELDS(SpriteRenderer, sprite, color, flipX, flipY, fit, size, maskInteraction, material)

    /// What the picture covers in the object's own space; empty without a sprite.
    Rect LocalRect() const;
    /// The world-space box around the picture; a point without a sprite.
    Bounds WorldBounds() const;

    void Draw(DrawList& out) override;
};

/// An unseen shape for drawables with a MaskInteraction. Several masks add up.
class SpriteMask : public EngineComponent {
public:
    Ref<Sprite> sprite;
    float alphaCutoff = 0.5f; ///< Pixels of the sprite with less alpha are outside.
    /// When set, the mask reaches only drawables sorted after the back place, up to and including the front place.
    bool limitedRange = false;
    std::string backLayer = "Default";
    int backOrder = 0;
    std::string frontLayer = "Default";
    int frontOrder = 0;
    CONTENT_FIELDS(SpriteMask, sprite, alphaCutoff, limitedRange, backLayer, backOrder, frontLayer, frontOrder)

    bool Reaches(const Drawable& drawable) const;
};

}
