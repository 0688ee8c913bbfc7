/*
 * Works out where the children of a line or a grid go, as corners counted from the left and the
 * top of the room. Both arrangements first add up what the cells need, turn the alignment into a
 * share of the spare room with Lead, then step through the cells in order. They return the needed
 * size without any room handed out, so it can be smaller or larger than the room.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// The share of the spare room that comes before the children, from the left and from the top.
Vec2 Lead(Vec2 alignment) {
    // The y is turned round because corners count downwards: alignment (0, 1) gives a lead of (0,
    // 0), the upper left.
    return {alignment.x, 1 - alignment.y};
}

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

}

Vec2 LineLayout::ArrangeAlong(int axis, std::vector<Cell>& cells, Vec2 room) const {
    if (cells.empty())
        return {};
    const int across = 1 - axis;
    const bool controls[] = {controlWidth, controlHeight};
    const bool expands[] = {expandWidth, expandHeight};

    Vec2 needed;
    needed[axis] = spacing * (std::ssize(cells) - 1);
    for (Cell& cell : cells) {
        if (controlWidth || controlHeight) {
            const Vec2 preferred = PreferredSizeOf(cell.child->OwnerObject());
            cell.size = {controlWidth ? preferred.x : cell.size.x, controlHeight ? preferred.y : cell.size.y};
        }
        if (useChildScale)
            cell.scale = cell.child->LocalScale();
        needed[axis] += cell.size[axis] * cell.scale[axis];
        needed[across] = std::max(needed[across], cell.size[across] * cell.scale[across]);
    }

    const Vec2 lead = Lead(alignment);
    // Never negative, so a line too long for the room starts at 0 and overflows at its far end,
    // whatever the alignment.
    const float spare = std::max(0.0f, room[axis] - needed[axis]);
    const float extra = expands[axis] ? spare / std::ssize(cells) : 0;
    float pen = expands[axis] ? 0 : spare * lead[axis];
    for (Cell& cell : cells) {
        // Taken before the size grows, or the extra would count twice. Two cells of 20 with
        // spacing 10 in a room of 100 leave 50 spare; when expanding, the pen goes from 0 to 20 +
        // 25 + 10 = 55.
        const float length = cell.size[axis] * cell.scale[axis] + extra;
        if (controls[axis])
            cell.size[axis] += extra;
        if (controls[across])
            cell.size[across] = expands[across] ? room[across] : std::min(cell.size[across], room[across]);
        // A child whose size is not controlled keeps it and is aligned inside its widened share
        // instead.
        cell.corner[axis] = pen + (controls[axis] ? 0 : extra * lead[axis]);
        cell.corner[across] = (room[across] - cell.size[across] * cell.scale[across]) * lead[across];
        pen += length + spacing;
    }
    return needed;
}

Vec2 GridLayout::Arrange(std::vector<Cell>& cells, Vec2 room) const {
    const int count = static_cast<int>(cells.size());
    if (count == 0)
        return {};
    const Vec2 step = cellSize + spacing;

    // One side has a set or a fitting number of cells, and the other as many as it takes.
    const bool flexible = constraint == GridConstraint::Flexible;
    const int bound = flexible ? columnsFirst : constraint == GridConstraint::FixedRows;
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 fits 330 / 110 = 3. The small addition keeps rounding from
    // losing a cell that just fits.
    const float fitting = step[bound] > 0 ? (room[bound] + spacing[bound] + 0.001f) / step[bound] : count;
    int lines[2];
    // At least 1, because the other side is found by dividing by this.
    lines[bound] = static_cast<int>(std::fmin(std::fmax(flexible ? fitting : constraintCount, 1), count));
    lines[1 - bound] = DivideUp(count, lines[bound]);

    const Vec2 needed = Vec2{float(lines[0]), float(lines[1])} * step - spacing;
    const Vec2 start = (room - needed) * Lead(alignment);
    const int first = columnsFirst;
    for (int i = 0; i < count; ++i) {
        Vec2 place;
        place[first] = float(i % lines[first]);
        place[1 - first] = float(i / lines[first]);
        cells[i].size = cellSize;
        cells[i].corner = start + place * step;
    }
    return needed;
}

}
