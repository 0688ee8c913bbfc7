#pragma once

#include "content/kit/art/art.h"

namespace Quorbel::Kit {

/// RGBA with straight alpha, top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Stretches all that `art` paints over the given pixels. Throws when its SVG is malformed.
Pixels Rasterize(const Art& art, int width, int height);

}
