#pragma once

#include "engine/core/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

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

/// Of the cells that no one thing noted covers whole, what the things noted cover of them together: for each cell,
/// which of its pixels one of them covers (bit 4 × row + column, of the rows and columns of the cell's pixels) and,
/// where any, the farthest depth that one of those was noted at. A pixel counts as the cells do: where its square, and
/// half a pixel round it, lies inside what covers it. Once every pixel of a cell is covered, the cell notes that depth:
/// the ray through each of its pixels meets one of those things first, no farther.
struct PartlyCovered {
    uint16_t* pixels = nullptr;
    float* depths = nullptr;
    std::vector<uint32_t>* touched = nullptr; ///< Gets each cell as its first pixels are covered.
};

/// Adds to the cell at `at` the pixels `bits` of it, covered at `depth`; where that covers it whole, notes the cell and
/// tells so.
inline bool CoverPixels(float* hiding, PartlyCovered parts, size_t at, uint16_t bits, float depth) {
    // A cell's depth counts only while some of its pixels are covered.
    const uint16_t covered = parts.pixels[at];
    parts.depths[at] = covered ? std::max(parts.depths[at], depth) : depth;
    if (!covered)
        parts.touched->push_back(uint32_t(at));
    parts.pixels[at] = covered | bits;
    if (parts.pixels[at] != 0xffff)
        return false;
    hiding[at] = std::min(hiding[at], parts.depths[at]);
    parts.pixels[at] = 0;
    return true;
}

/// Notes `depth` in the cells of `row` from `fromColumn` up to `toColumn`, and tells whether there were any.
inline bool NoteRowCells(float* hiding, int columns, int row, int fromColumn, int toColumn, float depth) {
    float* cells = &hiding[size_t(row * columns)];
    for (int column = fromColumn; column < toColumn; ++column)
        cells[column] = std::min(cells[column], depth);
    return fromColumn < toColumn;
}

/// Notes `depth` in each cell of the rows from `fromRow` up to `toRow` that a convex shape covers whole, with `margin`
/// round it, where `across(y)` gives where the line across the screen at height y runs inside the shape; tells whether
/// it noted any cell. `PARTLY`, it also adds to `parts` the pixels of the rows' cells at either end that the shape
/// covers, as the lines of the cells' rows bound it.
template <bool PARTLY = false, class Across>
bool NoteCoveredCells(float* hiding, int columns, int fromRow, int toRow, float margin, const Across& across,
                      float depth, PartlyCovered parts = {}) {
    bool any = false;
    for (int row = fromRow; row < toRow; ++row) {
        const auto [lowerLeft, lowerRight] = across(float(row * HIDING_CELL) - margin);
        const auto [upperLeft, upperRight] = across(float((row + 1) * HIDING_CELL) + margin);
        const float left = std::max(lowerLeft, upperLeft) + margin, right = std::min(lowerRight, upperRight) - margin;
        if (!(right - left > (PARTLY ? 1 : HIDING_CELL)))
            continue;
        const int fromColumn = std::max(0, FloorWithin(left / HIDING_CELL, -1, columns) + 1);
        const int toColumn = std::min(columns, CeilWithin(right / HIDING_CELL, -1, columns + 1) - 1);
        any |= NoteRowCells(hiding, columns, row, fromColumn, toColumn, depth);
        if constexpr (!PARTLY)
            continue;
        // The pixels from `first` to `last` of each of the row's rows, as the cells are found: the lines bound every
        // row of pixels between them, the shape being convex.
        const int first = std::max(0, FloorWithin(left, -1, columns * HIDING_CELL) + 1);
        const int last = std::min(columns * HIDING_CELL - 1, CeilWithin(right - 1, -1, columns * HIDING_CELL) - 1);
        const auto cover = [&](int column) {
            const int from = std::max(first, column * HIDING_CELL), to = std::min(last, column * HIDING_CELL + 3);
            if (from > to)
                return;
            const uint16_t across = uint16_t(((1u << (to - from + 1)) - 1) << (from - column * HIDING_CELL));
            any |= CoverPixels(hiding, parts, size_t(row * columns + column), uint16_t(across * 0x1111), depth);
        };
        if (fromColumn < toColumn) {
            cover(fromColumn - 1);
            cover(toColumn);
        } else {
            for (int column = first / HIDING_CELL; column <= last / HIDING_CELL; ++column)
                cover(column);
        }
    }
    return any;
}

/// Notes `depth` in each cell of `columns` by `rows` whose pixels, and half a pixel round them, all lie inside the
/// convex polygon of `corners` (in pixels, three or four, finite, each turning the same way and none in a line), and
/// tells whether it noted any.
bool NoteConvexCells(float* hiding, int columns, int rows, std::span<const Vec2> corners, float depth);

}
