#pragma once

#include "content/running/shared_scenery.h"
#include "games/running/shared/strip_runner.h"

/// For the runners whose track is made of strips on a canvas. Lengths are world units.
namespace Quorbel::Kit::Runs {

/// Gives the game its floor and its canvas.
void SetUpStripStage(const Node& root, Running::StripRunner& game);
/// Adds a strip to the data; it waits at the view's left edge.
Node AddStrip(Pack& pack, Running::RunningData& data, const std::string& name, float length);
/// Sets the colours, and adds a strip for each band behind the ground. Returns the ground's band.
Band AddScenery(Pack& pack, Running::RunningData& data, Land land, float trackLength);
/// A child `x` from the strip's left end or, if that is negative, from its right end.
Node OnStrip(const Node& strip, const std::string& name, float x, float y = TRACK_Y);
/// A picture whose foot is on its parent.
Node Standing(const Node& parent, const std::string& name, const Art& art, float height);
/// A hand that taps for ever, beside an arrow that points up.
void TapHint(const Node& node);

}
