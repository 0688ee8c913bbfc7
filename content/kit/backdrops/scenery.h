#pragma once

#include "content/kit/art/art.h"

/// What the backdrops are made of, for scenes of one's own. Each is 1 wide or high, in the middle of its frame.
namespace Quorbel::Kit::Scenery {

Art Cloud(Ink ink = Inks::WHITE);
Art Sun();
Art Moon();
Art Rainbow();

Art Tree(Ink leaves = 0x6cc95c);
Art Fir(Ink needles = 0x45b07a, bool snowy = false);
Art Palm(Ink leaves = 0x4fc26a);
Art Bush(Ink leaves = 0x62c257);
Art Fern(Ink leaves = 0x3fb56b);
Art Flower(Ink petals);
Art Grass(Ink ink = 0x6fc04e);
Art Rock(Ink ink = 0xb3b5c8);
Art Seaweed(Ink ink = 0x38c296);
Art Coral(Ink ink = 0xff8fa6);

Art House(Ink walls, Ink roof);
Art Building(Ink walls, int floors = 3);
Art Tent(Ink stripes = 0xff7a78);
Art Balloon(Ink ink);
/// With a view of the sky, and curtains unless their ink is NONE.
Art Window(Ink curtains = Inks::NONE);
Art Jar(Ink filling);

}
