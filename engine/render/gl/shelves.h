#pragma once

#include "engine/render/pixel_rect.h"

#include <optional>
#include <vector>

namespace Quorbel::Drawing {

/// Hands out room in a rectangle, in rows of like height. Room is given back only all at once.
class Shelves {
public:
    Shelves(int width, int height) : m_width(width), m_height(height) {}

    std::optional<PixelRect> Take(int width, int height) {
        PixelRect* best = nullptr;
        for (PixelRect& shelf : m_shelves)
            if (shelf.height >= height && shelf.width + width <= m_width && (!best || shelf.height < best->height))
                best = &shelf;

        const int top = m_shelves.empty() ? 0 : m_shelves.back().Top();
        const int shelfHeight = (height + 15) / 16 * 16;
        const bool snug = best && best->height <= shelfHeight * 3 / 2;
        if (!snug && width <= m_width && top + shelfHeight <= m_height)
            best = &m_shelves.emplace_back(0, top, 0, shelfHeight);
        if (!best)
            return std::nullopt;
        best->width += width;
        return PixelRect{best->width - width, best->y, width, height};
    }

private:
    int m_width, m_height;
    std::vector<PixelRect> m_shelves; ///< What is taken of each.
};

}
