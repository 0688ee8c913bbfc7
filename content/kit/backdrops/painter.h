#pragma once

#include "content/kit/art/sketch.h"

namespace Quorbel::Kit {

/// A Sketch of a backdrop's size, with the strokes that backdrops share. Everything runs the full width.
class Painter : public Sketch {
public:
    static constexpr float WIDTH = 24, HEIGHT = 10;

    Painter() : Sketch(WIDTH, HEIGHT) {}

    /// From `top` down to `bottom`, shaded.
    void Band(float top, float bottom, Ink upper, Ink lower);
    void Band(float top, float bottom, Ink ink) { Band(top, bottom, ink, ink); }
    void Fill(Ink upper, Ink lower) { Band(5, -5, upper, lower); }
    /// All below a wave around `y`, with a whole number of `crests` so that it repeats.
    void Hills(float y, float height, int crests, float shift, Ink upper, Ink lower);
    /// A row of round humps, and all below them.
    void Humps(float y, int count, Ink ink);
    /// Puts the foot of the picture's frame at (x, y).
    void Plant(const Art& art, float x, float y, float size);
    /// Spreads copies evenly but irregularly between two heights, the same way each time.
    void Scatter(const Art& art, int count, float top, float bottom, float size, int seed = 0);

    void Clouds(float opacity = 0.9f);
    void Stars(float bottom);
    void Fence(float left, float right, float y, Ink ink);
    /// A string of flags that sags between two points.
    void Bunting(float left, float right, float y);

    void Stripes(float top, float bottom, float width, Ink ink);
    void Tiles(float top, float bottom, float size, Ink joint);
    /// A skirting board at `y`, and below it boards or tiles that run away from the eye.
    void Floor(float y, Ink ink, bool tiled = false);
    void Shelf(float x, float y, float width, Ink ink = Inks::WOOD);
};

/// One function a theme.
namespace Paint {
using Function = void(Painter&);
Function Meadow, Forest, Farm, Jungle, Snow, Desert, Night, Halloween, Sky, Space, Lawn;
Function Park, Town, Road, Site;
Function Beach, Sea, Pond, Underwater;
Function Room, Kitchen, Shop, Bathroom, Clinic, Laboratory, Garage, Table, Picnic;
Function Palace, Party, Stage, Circus;
}

}
