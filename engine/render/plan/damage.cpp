#include "engine/render/plan/damage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace Quorbel::Drawing {
namespace {

/// Each area costs draw calls of its own, so there are few, and neighbours are joined when that wastes little.
constexpr size_t MAX_AREAS = 6;
constexpr int CHEAP_WASTE = 64 * 64;
/// The most covers that are weighed at once: the largest.
constexpr size_t MOST_COVERS = 16;

void AddArea(std::vector<PixelRect>& areas, PixelRect added, size_t most = MAX_AREAS, int cheap = CHEAP_WASTE) {
    if (added.Empty())
        return;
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
        if (leastWaste > cheap && areas.size() <= most)
            return;
        areas[first] = areas[first].Union(areas[second]);
        areas.erase(areas.begin() + long(second));
    }
}

/// A quad of the plan's own vertices seen in perspective that lies aslant on the screen, of this many pixels a side or
/// more, as a turning blade does, is drawn again within rectangles that hug it, where it holds less than half of its
/// bounds: each reaches this many pixels along the bounds' longer side.
constexpr int HUGGED_SIDE = 64;
constexpr int HUG_STEP = 96;
/// Those rectangles are joined as the areas are, to no more than this many beside them, and also where joining two
/// wastes fewer pixels than this: each costs the device draws of its own, above a drive's town some four, the sky's,
/// the pictures' and the blade's, each some 10 µs in the driver whatever its size, where its filling threads fill a
/// pixel in some 2.6 ns.
constexpr size_t MAX_HUGS = 6;
constexpr int CHEAP_HUG_WASTE = 4 * CHEAP_WASTE;

/// The rectangles that hug the piece, if it is such a quad, into `hugs`; false where it is not.
bool AddHugs(std::vector<PixelRect>& hugs, const Plan& plan, const Piece& piece) {
    const PixelRect bounds = piece.bounds;
    if (plan.views.empty() || piece.kept >= 0 || piece.vertexCount != 4 || piece.indexCount != 6 ||
        bounds.width < HUGGED_SIDE || bounds.height < HUGGED_SIDE)
        return false;
    const auto vertices = plan.VerticesOf(piece);
    const auto indices = std::span(plan.indices).subspan(piece.firstIndex, piece.indexCount);
    Vec2 corners[6];
    for (size_t at = 0; at < 6; ++at) {
        if (indices[at] >= 4)
            return false;
        const PlanVertex& vertex = vertices[indices[at]];
        if (!(vertex.w > 0))
            return false;
        corners[at] = {(vertex.x / vertex.w + 1) * 0.5f * float(plan.surface.width),
                       (vertex.y / vertex.w + 1) * 0.5f * float(plan.surface.height)};
        if (!std::isfinite(corners[at].x + corners[at].y))
            return false;
    }
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return std::abs(Vec2::Cross(b - a, c - a)) * 0.5f; };
    if (area(corners[0], corners[1], corners[2]) + area(corners[3], corners[4], corners[5]) >=
        0.5f * float(bounds.Area()))
        return false;
    // Cut across the bounds' longer side: `along` is that side's axis, and each step's rectangle reaches across as far
    // as what of the two triangles lies within the step, half a pixel wider each way, does, with a pixel more.
    const bool acrossX = bounds.width >= bounds.height;
    const int from = acrossX ? bounds.x : bounds.y, to = acrossX ? bounds.Right() : bounds.Top();
    const int steps = (to - from + HUG_STEP - 1) / HUG_STEP;
    for (int step = 0; step < steps; ++step) {
        const int first = from + (to - from) * step / steps, last = from + (to - from) * (step + 1) / steps;
        const float low = float(first) - 0.5f, high = float(last) + 0.5f;
        float least = INFINITY, most = -INFINITY;
        for (int triangle = 0; triangle < 2; ++triangle) {
            // What of the triangle lies between the two lines, cut by one and then the other, and its extent across.
            Vec2 polygon[8], cut[8];
            int count = 3;
            for (int at = 0; at < 3; ++at)
                polygon[at] = corners[triangle * 3 + at];
            const auto cutBy = [&](float bound, bool below) {
                int kept = 0;
                const auto along = [&](Vec2 point) { return acrossX ? point.x : point.y; };
                const auto inside = [&](Vec2 point) { return below ? along(point) <= bound : along(point) >= bound; };
                for (int at = 0; at < count; ++at) {
                    const Vec2 here = polygon[at], next = polygon[(at + 1) % count];
                    if (inside(here))
                        cut[kept++] = here;
                    if (inside(here) != inside(next)) {
                        const float t = (bound - along(here)) / (along(next) - along(here));
                        cut[kept++] = {here.x + (next.x - here.x) * t, here.y + (next.y - here.y) * t};
                    }
                }
                count = kept;
                std::copy(cut, cut + kept, polygon);
            };
            cutBy(low, false);
            cutBy(high, true);
            for (int at = 0; at < count; ++at) {
                const float across = acrossX ? polygon[at].y : polygon[at].x;
                least = std::min(least, across);
                most = std::max(most, across);
            }
        }
        if (!(least <= most))
            continue;
        const int lowest = int(std::floor(least)) - 1, highest = int(std::ceil(most)) + 1;
        const PixelRect hug = acrossX ? PixelRect{first, lowest, last - first, highest - lowest}
                                      : PixelRect{lowest, first, highest - lowest, last - first};
        if (!hug.Intersection(bounds).Empty())
            hugs.push_back(hug.Intersection(bounds));
    }
    return true;
}

