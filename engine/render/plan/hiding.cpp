#include "engine/render/plan/hiding.h"

#include <cmath>

namespace Quorbel::Drawing {

bool NoteConvexCells(float* hiding, int columns, int rows, std::span<const Vec2> corners, float depth) {
    // A cell counts where its corners, and half a pixel round them, lie inside: then so do the middles of all its
    // pixels, whatever the device's rounding.
    constexpr float MARGIN = 0.5f, SIDE = HIDING_CELL + 2 * MARGIN;
    const int count = int(corners.size());
    const Vec2* at = corners.data();
    float lowX = at[0].x, highX = at[0].x, lowY = at[0].y, highY = at[0].y;
    for (int corner = 1; corner < count; ++corner) {
        lowX = std::min(lowX, at[corner].x);
        highX = std::max(highX, at[corner].x);
        lowY = std::min(lowY, at[corner].y);
        highY = std::max(highY, at[corner].y);
    }
    if (!(highX - lowX >= SIDE) || !(highY - lowY >= SIDE))
        return false;

    // A square of that side fits only where the polygon is at least as wide as the square every way, and across each
    // edge that is the square's side times the sum of the edge's lengths along x and y over its length: most
    // triangles that span a cell upright are slivers that hold none. The margin below the side is far beyond the
    // rounding of what follows where the corners lie within a few thousand pixels; beyond that the rows are looked
    // at alone.
    if (std::max({-lowX, highX, -lowY, highY}) < 4096) {
        for (int edge = 0; edge < count; ++edge) {
            const Vec2 from = at[edge], to = at[edge + 1 < count ? edge + 1 : 0];
            const double alongX = double(to.x) - from.x, alongY = double(to.y) - from.y;
            // How far the corners off the edge lie from it, times its length: the one opposite, or the two of a
            // quad, which lie on the same side of it.
            const auto off = [&](int step) {
                const Vec2 corner = at[(edge + step) % count];
                return std::abs(alongX * (double(corner.y) - from.y) - alongY * (double(corner.x) - from.x));
            };
            const double widest = count == 3 ? off(2) : std::max(off(2), off(3));
            if (widest < (SIDE - 0.25) * (std::abs(alongX) + std::abs(alongY)))
                return false;
        }
    }

    // Where a line across the screen runs inside the polygon: from its leftmost crossing of an edge to its rightmost.
    // An edge is crossed where the line lies between its ends, or along it where it lies flat.
    struct Edge {
        float lowY, highY, fromX, fromY, toX, alongX, alongY;
    };
    Edge edges[4];
    for (int edge = 0; edge < count; ++edge) {
        const Vec2 from = at[edge], to = at[edge + 1 < count ? edge + 1 : 0];
        edges[edge] = {std::min(from.y, to.y), std::max(from.y, to.y), from.x, from.y, to.x,
                       to.x - from.x,          to.y - from.y};
    }
    const auto across = [&](float y) {
        float left = INFINITY, right = -INFINITY;
        for (int index = 0; index < count; ++index) {
            const Edge& edge = edges[index];
            if (!(y >= edge.lowY && y <= edge.highY))
                continue;
            const float x = edge.alongY == 0 ? edge.fromX : edge.fromX + (y - edge.fromY) * edge.alongX / edge.alongY;
            const float other = edge.alongY == 0 ? edge.toX : x;
            left = std::min(left, std::min(x, other));
            right = std::max(right, std::max(x, other));
        }
        return std::pair(left, right);
    };
    const int fromRow = CeilWithin((lowY + MARGIN) / HIDING_CELL, 0, rows);
    const int toRow = FloorWithin((highY - MARGIN) / HIDING_CELL, 0, rows);
    return NoteCoveredCells(hiding, columns, fromRow, toRow, MARGIN, across, depth);
}

}
