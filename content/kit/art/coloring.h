#pragma once

#include "content/kit/art/sketch.h"
#include "engine/render/texture.h"

/// What colouring pages are drawn with: the page, its lines, and the tools that a child colours it with.
namespace Quorbel::Kit::ColoringPictures {

constexpr Ink LINE = 0x33303b;
constexpr float PEN = 0.075f;

/// A sketch of 16 by 9 whose areas are either in colour or left white, with the same lines in both.
struct Page {
    bool colored;
    Sketch sketch{16, 9};

    Ink operator()(Ink ink) const { return colored ? ink : Inks::WHITE; }
};

/// The lines of a page left white: dark lines on white become lines of `LINE` on nothing.
Ref<Texture> LinesOf(const Ref<Texture>& page);

// Tools, upright and 1.5 by 2.6.
Art Crayon(Ink ink);
Art RainbowCrayon();
Art GlitterPot(Ink ink);
Art Roller(const Art& tile);
Art Eraser();
Art SprayCan(Ink ink);
Art PaintPot(Ink ink);
Art Paintbrush(Ink ink);

// Squares of 1 by 1 that tile.
Art GlitterTile(Ink ink);
Art PatternTile(const Art& motif, Ink ground);

}
