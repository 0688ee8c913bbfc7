#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>

namespace Quorbel::Kit {

/// A colour to draw with: 0xRRGGBB, one of Inks, or an engine Color.
struct Ink {
    std::uint32_t rgb = 0;
    float alpha = 1;

    constexpr Ink(std::uint32_t rgb = 0, float alpha = 1) : rgb(rgb), alpha(alpha) {}
    Ink(Color color);
    operator Color() const;

    /// `share` is 0 for this colour and 1 for the other.
    Ink Mixed(Ink other, float share) const;
    Ink Lighter(float share = 0.3f) const { return Mixed({0xffffff, alpha}, share); }
    /// Deepens the hue rather than greying it.
    Ink Darker(float share = 0.25f) const;
    constexpr Ink Faded(float opacity) const { return {rgb, alpha * opacity}; }

    /// "#rrggbb" or "rgba(...)", for use in SVG.
    std::string Text() const;
};

/// The house colours: each is plainly what a child would call it.
namespace Inks {
inline constexpr Ink RED = 0xf0413c, ORANGE = 0xff9226, YELLOW = 0xffd632, GREEN = 0x4cc247, BLUE = 0x2f86f0,
                     SKY = 0x7fd3fa, NAVY = 0x2b3f94, PURPLE = 0x9a5be0, PINK = 0xff8fbf, BROWN = 0x9c6238,
                     WHITE = 0xffffff, GREY = 0xa3a9b5, BLACK = 0x33303b, CREAM = 0xfff4dc, MINT = 0x7fe0c0,
                     GOLD = 0xffbe2e, WOOD = 0xe0a868, NONE = {0, 0};

/// "red", "orange", "yellow", "green", "blue", "sky", "navy", "purple", "pink" ... in any case. Throws on another.
Ink Named(const std::string& name);
/// Eight bright colours that are easy to tell apart, repeating: for the n-th of a row of things.
Ink Rainbow(int index);
}

}
