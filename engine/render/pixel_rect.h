#pragma once

#include <algorithm>

namespace Quorbel {

/// A rectangle of whole pixels, from the lower left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    int Area() const { return Empty() ? 0 : width * height; }
    int Right() const { return x + width; }
    int Top() const { return y + height; }
    /// Whether they share a pixel: whether their intersection is not empty, without making it.
    bool Overlaps(const PixelRect& other) const {
        return width > 0 && height > 0 && other.width > 0 && other.height > 0 && x < other.Right() &&
               other.x < Right() && y < other.Top() && other.y < Top();
    }
    bool Contains(const PixelRect& other) const {
        return x <= other.x && y <= other.y && Right() >= other.Right() && Top() >= other.Top();
    }

    PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x), right = std::min(Right(), other.Right());
        const int bottom = std::max(y, other.y), top = std::min(Top(), other.Top());
        return right > left && top > bottom ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
    }

    /// The smallest rectangle that holds both; an empty one adds nothing.
    PixelRect Union(const PixelRect& other) const {
        if (Empty() || other.Empty())
            return Empty() ? other : *this;
        const int left = std::min(x, other.x), bottom = std::min(y, other.y);
        return {left, bottom, std::max(Right(), other.Right()) - left, std::max(Top(), other.Top()) - bottom};
    }

    bool operator==(const PixelRect&) const = default;
};

}
