#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::ColoringPictures {

constexpr Ink LINE = 0x33303b;

/// A snail in a garden, 16 by 9: in its colours, or white between the lines.
Art Garden(bool colored);

// Tools, upright and 1.5 by 2.6.
Art Crayon(Ink ink);
Art RainbowCrayon();
Art GlitterPot(Ink ink);
Art Roller(const Art& tile);
Art Eraser();

// Squares of 1 by 1 that tile.
Art GlitterTile(Ink ink);
Art PatternTile(const Art& motif, Ink ground);

}
