#include "content/kit/art/jigsaw.h"

namespace Quorbel::Kit {
namespace {

/// Three cubic curves, in knobs along a side from its middle and out of it.
constexpr Vec2 KNOB[] = {{-0.6f, 0},    {-0.1f, 0},    {-0.5f, 0.35f}, {-0.5f, 0.58f}, {-0.5f, 1.14f},
                         {0.5f, 1.14f}, {0.5f, 0.58f}, {0.5f, 0.35f},  {0.1f, 0},      {0.6f, 0}};
constexpr int STEPS = 10;

/// All but its last corner. A `knob` below 0 is a hole, and 0 a straight side.
void AddSide(std::vector<Vec2>& corners, Vec2 from, Vec2 to, float knob) {
    corners.push_back(from);
    if (knob == 0)
        return;
    const Vec2 along = (to - from).Normalized();
    const auto add = [&](Vec2 point) {
        corners.push_back((from + to) / 2 + along * (point.x * std::abs(knob)) +
                          Vec2(-along.y, along.x) * (point.y * knob));
    };
    add(KNOB[0]);
    for (const Vec2* curve : {KNOB, KNOB + 3, KNOB + 6}) {
        for (int step = 1; step <= STEPS; ++step) {
            const float t = float(step) / STEPS, u = 1 - t;
            add(curve[0] * (u * u * u) + curve[1] * (3 * u * u * t) + curve[2] * (3 * u * t * t) +
                curve[3] * (t * t * t));
        }
    }
}

}

float JigsawKnob(Vec2 cell) {
    return 0.23f * Math::Min(cell.x, cell.y);
}

std::vector<Vec2> JigsawOutline(Vec2 cell, int columns, int rows, int column, int row) {
    // Like a chessboard: a piece with knobs above and below has holes at its sides, and its neighbours the reverse.
    const float x = cell.x / 2, y = cell.y / 2, out = (row + column) % 2 ? JigsawKnob(cell) : -JigsawKnob(cell);
    std::vector<Vec2> corners;
    AddSide(corners, {-x, y}, {x, y}, row > 0 ? out : 0);
    AddSide(corners, {x, y}, {x, -y}, column < columns - 1 ? -out : 0);
    AddSide(corners, {x, -y}, {-x, -y}, row < rows - 1 ? out : 0);
    AddSide(corners, {-x, -y}, {-x, y}, column > 0 ? -out : 0);
    return corners;
}

}
