/*
 * Draws a picture cut along an outline as one mesh. The outline is cut into triangles again only
 * when it has changed. Its corners come first among the vertices, followed by three for each
 * corner of the rim, and the indices rely on that order.
 */
#include "engine/ui/cutout_image.h"

#include <algorithm>
#include <numeric>

namespace Quorbel {

std::vector<int> Triangulate(const List<Vec2>& corners) {
    // Twice the signed area. Below zero the corners run clockwise and are reversed, so that a
    // positive turn below means a corner that bulges.
    float area = 0;
    for (int i = 0; i < corners.Count(); ++i)
        area += Vec2::Cross(corners[i], corners[(i + 1) % corners.Count()]);
    std::vector<int> left(corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    if (area < 0)
        std::ranges::reverse(left);

    const auto turn = [&](int a, int b, int c) {
        return Vec2::Cross(corners[b] - corners[a], corners[c] - corners[a]);
    };
    // Cuts off corners that bulge and hold no other, until a whole round finds none.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::size_t middle = (at + 1) % left.size();
        const int a = left[at], b = left[middle], c = left[(at + 2) % left.size()];
        const auto inside = [&](int p) {
            // A corner that lies on an edge counts as inside too.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        if (turn(a, b, c) <= 0 || std::ranges::any_of(left, inside)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        // A square loses corner 1 with triangle 0, 1, 2 and then corner 3 with 2, 3, 0, which
        // leaves two corners and ends the loop.
        left.erase(left.begin() + std::ptrdiff_t(middle));
        misses = 0;
    }
    return triangles;
}

void CutoutImage::DrawGraphic(DrawList& out, Color tint) {
    const Rect area = Area()->LocalRect();
    const int count = outline.Count();
    if (area.width <= 0 || area.height <= 0 || count < 3)
        return;
    if (m_cutOutline != outline) {
        m_cutOutline = outline;
        m_triangles = Triangulate(outline);
    }

    const Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    std::vector<Vertex> vertices;
    const auto add = [&](Vec2 point, Color color) {
        // Corners beyond the rectangle take the picture's edge.
        const Vec2 share{Math::Clamp01((point.x - area.x) / area.width),
                         Math::Clamp01((point.y - area.y) / area.height)};
        vertices.push_back({Vec3(point), uv.Min() + uv.Size() * share, color});
    };
    for (const Vec2 corner : outline)
        add(corner, tint);

    // A copy, because the rim's indices are added to it and must not pile up in the kept
    // triangles.
    std::vector<int> indices = m_triangles;
    const Color rim = tint * rimTint, clear = {rim.r, rim.g, rim.b, 0};
    for (int i = 0; i < count && rimWidth > 0; ++i) {
        const Vec2 corner = outline[i];
        // The sum of both sides' directions. On a straight run its length is 2 and `across` is
        // `rimWidth` long; at a right angle it is 1.41 times that. The lower bound of 1 keeps
        // sharp spikes within twice the width.
        const Vec2 along =
            (corner - outline[(i + count - 1) % count]).Normalized() + (outline[(i + 1) % count] - corner).Normalized();
        // Wider at a corner, so that the rim keeps its width along both sides.
        const Vec2 across = Vec2(-along.y, along.x) * (2 * rimWidth / std::max(along.SqrLength(), 1.0f));
        add(corner - across, clear);
        add(corner, rim);
        add(corner + across, clear);
        for (const int band : {0, 1}) {
            // With 4 corners, corner 1 has its rim vertices at 7, 8 and 9, and the next corner at
            // 10, 11 and 12.
            const int here = count + 3 * i + band, next = count + 3 * ((i + 1) % count) + band;
            indices.insert(indices.end(), {here, next, next + 1, here, next + 1, here + 1});
        }
    }
    out.Triangles(Paint(sprite ? sprite->texture.Get() : nullptr, BlendMode::Alpha), vertices, indices);
}

}
