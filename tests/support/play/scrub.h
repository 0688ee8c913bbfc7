#pragma once

#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// One stroke back and forth over every row of an area in the world, from its top to its bottom, at a child's pace,
/// so that the brush leaves no gaps between its stamps.
inline void Scrub(Play& play, const Bounds& area, int rows = 20, float rowSeconds = 0.8f) {
    const Vec3 low = area.Min(), high = area.Max();
    const auto at = [&](float x, float y) { return Aim::World({x, y, area.center.z}); };
    play.Press(at(low.x, high.y));
    for (int row = 0; row <= rows; ++row) {
        const float y = high.y - (high.y - low.y) * row / rows;
        play.MoveTo(at(row % 2 ? low.x : high.x, y), rowSeconds);
        if (row < rows)
            play.MoveTo(at(row % 2 ? low.x : high.x, y - (high.y - low.y) / rows), 0.1f);
    }
    play.Release();
    play.Frame();
}

}
