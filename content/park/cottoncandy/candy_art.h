#pragma once

#include "content/kit/kit.h"

/// The pictures of the cotton-candy stall. Candies fit a frame of 1 by 1.
namespace Quorbel::Kit::Stall {

/// A candy is two layers, which the game tints: the darker rim, and the fluff on it.
Art Rim(const std::string& shape, Ink ink = Inks::WHITE);
Art Fluff(const std::string& shape, Ink ink = Inks::WHITE);
Art Candy(const std::string& shape, Ink ink);
Art Halo(const std::string& shape);
/// The fluff's colour, for a candy of that colour.
Ink Pale(Ink ink);

/// 1 long, with its wide end at the top.
Art Cone();
Art Cart();
/// Its window is centred 0.3 above its middle.
Art Chooser();
/// Its window is centred 0.95 below its middle.
Art Tub();

}
