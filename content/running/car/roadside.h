#pragma once

#include "content/kit/kit.h"
#include "games/running/car/game_run_b.h"

namespace Quorbel::Kit::CarRun {

/// The camera is 20 high, and stands right of the origin so that the car is near the left edge of any screen.
constexpr float VIEW_HEIGHT = 20;
constexpr Vec2 VIEW_CENTER{2.3f, 2.8f};

/// Adds "Backgrounds", with the scenery's controller and what the first screen shows.
void AddBackgrounds(const Node& root);
/// Fills in the road, the seven layers and the finish: countryside for shapes, a town for colours.
void FillRoadside(Pack& pack, RunB::RunBData& data, bool shapes);

}
