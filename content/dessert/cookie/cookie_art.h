#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::CookieArt {

/// A cookie shape and the colour of its icing.
struct CookieShape {
    std::string name; ///< A shape of `Art::Shape`.
    Ink icing;
};

/// The six shapes of the game, in its order.
const List<CookieShape>& Shapes();

// Each fits a frame of 1 by 1, as the shape does.
Art RawCookie(const CookieShape& shape);
Art BakedCookie(const CookieShape& shape);
/// The baked cookie with `bites` bites out of it, 1 or 2; 3 leaves crumbs.
Art BittenCookie(const CookieShape& shape, int bites);
Art Cutter(const CookieShape& shape, bool glowing);

/// A cookie lying flat, seen from the front: 1 across, 0.3 high.
Art SideCookie(const CookieShape& shape, bool baked);

Art DoughLump();                  ///< A ball of dough, 1 across.
Art DoughSheet(float w, float h); ///< Rolled dough, `w` by `h`.
Art DoughRound();                 ///< A round of rolled dough to cut from, 1 across.
Art RollingPin();                 ///< 6 across, 0.9 high.
Art BakingTray(float w, float h); ///< A metal sheet, `w` by `h`.
Art Oven();                       ///< 6 across, 5.4 high, its window at (0, 0.7), 4.4 by 2.4.
Art OvenGlow();                   ///< The window's light when it bakes, 4.4 by 2.4.
Art Plate();                      ///< 1 across, 0.5 high: seen from the front.

}
