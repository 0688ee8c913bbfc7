#pragma once

#include "content/kit/kit.h"

/// What the screens of the jigsaw and of the sticker and object puzzles have in common, in canvas units.
namespace Quorbel::Kit {

constexpr float TRAY_WIDTH = 380;
/// Where the tray's middle lies on a 16:9 screen. On a wider one it keeps to the right edge, and the backdrop
/// beyond it doesn't show.
constexpr float TRAY_X = 760;

/// Anchors the node to the screen's right edge, `place` being where it lies on a 16:9 screen.
Node BesideTray(const Node& node, Vec2 place);

/// How far a tray's strip reaches beyond its right side, to the screen's right edge.
constexpr float TRAY_BEYOND = 960 - TRAY_X - TRAY_WIDTH / 2;

/// A strip as high as the screen, for a tray's pieces to lie on, made of `tile` repeated from top to bottom: give it
/// the width of the tray and `TRAY_BEYOND`.
Node TrayPanel(const Node& node, const Art& tile);
/// A tile of boards of wood in that colour, with a rim on the side of the screen's middle.
Art WoodTile(Ink ink);
/// Makes the node a scroll view over that strip, and returns its content, whose height is the game's to set.
Node TrayContent(const Node& node, float spacing);

struct HintControl {
    Node toggle, glow;
};
/// A lamp that is lit while the toggle is on. The game fades the toggle's own, unlit picture.
HintControl HintLamp(const Node& parent, Vec2 place, const Ref<Object>& game, const std::string& method);

/// A hand that shows a drag twice, `delay` seconds after it is shown, and then stays away.
Node DragGuide(const Node& parent, Vec2 from, Vec2 to, float delay);
/// The same from `from` beside the tray, given as on a 16:9 screen, to `to` from the middle of the parent, which
/// fills the screen.
Node TrayDragGuide(const Node& parent, Vec2 from, Vec2 to, float delay);

}
