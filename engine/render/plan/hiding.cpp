#include "engine/render/plan/hiding.h"

#include "engine/render/plan/four.h"

#include <cmath>

namespace Quorbel::Drawing {
namespace {

/// The polygon of `COUNT` corners, as NoteConvexCells takes it.
template <int COUNT>
bool NoteCells(float* hiding, int columns, int rows, const Vec2* at, float depth) {
    // A cell counts where its corners, and half a pixel round them, lie inside: then so do the middles of all its
    // pixels, whatever the device's rounding.
    constexpr float MARGIN = 0.5f, SIDE = HIDING_CELL + 2 * MARGIN;
    float lowX = at[0].x, highX = at[0].x, lowY = at[0].y, highY = at[0].y;
    for (int corner = 1; corner < COUNT; ++corner) {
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
        for (int edge = 0; edge < COUNT; ++edge) {
            const Vec2 from = at[edge], to = at[(edge + 1) % COUNT];
            const double alongX = double(to.x) - from.x, alongY = double(to.y) - from.y;
            // How far the corners off the edge lie from it, times its length: the one opposite, or the two of a
            // quad, which lie on the same side of it.
            const auto off = [&](int step) {
                const Vec2 corner = at[(edge + step) % COUNT];
                return std::abs(alongX * (double(corner.y) - from.y) - alongY * (double(corner.x) - from.x));
            };
            const double widest = COUNT == 3 ? off(2) : std::max(off(2), off(3));
            if (widest < (SIDE - 0.25) * (std::abs(alongX) + std::abs(alongY)))
                return false;
        }
    }

    // Where a line across the screen runs inside the polygon: from its leftmost crossing of an edge to its rightmost.
    // An edge is crossed where the line lies between its ends, or along it where it lies flat. The edges are crossed
    // all at once, a triangle's fourth never.
    Four lowYs{INFINITY, INFINITY, INFINITY, INFINITY}, highYs{-INFINITY, -INFINITY, -INFINITY, -INFINITY};
    Four fromXs{}, fromYs{}, toXs{}, alongXs{}, alongYs{1, 1, 1, 1};
    for (int edge = 0; edge < COUNT; ++edge) {
        const Vec2 from = at[edge], to = at[(edge + 1) % COUNT];
        lowYs[edge] = std::min(from.y, to.y);
        highYs[edge] = std::max(from.y, to.y);
        fromXs[edge] = from.x;
        fromYs[edge] = from.y;
        toXs[edge] = to.x;
        alongXs[edge] = to.x - from.x;
        alongYs[edge] = to.y - from.y;
    }
    const FourTests flat = alongYs == 0;
    const Four none = AllFour(INFINITY);
    const auto across = [&](float y) {
        const Four ys = AllFour(y);
        const FourTests crossed = ys >= lowYs && ys <= highYs;
        const Four x = flat ? fromXs : fromXs + (ys - fromYs) * alongXs / alongYs;
        const Four other = flat ? toXs : x;
        return std::pair(LeastOf(crossed ? Least(x, other) : none), MostOf(crossed ? Most(x, other) : -none));
    };
    const int fromRow = CeilWithin((lowY + MARGIN) / HIDING_CELL, 0, rows);
    const int toRow = FloorWithin((highY - MARGIN) / HIDING_CELL, 0, rows);
    return NoteCoveredCells(hiding, columns, fromRow, toRow, MARGIN, across, depth);
}

}

bool NoteConvexCells(float* hiding, int columns, int rows, std::span<const Vec2> corners, float depth) {
    return corners.size() == 3 ? NoteCells<3>(hiding, columns, rows, corners.data(), depth)
                               : NoteCells<4>(hiding, columns, rows, corners.data(), depth);
}

}
