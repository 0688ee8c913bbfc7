#pragma once

#include "engine/core/math.h"

#include <span>

namespace Quorbel {

/// Whether the convex hulls of two sets of points come within `reach` of each other.
bool HullsMeet(std::span<const Vec3> first, std::span<const Vec3> second, float reach);

}