/// What the device's set-up of a triangle drawn again costs, in pixels filled: the software driver sets each up on its
/// one thread, about 0.25 µs, where its filling threads together fill a pixel in some 2.6 ns.
constexpr int PIXELS_A_TRIANGLE = 96;

/// Each area costs the device the set-up of every kept triangle of each piece that reaches it, though it fills only
/// what lies within the area: areas that pieces of many triangles reach together are joined where the pixels that
/// joining adds cost less than setting those triangles up again.
void JoinAcrossKept(std::vector<PixelRect>& areas, const Plan& plan) {
    if (areas.size() < 2 || plan.kept.empty())
        return;
    // The kept pieces' bounds and triangles, and for each pair of areas the triangles of those that reach both, found
    // from the areas that each piece reaches: as bits, where there are few enough areas, which a join changes only
    // where the joined area lies, so that each piece is set against that one alone.
    // A piece whose triangles' boxes are known shares only those triangles that reach both.
    struct Kept {
        PixelRect bounds;
        int64_t triangles;
        uint64_t reaches;
        std::span<const TriangleBox> boxes;
    };
    static thread_local std::vector<Kept> kept;
    kept.clear();
    for (const Piece& piece : plan.pieces)
        if (piece.kept >= 0 && piece.indexCount >= 3)
            kept.push_back({piece.bounds, int64_t(piece.indexCount / 3), 0, plan.BoxesOf(piece)});
    constexpr size_t BITS = 64;
    const bool asBits = areas.size() <= BITS;
    if (asBits)
        for (Kept& piece : kept)
            for (size_t a = 0; a < areas.size(); ++a)
                if (piece.bounds.Overlaps(areas[a]))
                    piece.reaches |= uint64_t(1) << a;
    static thread_local std::vector<int64_t> sharedBy;
    static thread_local std::vector<size_t> reached;
    static thread_local std::vector<PixelRect> before;
    static thread_local std::vector<int> left;
    for (bool joined = true; joined && areas.size() > 1;) {
        joined = false;
        const size_t count = areas.size();
        sharedBy.assign(count * count, 0);
        for (const Kept& piece : kept) {
            reached.clear();
            if (asBits) {
                if ((piece.reaches & (piece.reaches - 1)) == 0)
                    continue;
                for (uint64_t bits = piece.reaches; bits; bits &= bits - 1)
                    reached.push_back(size_t(__builtin_ctzll(bits)));
            } else {
                for (size_t a = 0; a < count; ++a)
                    if (piece.bounds.Overlaps(areas[a]))
                        reached.push_back(a);
            }
            for (size_t at = 0; at < reached.size(); ++at)
                for (size_t next = at + 1; next < reached.size(); ++next)
                    sharedBy[reached[at] * count + reached[next]] += piece.triangles;
        }
        // What the pieces share is the most that their triangles do: only where that would be worth a join are the
        // triangles that reach both counted.
        const auto sharedTriangles = [&](size_t a, size_t b) {
            int64_t shared = 0;
            for (const Kept& piece : kept) {
                const bool both = asBits ? (piece.reaches >> a & 1) && (piece.reaches >> b & 1)
                                         : piece.bounds.Overlaps(areas[a]) && piece.bounds.Overlaps(areas[b]);
                if (!both)
                    continue;
                if (piece.boxes.empty()) {
                    shared += piece.triangles;
                    continue;
                }
                for (const TriangleBox& box : piece.boxes)
                    shared += box.Overlaps(areas[a]) && box.Overlaps(areas[b]);
            }
            return shared;
        };
        int64_t best = 0;
        size_t first = 0, second = 0;
        for (size_t a = 0; a < areas.size(); ++a)
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const int64_t most = sharedBy[a * count + b];
                const int64_t added = int64_t(areas[a].Union(areas[b]).Area()) - areas[a].Area() - areas[b].Area();
                if (most <= 0 || most * PIXELS_A_TRIANGLE - added <= best)
                    continue;
                const int64_t shared = sharedTriangles(a, b);
                const int64_t gain = shared * PIXELS_A_TRIANGLE - added;
                if (shared > 0 && gain > best)
                    std::tie(best, first, second, joined) = std::tuple(gain, a, b, true);
            }
        if (!joined)
            break;
        const PixelRect both = areas[first].Union(areas[second]);
        if (asBits)
            before = areas;
        areas.erase(areas.begin() + long(second));
        areas.erase(areas.begin() + long(first));
        std::erase_if(areas, [&](const PixelRect& area) { return both.Contains(area); });
        areas.push_back(both);
        if (!asBits)
            continue;
        // Where each area left now lies, by where it lay, or -1: the same taken out as above, in the same order.
        int at = 0;
        left.assign(before.size(), -1);
        for (size_t a = 0; a < before.size(); ++a)
            if (a != first && a != second && !both.Contains(before[a]))
                left[a] = at++;
        const uint64_t bothBit = uint64_t(1) << at;
        for (Kept& piece : kept) {
            uint64_t now = piece.bounds.Overlaps(both) ? bothBit : 0;
            for (uint64_t bits = piece.reaches; bits; bits &= bits - 1)
                if (const int to = left[size_t(__builtin_ctzll(bits))]; to >= 0)
                    now |= uint64_t(1) << to;
            piece.reaches = now;
        }
    }
}

