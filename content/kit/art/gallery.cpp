/*
 * Turns art into textures and sprites. Gallery::Add settles the resolution first, because the
 * pixel size is part of the keys under which it shares textures and sprites. DrawTexture hands
 * Cached a callback that rasterizes, bleeds colour into clear pixels, flips the rows and encodes a
 * PNG, and then decodes the bytes it gets back.
 */
#include "content/kit/art/gallery.h"

#include "content/kit/art/markup.h"
#include "content/kit/art/raster.h"
#include "content/kit/cache.h"
#include "engine/render/png.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

namespace Quorbel::Kit {
namespace {

// Larger pictures lose sharpness rather than break the memory budget.
constexpr float MAX_SIDE = 4096, MAX_AREA = 3'000'000;

/// Gives clear pixels a neighbour's colour, so that smooth sampling leaves no dark fringe.
void Bleed(Pixels& pixels) {
    std::uint8_t* rgba = pixels.rgba.data();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            std::uint8_t* pixel = rgba + 4 * (y * pixels.width + x);
            // Walks the 3 by 3 block around the pixel, near 5 being its right neighbour, and stops
            // at the first painted one. Clamping keeps it inside the picture.
            for (int near = 0; near < 9 && pixel[3] == 0; ++near) {
                int nearX = std::clamp(x + near % 3 - 1, 0, pixels.width - 1);
                int nearY = std::clamp(y + near / 3 - 1, 0, pixels.height - 1);
                if (const std::uint8_t* other = rgba + 4 * (nearY * pixels.width + nearX); other[3] != 0) {
                    // Only the colour is copied. Alpha stays 0, so the pixel remains invisible and
                    // does not serve as a source for the next one.
                    std::memcpy(pixel, other, 3);
                    break;
                }
            }
        }
}

std::string KeyOf(const Art& art, int width, int height) {
    return fmt::format("{} {} {}", art.Hash(), width, height);
}

}

Ref<Texture> DrawTexture(const Art& art, int width, int height) {
    return Texture::FromPng(Blob(Cached("pictures", KeyOf(art, width, height), [&] {
        Pixels pixels = Rasterize(art, width, height);
        Bleed(pixels);
        Bitmap bitmap(width, height);
        // Rasterize puts the top row first and the bitmap takes the bottom row first.
        for (int y = 0; y < height; ++y)
            std::memcpy(bitmap.Row(y), &pixels.rgba[size_t(height - 1 - y) * width * 4], size_t(width) * 4);
        Blob png = EncodePng(bitmap);
        return std::vector<std::uint8_t>(png.Data(), png.Data() + png.Size());
    })));
}

Ref<Sprite> Gallery::Add(const Art& art, float pixelsPerUnit, const std::string& name, float border) {
    const Art::Markup& source = art.Source();
    Vec2 extent = source.Extent();
    float longer = std::max(extent.x, extent.y);
    // A 20 by 10 picture at 200 pixels a unit would cover 8 million pixels; the area limit brings
    // it down to about 122 a unit.
    pixelsPerUnit = std::min({pixelsPerUnit, MAX_SIDE / longer, std::sqrt(MAX_AREA / (extent.x * extent.y))});
    // Fits the scale so that the longer side is a whole number of pixels, at least 4.
    pixelsPerUnit = std::max(4.0f, std::round(longer * pixelsPerUnit)) / longer;
    // Rounding up makes pieces that lie side by side overlap rather than gape.
    auto pixels = [&](float length) { return std::max(1, int(std::ceil(length * pixelsPerUnit - 0.05f))); };
    // The 0.05 forgives a slight excess: 100.03 stays 100, but 100.2 becomes 101.
    int width = pixels(extent.x), height = pixels(extent.y);

    std::string key = KeyOf(art, width, height);
    // A new key makes an empty slot, filled just below. If drawing throws, the slot stays empty
    // and the next request tries again.
    Ref<Texture>& texture = m_textures[key];
    if (!texture)
        texture = DrawTexture(art, width, height);
    // The scale need not be in the key: for the same art, the pixel size already fixes it.
    Ref<Sprite>& sprite = m_sprites[fmt::format("{} {} {}", key, border, name)];
    if (!sprite) {
        // The pivot is where (0, 0) falls as a share of the extent: a low of -1 in a width of 4
        // gives 0.25.
        sprite = Sprite::Whole(texture, {-source.low.x / extent.x, -source.low.y / extent.y}, pixelsPerUnit);
        sprite->name = name;
        border *= pixelsPerUnit;
        sprite->border = {border, border, border, border};
    }
    return sprite;
}

}
