#pragma once

#include "content/kit/art/coloring.h"
#include "content/kit/kit.h"

namespace Quorbel::Kit::ColoringPictures {

/// A snail in a garden, 16 by 9: in its colours, or white between the lines.
Art Garden(bool colored);

}
