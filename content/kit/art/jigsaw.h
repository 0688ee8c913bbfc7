#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Quorbel::Kit {

/// How far the knobs of a jigsaw piece reach beyond its cell, at most.
float JigsawKnob(Vec2 cell);
/// The corners of one piece around the middle of its cell, clockwise. Rows count from the top.
std::vector<Vec2> JigsawOutline(Vec2 cell, int columns, int rows, int column, int row);

}
