/*
 * Holds a picture as one block of four-byte pixels and converts between those and float colours.
 * Row 0 is the bottom one, and a pixel lies at y times width plus x.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/core/pixel_storage.h"

#include <cstdint>
#include <vector>

namespace Quorbel {

/// Eight bits a channel, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    // Rounds to the nearest step and holds the ends: 0.5 gives 128, 2 gives 255, and negative
    // shares or not-a-number give 0.
    static constexpr std::uint8_t Byte(float share) {
        return share > 0 ? std::uint8_t(Math::Min(share, 1) * 255 + 0.5f) : 0;
    }
    constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel, PixelAllocator<Pixel>> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), fill) {}

    bool Empty() const { return pixels.empty(); }
    // The check to make before `At` or `Row`, which make none.
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Unchecked.
    Pixel* Row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    const Pixel* Row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width); }
    Pixel& At(int x, int y) { return Row(y)[x]; }
    const Pixel& At(int x, int y) const { return Row(y)[x]; }

    // Compares the sizes too, so a 2 by 3 picture never equals a 3 by 2 one.
    bool operator==(const Bitmap&) const = default;
};

}