bool ReadsDepthOrStencil(const PieceState& state) {
    return state.depth == DepthUse::Test || state.depth == DepthUse::TestAndWrite || state.stencilTested;
}

/// The covers that count, in the order of their pieces: none where a piece drawn after it reads depth or the stencil
/// there, which the pieces under it may have written, nor of a piece painted on, whose pixels may change without a new
/// hash.
std::vector<Cover> CoversThatCount(const Plan& plan, std::span<const Cover> covers) {
    std::vector<Cover> counted;
    std::vector<PixelRect> readers;
    auto cover = covers.rbegin();
    for (size_t place = plan.pieces.size(); place-- > 0;) {
        const Piece& piece = plan.pieces[place];
        for (; cover != covers.rend() && cover->place >= place; ++cover) {
            const PixelRect pixels = cover->pixels.Intersection(piece.bounds);
            if (cover->place == place && !pixels.Empty() && !piece.hashBeforePaint &&
                std::ranges::none_of(readers, [&](const PixelRect& reader) { return reader.Overlaps(pixels); }))
                counted.push_back({uint32_t(place), pixels});
        }
        if (ReadsDepthOrStencil(piece.state)) {
            // Few pieces read them beside covers; one rectangle for many is as sound.
            if (readers.size() < MOST_COVERS)
                readers.push_back(piece.bounds);
            else
                readers.back() = readers.back().Union(piece.bounds);
        }
    }
    std::ranges::reverse(counted);
    return counted;
}

/// Adds the rectangles that hug what changed to the areas: each cut by the other areas where that leaves a rectangle,
/// joined among themselves as the areas are, and left out where another area holds it. They are not cut by each other,
/// which would leave more of them.
void AddHugsTo(std::vector<PixelRect>& areas, std::span<const PixelRect> hugs) {
    if (hugs.empty())
        return;
    std::vector<PixelRect> joined;
    for (const PixelRect& hug : hugs)
        AddArea(joined, Uncovered(hug, areas), MAX_HUGS, CHEAP_HUG_WASTE);
    const size_t others = areas.size();
    for (const PixelRect& hug : joined)
        if (const PixelRect rest = Uncovered(hug, std::span(areas).first(others)); !rest.Empty())
            areas.push_back(rest);
}

}

