#pragma once

#include "engine/core/vector.h"

#include <algorithm>
#include <span>

namespace Quorbel::Drawing {

// The cells of the screen by which the planning notes what solid things hide.

/// The side of the square cells, in pixels.
constexpr int HIDING_CELL = 4;

/// The greatest whole number not above `value`, or `low` or `high` where it lies beyond them, without a call into
/// the library.
inline int FloorWithin(float value, int low, int high) {
    if (!(value > float(low)))
        return low;
    if (!(value < float(high)))
        return high;
    const int whole = int(value);
    return whole - (float(whole) > value ? 1 : 0);
}

/// The least whole number not below `value`, or `low` or `high` where it lies beyond them.
inline int CeilWithin(float value, int low, int high) {
    return -FloorWithin(-value, -high, -low);
}

/// Notes `depth` in each cell of the rows from `fromRow` up to `toRow` that a convex shape covers whole, with `margin`
/// round it, where `across(y)` gives where the line across the screen at height y runs inside the shape; tells whether
/// it noted any cell.
template <class Across>
bool NoteCoveredCells(float* hiding, int columns, int fromRow, int toRow, float margin, const Across& across,
                      float depth) {
    bool any = false;
    for (int row = fromRow; row < toRow; ++row) {
        const auto [lowerLeft, lowerRight] = across(float(row * HIDING_CELL) - margin);
        const auto [upperLeft, upperRight] = across(float((row + 1) * HIDING_CELL) + margin);
        const float left = std::max(lowerLeft, upperLeft) + margin, right = std::min(lowerRight, upperRight) - margin;
        if (!(right - left > HIDING_CELL))
            continue;
        const int fromColumn = std::max(0, FloorWithin(left / HIDING_CELL, -1, columns) + 1);
        const int toColumn = std::min(columns, CeilWithin(right / HIDING_CELL, -1, columns + 1) - 1);
        float* cells = &hiding[size_t(row * columns)];
        for (int column = fromColumn; column < toColumn; ++column)
            cells[column] = std::min(cells[column], depth);
        any |= fromColumn < toColumn;
    }
    return any;
}

/// Notes `depth` in each cell of `columns` by `rows` whose pixels, and half a pixel round them, all lie inside the
/// convex polygon of `corners` (in pixels, three or four, finite, each turning the same way and none in a line), and
/// tells whether it noted any.
bool NoteConvexCells(float* hiding, int columns, int rows, std::span<const Vec2> corners, float depth);

}
