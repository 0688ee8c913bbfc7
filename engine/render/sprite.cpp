/*
 * Converts a sprite's pixel rectangle into world units, by pixelsPerUnit, and into texture
 * coordinates, by the texture's size. The bounds follow from LocalRect, and Sample reads through
 * UvRect.
 */
#include "engine/render/sprite.h"

namespace Quorbel {

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    auto sprite = Make<Sprite>();
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Ref<Sprite> Sprite::Whole(Ref<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    // The size is read from the texture here, so it must be present.
    auto sprite = Create(texture, {0, 0, float(texture->width), float(texture->height)}, pivot, pixelsPerUnit);
    sprite->name = texture->name;
    return sprite;
}

Vec2 Sprite::Size() const {
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

// A rectangle of 200 x 100 pixels at 100 per unit with a centred pivot gives {-1, -0.5, 2, 1}.
Rect Sprite::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds Sprite::LocalBounds() const {
    const Rect area = LocalRect();
    return {area.Center(), area.Size()};
}

Rect Sprite::UvRect() const {
    // Without a usable size the division below would be by zero, so the full range stands in.
    if (!texture || texture->width <= 0 || texture->height <= 0)
        return {0, 0, 1, 1};
    const Vec2 size = texture->Size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

Color Sprite::Sample(Vec2 point) const {
    const Rect uv = UvRect();
    return texture->Sample({uv.x + point.x * uv.width, uv.y + point.y * uv.height});
}

}
