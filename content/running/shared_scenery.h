#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::Runs {

enum class Land { Meadow, Forest, Jungle, Snow, Beach, Candy, Town, Kitchen };

/// Where a runner's feet belong. The track reaches from -2.2 to -4.3.
constexpr float TRACK_Y = -3.4f;
/// Canvas units to a world unit, on a canvas that is `ByHeight`.
constexpr float CANVAS_UNIT = 108;

/// A band of scenery that repeats sideways without a seam.
struct Band {
    static constexpr float WIDTH = 24;

    std::string name;
    Art art;
    float y;    ///< Of its middle.
    float pace; ///< How fast it should pass, as a share of the ground's speed.
};

/// A view in layers, for the usual camera.
struct Landscape {
    Ink sky, floor;          ///< What shows behind the bands, above and below.
    std::vector<Band> bands; ///< Back to front: "High", "Far", "Near" and "Ground".
};

Landscape LandscapeOf(Land land);

/// A child that shows the band over `width` world units, in the world or on a canvas that is `ByHeight`.
Node Repeated(const Node& parent, const Band& band, float width);
/// The sky and all bands as children of `parent`, at the orders -100 to -96, passing for ever as `leader` moves along
/// x.
void EndlessScenery(const Node& parent, Land land, const Node& leader);

/// Gives a `Puppet` arms and legs, which its acts then move. The right ones' joints are given in a figure 10 high.
Node WithLimbs(const Node& puppet, const Art& leg, Vec2 hip, const Art& arm, Vec2 shoulder);
/// An arch with a chequered banner, 5 by 6 units.
Art FinishArch();
Art TrafficCone();

}
