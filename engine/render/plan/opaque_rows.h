#pragma once

#include "engine/render/pixel_rect.h"
#include "engine/render/pixel_view.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Quorbel::Drawing {

/// Where a picture is certainly opaque, found as it is decoded for the device: in each row of its pixels, the longest
/// run of pixels of alpha 1. A rectangle of pixels is opaque where each of its rows lies within the run of that row,
/// which tells it for any part of a picture whose rows are opaque in one stretch each, as each region of a sliced panel
/// is; where a row has several, the others count as not opaque.
class OpaqueRows {
public:
    /// Of the pixels of `known`; those outside it count as not opaque. None where no pixel is opaque.
    static std::shared_ptr<const OpaqueRows> Of(const PixelView& pixels, PixelRect known);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Whether every pixel of `area` is opaque; never for one outside the picture, nor for an empty area.
    bool Holds(PixelRect area) const;
    /// The largest rectangle of `within` whose every pixel is opaque; empty where none is. The last few found are kept,
    /// as the same parts of a picture are asked for frame after frame.
    PixelRect Largest(PixelRect within) const;

private:
    struct Run {
        int from = 0, to = 0; ///< To the pixel after the last.
    };
    struct Found {
        PixelRect within, largest;
    };
    static constexpr size_t FOUND_KEPT = 16;

    PixelRect Find(PixelRect within) const;

    int m_width = 0, m_height = 0;
    std::vector<Run> m_rows;
    mutable std::mutex m_finding;
    mutable std::vector<Found> m_found;
    mutable size_t m_nextFound = 0;
};

}
