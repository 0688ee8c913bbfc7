/*
 * Builds the splash picture by setting droplets evenly round a ring and adding a faded dot.
 */
#include "content/rescue/shared_water.h"

#include <cmath>

namespace Quorbel::Kit::RescueWater {

Art Splash() {
    Sketch s(2, 2);
    for (int k = 0; k < 8; ++k) {
        // An eighth of a turn in radians, matching the 45 degrees each droplet is turned by below.
        const float angle = float(k) * 0.785f;
        s.Put(Art("droplet"), 0.7f * std::cos(angle), 0.7f * std::sin(angle), 0.45f, -float(k) * 45 + 90);
    }
    return s.Dot(0, 0, 0.7f, Ink(WATER).Faded(0.6f)).Done();
}

}
