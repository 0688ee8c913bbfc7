/*
 * Draws images as a whole picture, a quad, a cut quad or a fan of triangles. Shapes are worked out
 * as shares from 0 to 1 and mapped alike onto the rectangle and the texture, so a partial fill
 * uncovers the picture and does not squeeze it. A material adds its tint and blend, and draws by
 * itself only for a raw image without a texture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quorbel {
namespace {

constexpr Rect WHOLE = {0, 0, 1, 1};

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.Min() + rect.Size() * share;
}

Rect PartOf(const Rect& rect, const Rect& share) {
    return {PointIn(rect, share.Min()), rect.Size() * share.Size()};
}

// Scales by the smaller ratio: a 50 by 50 shape in a 200 by 100 area grows by min(4, 2) to 100 by
// 100. The pivot shares out the spare 100 units, half to each side at 0.5.
Rect KeepingShape(const Rect& area, Vec2 shape, Vec2 pivot) {
    if (shape.x <= 0 || shape.y <= 0)
        return area;
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return {area.Min() + (area.Size() - size) * pivot, size};
}

Rect StraightFill(FillMethod method, float amount) {
    switch (method) {
    case FillMethod::LeftToRight:
        return {0, 0, amount, 1};
    case FillMethod::RightToLeft:
        return {1 - amount, 0, amount, 1};
    case FillMethod::BottomToTop:
        return {0, 0, 1, amount};
    default:
        return {0, 1 - amount, 1, amount};
    }
}

/// A fan from the middle to the rectangle's edge, anticlockwise between two angles in degrees.
void DrawSector(DrawList& out, const Paint& paint, const Rect& area, const Rect& uv, Color color, float from,
                float to) {
    std::vector<Vertex> vertices;
    const auto add = [&](Vec2 share) { vertices.push_back({Vec3(PointIn(area, share)), PointIn(uv, share), color}); };
    const auto addEdgePoint = [&](float degrees) {
        const Vec2 direction{std::cos(degrees * Math::DEG_TO_RAD), std::sin(degrees * Math::DEG_TO_RAD)};
        // Dividing by the larger component moves the point from a circle onto the edge of the unit
        // square: 45 degrees gives exactly a corner. Angles thus refer to the square, and are
        // stretched with the rectangle.
        add(Align::CENTER + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    add(Align::CENTER);
    addEdgePoint(from);
    // Starts at the first corner past `from`: 135 for 90, and 45 for 0. Without these points a
    // triangle would cut straight across the corner.
    for (float corner = std::floor((from - 45) / 90) * 90 + 135; corner < to; corner += 90)
        addEdgePoint(corner);
    addEdgePoint(to);

    std::vector<int> indices;
    for (int i = 2; i < std::ssize(vertices); ++i)
        indices.insert(indices.end(), {0, i - 1, i});
    out.Triangles(paint, vertices, indices);
}

void GiveSize(UiRect& rect, Vec2 size) {
    // With the anchors together the size delta is the size itself, whatever the parent measures.
    rect.SetAnchor(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

}

void Image::SetFillAmount(float amount) {
    m_fillAmount = Math::Clamp01(amount);
}

Vec2 Image::NativeSize() const {
    return sprite ? sprite->rect.Size() * (UNITS_PER_SPRITE_UNIT / sprite->pixelsPerUnit) : Vec2{};
}

void Image::SetNativeSize() {
    if (sprite)
        GiveSize(*Area(), NativeSize());
}

void Image::DrawGraphic(DrawList& out, Color tint) {
    Rect area = Area()->LocalRect();
    // Without a fill method the stored amount is ignored and the image is whole.
    const float amount = fillMethod == FillMethod::None ? 1 : m_fillAmount;
    if (area.width <= 0 || area.height <= 0 || !(amount > 0))
        return;
    if (sprite && preserveAspect && fit == SpriteFit::Stretched)
        area = KeepingShape(area, NativeSize(), Area()->Pivot());
    if (material)
        tint = tint * material->Tint();
    const BlendMode blend = material ? material->Blend() : BlendMode::Alpha;

    // Only a whole sprite is drawn by `fit`; a partly filled one is stretched over the area.
    if (sprite && amount >= 1)
        return out.Picture(*sprite, area, tint, fit, UNITS_PER_SPRITE_UNIT / sprite->pixelsPerUnit, blend);

    const Paint paint(sprite ? sprite->texture.Get() : nullptr, blend);
    const Rect uv = sprite ? sprite->UvRect() : WHOLE;
    if (amount >= 1) {
        out.Quad(paint, area, uv, tint);
    } else if (fillMethod == FillMethod::Clockwise) {
        // DrawSector goes anticlockwise, so a clockwise fill ends at the start angle: from 90
        // degrees, a quarter covers 0 to 90.
        DrawSector(out, paint, area, uv, tint, fillStartAngle - 360 * amount, fillStartAngle);
    } else if (fillMethod == FillMethod::Anticlockwise) {
        DrawSector(out, paint, area, uv, tint, fillStartAngle, fillStartAngle + 360 * amount);
    } else {
        // A quarter filled from right to left gives the share {0.75, 0, 0.25, 1}: the right
        // quarter of both area and texture.
        const Rect share = StraightFill(fillMethod, amount);
        out.Quad(paint, PartOf(area, share), PartOf(uv, share), tint);
    }
}

Vec2 RawImage::PreferredSize() const {
    // A 256 by 128 texture of which `uvRect` shows half the width asks for 128 by 128.
    return texture ? texture->Size() * uvRect.Size() : Vec2{};
}

void RawImage::SetNativeSize() {
    if (texture)
        GiveSize(*Area(), PreferredSize());
}

void RawImage::DrawGraphic(DrawList& out, Color tint) {
    const Rect area = Area()->LocalRect();
    if (area.width <= 0 || area.height <= 0)
        return;
    // The vertices carry the plain tint here; the quad below has the material's tint multiplied
    // in.
    if (material && !texture) {
        const auto corner = [&](Vec2 share) {
            return Vertex{Vec3(PointIn(area, share)), PointIn(uvRect, share), tint};
        };
        const Vertex vertices[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        return material->Draw(out, vertices, indices);
    }
    const Paint paint(texture.Get(), material ? material->Blend() : BlendMode::Alpha);
    out.Quad(paint, area, uvRect, material ? tint * material->Tint() : tint);
}

}
