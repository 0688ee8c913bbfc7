/*
 * Places a sprite around its object's origin, hands it to the draw list, and decides which
 * drawables a mask reaches. WorldBounds and Draw both start from LocalRect, so flips and fit move
 * the bounds and the picture alike.
 */
#include "engine/render/sprite_renderer.h"

namespace Quorbel {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite)
        return {0, 0, 0, 0};
    const Vec2 covered = fit == SpriteFit::Stretched ? sprite->Size() : size;
    // Pivot 0.25 on a width of 4 covers -1 to 3; flipped, it becomes 0.75 and covers -3 to 1.
    const Vec2 pivot{flipX ? 1 - sprite->pivot.x : sprite->pivot.x, flipY ? 1 - sprite->pivot.y : sprite->pivot.y};
    return {-pivot.x * covered.x, -pivot.y * covered.y, covered.x, covered.y};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect area = LocalRect();
    return Bounds{area.Center(), area.Size()}.Transformed(OwnerObject().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& out) {
    if (!sprite)
        return;
    Rect area = LocalRect();
    // The same area, run from its far edge with a negative width: {-3, 4} becomes {1, -4}.
    if (flipX)
        area = {area.x + area.width, area.y, -area.width, area.height};
    if (flipY)
        area = {area.x, area.y + area.height, area.width, -area.height};
    out.UseSpriteMasks(maskInteraction);
    out.Picture(*sprite, area, material ? color * material->Tint() : color, fit, 1 / sprite->pixelsPerUnit,
                material ? material->Blend() : BlendMode::Alpha);
}

bool SpriteMask::Reaches(const Drawable& drawable) const {
    if (!limitedRange)
        return true;
    // Pairs compare by layer rank first, then by order.
    const std::pair place(SortingLayerRank(drawable.sortingLayer), drawable.sortingOrder);
    return place > std::pair(SortingLayerRank(backLayer), backOrder) &&
           place <= std::pair(SortingLayerRank(frontLayer), frontOrder);
}

}
