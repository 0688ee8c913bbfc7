#pragma once

#include "content/kit/art/art.h"

namespace Quorbel::Kit {

/// The backdrops. Each is 24 by 10 units around (0, 0), so it fills a 21:9 screen; a 4:3 screen shows x from -6.6 to
/// 6.6. The middle is kept calm for the game. The number is the *ground line*: the y below which there is ground (or
/// floor, or counter), so things look right with their feet on it or lower. Outdoor ones repeat sideways without a
/// seam.
enum class Theme {
    // Outdoors.
    Meadow,     ///< -1.5
    Forest,     ///< -2
    Farm,       ///< -1.5
    Jungle,     ///< -2; palms and a volcano, for dinosaurs.
    Park,       ///< -2; an amusement park.
    Town,       ///< -1; a pavement, then a road from -1.7 to -4.5.
    Road,       ///< 1.5; a country road of three lanes, along y = 0, -1.8 and -3.6.
    Site,       ///< -1.5; a building site.
    Beach,      ///< -1.3; sand, with the sea behind it.
    Sea,        ///< 1 is the surface; open water below.
    Pond,       ///< 1.2; water from 0.6 down.
    Underwater, ///< -3.3
    Snow,       ///< -1.7
    Desert,     ///< -1.7
    Night,      ///< -2.5
    Halloween,  ///< -2.5
    Sky,        ///< No ground; a bank of clouds below -3.5.
    Space,      ///< No ground.
    // Indoors.
    Room,       ///< -2
    Kitchen,    ///< -1; a deep worktop.
    Shop,       ///< -2; the counter of a sweet shop.
    Bathroom,   ///< -2.5
    Clinic,     ///< -2.3
    Laboratory, ///< -2; a bench.
    Garage,     ///< -2
    Palace,     ///< -2.3
    Party,      ///< -2.3
    Stage,      ///< -2; curtains beyond x = 6 each way.
    Circus,     ///< -1.7
    // Seen from above.
    Table,  ///< Wood.
    Picnic, ///< A checked cloth.
    Lawn,
    Count
};

/// In world units. For part of a scene: `BackdropArt(Theme::Farm).Cropped({0, 0}, 12, 8, 0.4f).With("cow", ...)`.
Art BackdropArt(Theme theme);
/// A plain backdrop of the same size in any colour: rays from the middle.
Art RayBackdrop(Ink ink);

/// The number in Theme's list; -5 for those without one.
float GroundLine(Theme theme);
/// In lower case: "meadow".
std::string NameOf(Theme theme);

}
