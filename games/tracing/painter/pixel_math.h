#pragma once

#include "engine/core/bitmap.h"
#include "engine/render/pixel_rect.h"

namespace Quorbel::Painter {

// Shares here are whole numbers from 0 to 255.

inline int Times(int value, int share) {
    return int((unsigned(value * share) + 127) / 255);
}

inline std::uint8_t Mix(int from, int to, int share) {
    return std::uint8_t((unsigned(from * (255 - share) + to * share) + 127) / 255);
}

inline Pixel Mix(Pixel from, Pixel to, int share) {
    return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

/// `top`, with only `cover` of its alpha, laid over `below`.
inline Pixel Over(Pixel below, Pixel top, int cover) {
    const int alpha = Times(top.a, cover);
    if (alpha == 0)
        return below;
    if (alpha == 255)
        return top;
    const int together = alpha + Times(below.a, 255 - alpha);
    Pixel result = Mix(below, top, together == 255 ? alpha : alpha * 255 / together);
    result.a = std::uint8_t(together);
    return result;
}

/// The pixels of `bitmap` that a box, given in pixels, reaches into. Empty when a corner is not a number.
inline PixelRect PixelsWithin(const Bitmap& bitmap, Vec2 min, Vec2 max) {
    if (!(min.x <= max.x && min.y <= max.y))
        return {};
    const auto limited = [](float place, int size) { return int(std::clamp(place, 0.0f, float(size))); };
    const int left = limited(std::floor(min.x), bitmap.width), bottom = limited(std::floor(min.y), bitmap.height);
    return {left, bottom, limited(std::ceil(max.x), bitmap.width) - left,
            limited(std::ceil(max.y), bitmap.height) - bottom};
}

/// The four pixels around a place, for bilinear sampling. The place is in pixels, and may lie on the bitmap's edge.
class Neighbours {
public:
    /// The two rows around a height, which all places at that height share.
    struct Rows {
        Rows(const Bitmap& bitmap, float height) {
            const int y = Fixed(height);
            up = y & 255;
            lowerIndex = std::max((y >> 8) - 1, 0);
            upperIndex = std::min(y >> 8, bitmap.height - 1);
            lower = bitmap.Row(lowerIndex);
            upper = bitmap.Row(upperIndex);
        }

        const Pixel *lower, *upper;
        int lowerIndex, upperIndex, up;
    };

    /// The two columns that a place across reads.
    struct Columns {
        Columns(const Bitmap& bitmap, float across) : at(Fixed(across)) {
            left = std::max((at >> 8) - 1, 0);
            right = std::min(at >> 8, bitmap.width - 1);
        }

        int at, left, right;
    };

    Neighbours(const Bitmap& bitmap, Vec2 place) : Neighbours(Rows(bitmap, place.y), Columns(bitmap, place.x)) {}
    Neighbours(const Rows& rows, const Columns& columns)
        : m_lower(rows.lower), m_upper(rows.upper), m_left(columns.left), m_right(columns.right),
          m_across(columns.at & 255), m_up(rows.up) {}

    std::uint8_t Alpha() const { return Channel(&Pixel::a); }
    Pixel Blend() const { return {Channel(&Pixel::r), Channel(&Pixel::g), Channel(&Pixel::b), Alpha()}; }

private:
    /// In 256ths of a pixel, half a pixel too high in place of half a pixel too low, which keeps it positive.
    static int Fixed(float place) { return int(place * 256) + 128; }

    std::uint8_t Channel(std::uint8_t Pixel::* channel) const {
        const int lower = m_lower[m_left].*channel * (256 - m_across) + m_lower[m_right].*channel * m_across;
        const int upper = m_upper[m_left].*channel * (256 - m_across) + m_upper[m_right].*channel * m_across;
        return std::uint8_t((lower * (256 - m_up) + upper * m_up + 32768) >> 16);
    }

    const Pixel *m_lower, *m_upper;
    int m_left, m_right, m_across, m_up;
};

}
