#pragma once

#include "content/kit/kit.h"

/// The pieces of the makeovers' warm bathrooms. Each is drawn about its middle, in the units of the sketch it is put
/// on.
namespace Quorbel::Kit::Bathroom {

/// A bathroom's walls and floor across `width`: paper with dots from `top` down to `tiles`, tiles from there down to
/// `floor`, a skirting, and a chequered floor down to `bottom`.
void Walls(Sketch& room, float width, float top, float tiles, float floor, float bottom);

/// An oval mirror in a golden frame, 2 wide and 2.6 high.
Art Mirror();
/// A white basin on its pedestal with a tap, 2.8 wide and 3.2 high; its foot is at the bottom of the frame.
Art Sink();
/// A rail with two towels hanging from it, 2.4 wide and 2 high.
Art TowelRail(Ink first, Ink second);
/// A shelf with three things on it: two rolled towels and whatever is given, 3.2 wide and 1.2 high.
Art Shelf(const Art& first, const Art& second);
/// A cup with two toothbrushes and a soap beside it on a small glass shelf, 2.4 wide and 1.4 high.
Art BrushShelf();
/// An oval mat with a fringe, 4.6 wide and 1.2 high.
Art Mat(Ink ink);
/// A tall cupboard of towels with a plant on top, 2 wide and 4.4 high; its foot is at the bottom of the frame.
Art TowelCupboard();

/// The makeovers' bathroom of a backdrop's size, 24 by 10, for one who is washed at the left of the middle with the
/// tools on the right. A square screen sees x from -5 to 5: a shelf over the child, a basin with its mirror in the
/// middle and a towel rail over the tools. Each wider screen brings more of the room, whole: at 4:3 (to 6.7) a plant
/// and a duck, at 16:9 (to 8.9) a round window over a basket and towels on a rail, at 21:9 (to 11.7) a towel cupboard
/// on the right and a little bath on the left.
Art Room();

}
