#pragma once

#include "content/kit/kit.h"

/// What the library's own scenes have in common.
namespace Quorbel::Kit::HostScenes {

/// A rectangle of that size, `at` from a place in its parent.
Node Area(const Node& node, Vec2 size, Vec2 at = {}, Vec2 anchor = Align::CENTER);
/// Bold words that shrink to fit the node's rectangle.
Node Words(const Node& node, const std::string& text, float fontSize, Vec2 alignment = Align::CENTER,
           Ink edge = Inks::NONE);
/// A picture that takes no touches.
Node Ornament(const Node& node, const Art& art, float size);
/// A slider that only shows: a round bar that fills, with a star riding on its end.
Node ProgressBar(const Node& node, float width);
/// The round button in the upper left corner.
Node BackButton(const Node& canvas);

}
