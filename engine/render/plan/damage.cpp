#include "engine/render/plan/damage.h"

#include <climits>
#include <tuple>

namespace Quorbel::Drawing {
namespace {

/// Each area costs draw calls of its own, so there are few, and neighbours are joined when that wastes little.
constexpr size_t MAX_AREAS = 6;
constexpr int CHEAP_WASTE = 64 * 64;

void AddArea(std::vector<PixelRect>& areas, PixelRect added) {
    for (const PixelRect& area : areas)
        if (area.Contains(added))
            return;
    areas.push_back(added);
    while (areas.size() > 1) {
        size_t first = 0, second = 0;
        int leastWaste = INT_MAX;
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const int waste = areas[a].Union(areas[b]).Area() - areas[a].Area() - areas[b].Area();
                if (waste < leastWaste)
                    std::tie(leastWaste, first, second) = std::tuple(waste, a, b);
            }
        }
        if (leastWaste > CHEAP_WASTE && areas.size() <= MAX_AREAS)
            return;
        areas[first] = areas[first].Union(areas[second]);
        areas.erase(areas.begin() + long(second));
    }
}

}

std::vector<PixelRect> DamageTracker::Advance(const Plan& plan) {
    const auto key = [](const Shown& shown) { return std::pair(shown.hash, shown.place); };
    const auto find = [&](uint64_t hash, uint32_t fromPlace) {
        const auto match = std::ranges::lower_bound(m_shown, std::pair(hash, fromPlace), {}, key);
        return match != m_shown.end() && match->hash == hash ? &*match : nullptr;
    };

    std::vector<PixelRect> areas;
    if (m_surface != plan.surface) {
        areas.push_back(plan.surface);
    } else {
        // A pixel is unchanged when the same pieces reach it in the same order, so a match never goes backwards.
        uint32_t nextPlace = 0;
        std::vector<bool> again(m_pieces, false);
        for (const Piece& piece : plan.pieces) {
            Shown* match = find(piece.hash, nextPlace);
            if (!match && piece.hashAsHandedOver)
                match = find(piece.hashAsHandedOver, nextPlace);
            if (!match && piece.hashBeforePaint && (match = find(piece.hashBeforePaint, nextPlace)) &&
                !piece.painted.Empty())
                AddArea(areas, piece.painted);
            if (!match) {
                AddArea(areas, piece.bounds);
                continue;
            }
            again[match->place] = true;
            nextPlace = match->place + 1;
        }
        for (const Shown& shown : m_shown)
            if (!again[shown.place])
                AddArea(areas, shown.bounds);
    }

    m_surface = plan.surface;
    m_shown.clear();
    m_pieces = uint32_t(plan.pieces.size());
    for (uint32_t place = 0; place < m_pieces; ++place) {
        const Piece& piece = plan.pieces[place];
        m_shown.push_back({piece.hash, place, piece.bounds});
        // Kept vertices shown for the first time may be shown next from what is kept, in vertices of their own.
        if (piece.hashAsHandedOver)
            m_shown.push_back({piece.hashAsHandedOver, place, piece.bounds});
    }
    std::ranges::sort(m_shown, {}, key);
    return areas;
}

}
