/*
 * Keeps rasterised glyphs in shared texture pages, so each is made once until the atlas fills up.
 * Find looks a glyph up by its character and style; if it is new, Store has Reserve find room on
 * the last page and copies it in.
 */
#include "engine/ui/fonts/glyph_atlas.h"

#include "engine/core/per_run.h"
#include "engine/ui/fonts/typeface.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace Quorbel::GlyphAtlas {
namespace {

constexpr int PAGE_SIZE = 512;
constexpr std::size_t MAX_PAGES = 8;
/// Clear pixels around each glyph, for smooth sampling.
constexpr int MARGIN = 1;

struct Atlas {
    std::map<std::tuple<char32_t, bool, int, int>, Glyph> glyphs;
    std::vector<Ref<Texture>> pages;
    /// The pages from before the atlas last filled up, which the picture in the making may still use.
    std::vector<Ref<Texture>> retired;
    PixelRect shelf; ///< The filled part of the row that is being filled.

    void StartPage() {
        if (pages.size() == MAX_PAGES) {
            // Holding the old pages here lets go of those retired the time before. Forgotten
            // glyphs are rasterised again when next asked for.
            retired = std::exchange(pages, {});
            glyphs.clear();
        }
        pages.push_back(Texture::Create(PAGE_SIZE, PAGE_SIZE, {1, 1, 1, 0}));
        shelf = {};
    }

    PixelRect Reserve(int width, int height) {
        // At 500 filled, a glyph 20 wide would end at 520, so a new row starts above the tallest
        // glyph of this one.
        if (shelf.width + width > PAGE_SIZE)
            shelf = {0, shelf.y + shelf.height, 0, 0};
        if (pages.empty() || shelf.y + height > PAGE_SIZE)
            StartPage();
        const PixelRect place{shelf.width, shelf.y, width, height};
        shelf.width += width;
        shelf.height = std::max(shelf.height, height);
        return place;
    }

    Glyph Store(const Typeface::GlyphImage& image) {
        // Find remembers this empty result too, so a blank or oversized character is not
        // rasterised each time.
        if (image.coverage.empty() || std::max(image.width, image.height) + 2 * MARGIN > PAGE_SIZE)
            return {};
        const PixelRect place = Reserve(image.width + 2 * MARGIN, image.height + 2 * MARGIN);
        Texture& page = *pages.back();
        Bitmap& pixels = page.EditPixels(place);
        // The image's first row goes to the highest y. Only alpha is written, as the page is white
        // already.
        for (int row = 0; row < image.height; ++row)
            for (int x = 0; x < image.width; ++x)
                pixels.At(place.x + MARGIN + x, place.y + MARGIN + image.height - 1 - row).a =
                    image.coverage[row * image.width + x];

        constexpr float TEXEL = 1.0f / PAGE_SIZE;
        // The quad covers the margin as well: a top of 9 and a height of 12 give a bottom of -4
        // and a height of 14.
        return {&page,
                {place.x * TEXEL, place.y * TEXEL, place.width * TEXEL, place.height * TEXEL},
                {float(image.left - MARGIN), float(image.top - image.height - MARGIN), float(place.width),
                 float(place.height)}};
    }
};

PerRun<Atlas> atlas;

}

Glyph Find(char32_t character, bool bold, int pixelSize, int outline) {
    const std::tuple key{character, bold, pixelSize, outline};
    if (const auto known = atlas->glyphs.find(key); known != atlas->glyphs.end())
        return known->second;
    // Stored before its entry is made, since starting a page may clear the map.
    const Glyph glyph = atlas->Store(Typeface::Rasterise(character, bold, pixelSize, outline));
    return atlas->glyphs[key] = glyph;
}

}
