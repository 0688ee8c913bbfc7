#pragma once

#include "engine/render/texture.h"

/// The characters drawn so far, white on shared textures, so that texts are drawn in one batch.
namespace Quorbel::GlyphAtlas {

constexpr int MAX_PIXEL_SIZE = 256;

struct Glyph {
    const Texture* page = nullptr; ///< None for a blank. It lasts until the picture is made.
    Rect uv;
    Rect area; ///< Pixels from the pen.
};

/// See Typeface::Rasterise.
Glyph Find(char32_t character, bool bold, int pixelSize, int outline);

}
