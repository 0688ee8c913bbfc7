#include "engine/render/plan/opaque_rows.h"

namespace Quorbel::Drawing {

std::shared_ptr<const OpaqueRows> OpaqueRows::Of(const PixelView& pixels, PixelRect known) {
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

}