std::vector<PixelRect> DamageTracker::Advance(const Plan& plan, std::span<const Cover> covers) {
    const auto key = [](const Shown& shown) { return std::pair(shown.hash, shown.place); };
    const auto find = [&](uint64_t hash, uint32_t fromPlace) {
        const auto match = std::ranges::lower_bound(m_shown, std::pair(hash, fromPlace), {}, key);
        return match != m_shown.end() && match->hash == hash ? &*match : nullptr;
    };

    // Of each piece, by place, the rectangles that hug it, where it is a quad aslant.
    std::vector<PixelRect> hugs;
    std::vector<uint32_t> hugAt;
    hugAt.reserve(plan.pieces.size() + 1);
    for (const Piece& piece : plan.pieces) {
        hugAt.push_back(uint32_t(hugs.size()));
        AddHugs(hugs, plan, piece);
    }
    hugAt.push_back(uint32_t(hugs.size()));
    const auto hugsOf = [](std::span<const PixelRect> all, std::span<const uint32_t> at, size_t place) {
        return all.subspan(at[place], at[place + 1] - at[place]);
    };

    std::vector<PixelRect> areas;
    m_seen.clear();
    if (m_surface != plan.surface) {
        areas.push_back(plan.surface);
        m_seen.push_back(plan.surface);
    } else {
        // A pixel's colour depends only on the last piece that covers it and those after it. Those are the same when
        // each is matched, and, for a cover, its match stood after whatever was there before and is gone.
        const std::vector<Cover> counted = CoversThatCount(plan, covers);
        constexpr uint32_t NONE = UINT32_MAX;
        std::vector<uint32_t> matchOf(plan.pieces.size(), NONE); ///< By place in this plan: in the one before.
        std::vector<PixelRect> painted(plan.pieces.size());
        // A pixel is unchanged when the same pieces reach it in the same order, so a match never goes backwards.
        uint32_t nextPlace = 0;
        // What changed of a quad aslant, in the rectangles that hug it, before and now: added once the rest is.
        std::vector<PixelRect> hugged, huggedSeen;
        for (size_t place = 0; place < plan.pieces.size(); ++place) {
            const Piece& piece = plan.pieces[place];
            const Shown* match = find(piece.hash, nextPlace);
            if (!match && piece.hashAsHandedOver)
                match = find(piece.hashAsHandedOver, nextPlace);
            if (!match && piece.hashBeforePaint && (match = find(piece.hashBeforePaint, nextPlace))) {
                painted[place] = piece.painted;
                AddArea(m_seen, piece.painted);
            }
            if (match) {
                matchOf[place] = match->place;
                nextPlace = match->place + 1;
            } else if (const auto own = hugsOf(hugs, hugAt, place); !own.empty()) {
                huggedSeen.insert(huggedSeen.end(), own.begin(), own.end());
            } else {
                AddArea(m_seen, piece.bounds);
            }
        }

        std::vector<PixelRect> after;
        std::vector<Cover> coversShown; ///< Of those matched, by their place in the plan before, last first.
        auto cover = counted.rbegin();
        for (size_t place = plan.pieces.size(); place-- > 0;) {
            const PixelRect changed = matchOf[place] == NONE ? plan.pieces[place].bounds : painted[place];
            if (const auto own = hugsOf(hugs, hugAt, place); matchOf[place] == NONE && !own.empty()) {
                for (const PixelRect& hug : own)
                    hugged.push_back(Uncovered(hug, after));
            } else if (!changed.Empty()) {
                AddArea(areas, Uncovered(changed, after));
            }
            for (; cover != counted.rend() && cover->place == place; ++cover) {
                AddCover(after, cover->pixels);
                if (matchOf[place] != NONE)
                    coversShown.push_back({matchOf[place], cover->pixels});
            }
        }
        std::vector<bool> again(m_bounds.size(), false);
        for (const uint32_t match : matchOf)
            if (match != NONE)
                again[match] = true;
        for (const Shown& gone : m_shown) {
            if (again[gone.place])
                continue;
            if (const auto own = hugsOf(m_hugs, m_hugAt, gone.place); !own.empty())
                huggedSeen.insert(huggedSeen.end(), own.begin(), own.end());
            else
                AddArea(m_seen, m_bounds[gone.place]);
        }
        after.clear();
        auto shown = coversShown.begin();
        for (size_t place = m_bounds.size(); place-- > 0;) {
            if (!again[place]) {
                if (const auto own = hugsOf(m_hugs, m_hugAt, place); !own.empty())
                    for (const PixelRect& hug : own)
                        hugged.push_back(Uncovered(hug, after));
                else
                    AddArea(areas, Uncovered(m_bounds[place], after));
            }
            for (; shown != coversShown.end() && shown->place == place; ++shown)
                AddCover(after, shown->pixels);
        }
        AddHugsTo(areas, hugged);
        AddHugsTo(m_seen, huggedSeen);
        JoinAcrossKept(areas, plan);
        JoinAcrossKept(m_seen, plan);
    }

    m_surface = plan.surface;
    m_shown.clear();
    m_bounds.clear();
    for (uint32_t place = 0; place < uint32_t(plan.pieces.size()); ++place) {
        const Piece& piece = plan.pieces[place];
        m_shown.push_back({piece.hash, place});
        m_bounds.push_back(piece.bounds);
        // Kept vertices shown for the first time may be shown next from what is kept, in vertices of their own.
        if (piece.hashAsHandedOver)
            m_shown.push_back({piece.hashAsHandedOver, place});
    }
    std::ranges::sort(m_shown, {}, key);
    m_hugs = std::move(hugs);
    m_hugAt = std::move(hugAt);
    return areas;
}

}
