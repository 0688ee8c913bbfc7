#pragma once

#include "engine/render/texture.h"

namespace Quorbel {

/// A rectangle of a texture, with the point it is held by and its size in the world.
class Sprite : public Asset {
public:
    Ref<Texture> texture;
    Rect rect;                 ///< Pixels of the texture, from its lower left corner.
    Vec2 pivot = {0.5f, 0.5f}; ///< 0 to 1 across `rect`.
    float pixelsPerUnit = 100;
    Vec4 border; ///< Pixels that slicing does not stretch: x left, y bottom, z right, w top.
    CONTENT_FIELDS(Sprite, texture, rect, pivot, pixelsPerUnit, border)

    static Ref<Sprite> Create(Ref<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    /// Over the whole texture.
    static Ref<Sprite> Whole(Ref<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    /// World units, at scale 1.
    Vec2 Size() const;
    /// World units, with the pivot at the origin.
    Rect LocalRect() const;
    Bounds LocalBounds() const;
    /// `rect` in texture coordinates.
    Rect UvRect() const;
    /// The colour at a point given as 0 to 1 across the sprite. Decodes the texture.
    Color Sample(Vec2 point) const;
};

}
