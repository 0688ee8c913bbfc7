#pragma once

#include "content/kit/kit.h"

// The water of the fire trucks' hoses, which the fire-fighting game and the work vehicles' fire truck share.
namespace Quorbel::Kit::RescueWater {

constexpr Ink WATER = 0x4fb3ff;

/// Where the water lands: eight droplets flying out of a pale pool.
Art Splash();

}
