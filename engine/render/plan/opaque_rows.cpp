/*
 * Scans a picture once into one opaque run for each row, then answers questions about rectangles
 * from those runs without going back to the pixels. The runs stay as they are after the scan; what
 * changes later, from a const method and under the mutex, is the short list of rectangles already
 * found.
 */
#include "engine/render/plan/opaque_rows.h"

#include <algorithm>

namespace Quorbel::Drawing {

std::shared_ptr<const OpaqueRows> OpaqueRows::Of(const PixelView& pixels, PixelRect known) {
    // Keeps the scan inside the picture; rows outside `known` keep the default run 0 to 0, which
    // counts as not opaque.
    known = known.Intersection({0, 0, pixels.width, pixels.height});
    auto rows = std::make_shared<OpaqueRows>();
    rows->m_width = pixels.width;
    rows->m_height = pixels.height;
    rows->m_rows.resize(size_t(pixels.height));
    bool any = false;
    for (int y = known.y; y < known.Top(); ++y) {
        const Pixel* row = pixels.Row(y);
        Run longest;
        for (int x = known.x; x < known.Right();) {
            if (row[x].a != 255) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < known.Right() && row[x].a == 255)
                ++x;
            // Of runs equally long, the leftmost stays.
            if (x - from > longest.to - longest.from)
                longest = {from, x};
        }
        rows->m_rows[size_t(y)] = longest;
        any |= longest.to > longest.from;
    }
    return any ? std::move(rows) : nullptr;
}

bool OpaqueRows::Holds(PixelRect area) const {
    if (area.Empty() || !PixelRect{0, 0, m_width, m_height}.Contains(area))
        return false;
    for (int y = area.y; y < area.Top(); ++y) {
        const Run& run = m_rows[size_t(y)];
        if (run.from > area.x || run.to < area.Right())
            return false;
    }
    return true;
}

PixelRect OpaqueRows::Largest(PixelRect within) const {
    within = within.Intersection({0, 0, m_width, m_height});
    // Held through the search too, so threads asking at once wait rather than search twice for the
    // same part.
    const std::lock_guard lock(m_finding);
    for (const Found& found : m_found)
        if (found.within == within)
            return found.largest;
    const PixelRect largest = Find(within);
    // Once 16 are kept, the oldest gives way first.
    if (m_found.size() < FOUND_KEPT)
        m_found.push_back({within, largest});
    else
        m_found[m_nextFound++ % FOUND_KEPT] = {within, largest};
    return largest;
}

PixelRect OpaqueRows::Find(PixelRect within) const {
    PixelRect best;
    // From each row up, the run that all the rows so far share narrows; a start whose rows cannot beat the best found,
    // even at the full width, is not tried.
    for (int from = within.y; from < within.Top(); ++from) {
        if ((within.Top() - from) * within.width <= best.Area())
            break;
        int left = within.x, right = within.Right();
        for (int y = from; y < within.Top(); ++y) {
            const Run& run = m_rows[size_t(y)];
            left = std::max(left, run.from);
            right = std::min(right, run.to);
            // The shared run only narrows, so its width times all the rows left bounds what this
            // start can give. With runs 0-8, 0-6 and 2-4, row 0 gives 8, row 1 gives 12, and row 2
            // stops at 2 * 3 = 6.
            if (right <= left || (right - left) * (within.Top() - from) <= best.Area())
                break;
            if ((right - left) * (y + 1 - from) > best.Area())
                best = {left, from, right - left, y + 1 - from};
        }
    }
    return best;
}

}
