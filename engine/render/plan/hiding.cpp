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
    // An edge is crossed where the line lies between its ends, or along it where it lies flat. A row of cells is
    // bounded by the lines half a pixel below and above it, and the four lines of two rows are crossed at once, in
    // the processor's vectors, against one edge after the other: each crossing as the same sums one at a time give
    // it, and the least and the most of them, which do not hang on the order, so that the cells are those that each
    // row's lines crossed against every edge note.
    const int fromRow = CeilWithin((lowY + MARGIN) / HIDING_CELL, 0, rows);
    const int toRow = FloorWithin((highY - MARGIN) / HIDING_CELL, 0, rows);
    if (fromRow >= toRow)
        return false;
    // A line along a flat edge crosses it from one end to the other: x stays at its first end, as along no slope, and
    // the least and the most of its ends are taken besides.
    Four lowYs[COUNT], highYs[COUNT], fromXs[COUNT], fromYs[COUNT], alongXs[COUNT], alongYs[COUNT], leastXs[COUNT],
        mostXs[COUNT];
    for (int edge = 0; edge < COUNT; ++edge) {
        const Vec2 from = at[edge], to = at[(edge + 1) % COUNT];
        const bool flat = to.y == from.y;
        lowYs[edge] = AllFour(std::min(from.y, to.y));
        highYs[edge] = AllFour(std::max(from.y, to.y));
        fromXs[edge] = AllFour(from.x);
        fromYs[edge] = AllFour(from.y);
        alongXs[edge] = AllFour(flat ? 0 : to.x - from.x);
        alongYs[edge] = AllFour(flat ? 1 : to.y - from.y);
        leastXs[edge] = AllFour(flat ? std::min(from.x, to.x) : INFINITY);
        mostXs[edge] = AllFour(flat ? std::max(from.x, to.x) : -INFINITY);
    }
    const Four none = AllFour(INFINITY);
    bool any = false;
    for (int row = fromRow; row < toRow; row += 2) {
        // The lines below and above this row, and below and above the next.
        const float base = float(row * HIDING_CELL);
        const Four ys{base - MARGIN, base + HIDING_CELL + MARGIN, base + HIDING_CELL - MARGIN,
                      base + 2 * HIDING_CELL + MARGIN};
        Four left = none, right = -none;
        for (int edge = 0; edge < COUNT; ++edge) {
            const FourTests crossed = (ys >= lowYs[edge]) & (ys <= highYs[edge]);
            const Four x = fromXs[edge] + (ys - fromYs[edge]) * alongXs[edge] / alongYs[edge];
            left = Least(left, crossed ? Least(x, leastXs[edge]) : none);
            right = Most(right, crossed ? Most(x, mostXs[edge]) : -none);
        }
        for (int pair = 0; pair < 2 && row + pair < toRow; ++pair) {
            const float inLeft = std::max(left[2 * pair], left[2 * pair + 1]) + MARGIN;
            const float inRight = std::min(right[2 * pair], right[2 * pair + 1]) - MARGIN;
            if (!(inRight - inLeft > HIDING_CELL))
                continue;
            const int fromColumn = std::max(0, FloorWithin(inLeft / HIDING_CELL, -1, columns) + 1);
            const int toColumn = std::min(columns, CeilWithin(inRight / HIDING_CELL, -1, columns + 1) - 1);
            any |= NoteRowCells(hiding, columns, row + pair, fromColumn, toColumn, depth);
        }
    }
    return any;
}

}

bool NoteConvexCells(float* hiding, int columns, int rows, std::span<const Vec2> corners, float depth) {
    return corners.size() == 3 ? NoteCells<3>(hiding, columns, rows, corners.data(), depth)
                               : NoteCells<4>(hiding, columns, rows, corners.data(), depth);
}

}
