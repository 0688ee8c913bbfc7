#pragma once

#include "content/kit/kit.h"

/// The claw machine's pictures, for a view that is 12 units high.
namespace Quorbel::Kit::ClawArt {

constexpr float VIEW_HEIGHT = 12;
constexpr float RAIL_Y = 3.75f, FLOOR_Y = -3.1f, CHUTE_X = 6;

/// The arcade, with the machine's inside.
Art Room();
/// The sign above the glass, and the desk below it with the chute's wall. Both are placed as in the whole view.
Art Marquee();
Art Desk();
Art Bulbs(bool lit);
Art Pile();
Art Head();
/// The right one, hanging from its hinge.
Art Finger();
/// An open claw, for the button.
Art ClawSign();
/// Any word of the game's table.
Art WordPicture(const std::string& word);
/// The word as the wheel shows it: written, after a small picture of it for a child who can't read yet.
Art WheelWord(const std::string& word);
Art Splat(Ink ink);

}
