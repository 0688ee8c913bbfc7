#include "engine/render/plan/covers.h"

#include "engine/render/texture_store.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace Quorbel::Drawing {
namespace {

/// Devices round positions to a grid of their own.
constexpr float ROUNDING = 1.0f / 16;
/// The most covers that are weighed at once: the largest.
constexpr size_t MOST_COVERS = 16;

/// A quad of a flat picture, upright on the screen, each of its texture's coordinates going with one of the screen's.
struct FlatQuad {
    float left, bottom, right, top;     ///< In pixels.
    float uLeft, vBottom, uRight, vTop; ///< At those edges.
};

/// The quad of these corners, in order round it, if it is one.
std::optional<FlatQuad> FlatQuadOf(const PlanVertex& a, const PlanVertex& b, const PlanVertex& c, const PlanVertex& d,
                                   PixelRect surface) {
    for (const PlanVertex* corner : {&a, &b, &c, &d})
        if (corner->alpha != 255 || !(corner->w > 0) || corner->w != a.w || std::abs(corner->z) > corner->w)
            return std::nullopt;
    // The corners of one side share the texture's coordinate across it.
    const bool along =
        a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && b.u == c.u && d.u == a.u && a.v == b.v && c.v == d.v;
    const bool across =
        a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y && a.u == b.u && c.u == d.u && b.v == c.v && d.v == a.v;
    if (!along && !across)
        return std::nullopt;
    const auto pixelX = [&](float x) { return (x / a.w + 1) * 0.5f * float(surface.width); };
    const auto pixelY = [&](float y) { return (y / a.w + 1) * 0.5f * float(surface.height); };
    FlatQuad quad{pixelX(a.x), pixelY(a.y), pixelX(c.x), pixelY(c.y), a.u, a.v, c.u, c.v};
    if (quad.left > quad.right)
        std::swap(quad.left, quad.right), std::swap(quad.uLeft, quad.uRight);
    if (quad.bottom > quad.top)
        std::swap(quad.bottom, quad.top), std::swap(quad.vBottom, quad.vTop);
    return quad;
}

/// The texels of one axis of a picture that filling the pixels from `first` up to `end` of that axis reads, with one
/// more on either side for rounding: the quad's edges lie at `low` and `high`, where the coordinate is `from` and `to`.
std::pair<int, int> TexelsRead(int first, int end, float low, float high, float from, float to, int size, bool smooth) {
    const auto at = [&](float pixel) {
        const float coordinate = from + (to - from) * (pixel - low) / (high - low);
        return coordinate * float(size) - (smooth ? 0.5f : 0.0f);
    };
    const float least = std::min(at(float(first) + 0.5f), at(float(end) - 0.5f));
    const float most = std::max(at(float(first) + 0.5f), at(float(end) - 0.5f));
    if (!std::isfinite(least + most))
        return {0, -1};
    // A smooth sample reads the texel below its place and the one above; beyond the edges, the edge's own.
    const float lowest = std::floor(least) - 1, highest = std::floor(most) + (smooth ? 2.0f : 1.0f);
    return {int(std::clamp(lowest, 0.0f, float(size - 1))), int(std::clamp(highest, 0.0f, float(size - 1)))};
}

/// The texels that filling `pixels` of the quad reads.
PixelRect TexelsRead(const FlatQuad& quad, PixelRect pixels, const OpaqueTexels& texels, bool smooth) {
    const auto [fromX, toX] =
        TexelsRead(pixels.x, pixels.Right(), quad.left, quad.right, quad.uLeft, quad.uRight, texels.Width(), smooth);
    const auto [fromY, toY] =
        TexelsRead(pixels.y, pixels.Top(), quad.bottom, quad.top, quad.vBottom, quad.vTop, texels.Height(), smooth);
    return {fromX, fromY, toX - fromX + 1, toY - fromY + 1};
}

/// The pixels of one axis of the quad whose every texel read lies from `from` up to `to` of the texels, as TexelsRead
/// finds them: a span that reaches an edge of the picture holds what the quad shows beyond it, which reads the edge's
/// own texels.
std::pair<int, int> PixelsReading(int from, int to, float low, float high, float uFrom, float uTo, int size,
                                  bool smooth) {
    // A pixel reads from the texel below its place, less one, up to the one above it, or its own, and one more.
    const float least = float(from) + 1, most = float(to) - (smooth ? 2.0f : 1.0f);
    if (!(most >= least) || uFrom == uTo)
        return {0, 0};
    const auto at = [&](float texel) {
        const float coordinate = (texel + (smooth ? 0.5f : 0.0f)) / float(size);
        return low + (coordinate - uFrom) * (high - low) / (uTo - uFrom);
    };
    constexpr float FAR = 1e6f;
    const bool rising = uTo > uFrom;
    const float a = from == 0 ? (rising ? -FAR : FAR) : at(least), b = to == size ? (rising ? FAR : -FAR) : at(most);
    const float first = std::ceil(std::min(a, b) - 0.5f), last = std::floor(std::max(a, b) - 0.5f);
    if (!std::isfinite(first + last) || last < first)
        return {0, 0};
    return {int(std::clamp(first, -FAR, FAR)), int(std::clamp(last, -FAR, FAR)) + 1};
}

/// Of the pixels `inside` the quad, the rectangle that reads only the texels of `opaque`.
PixelRect PixelsReading(const FlatQuad& quad, PixelRect inside, PixelRect opaque, const OpaqueTexels& texels,
                        bool smooth) {
    const auto [left, right] =
        PixelsReading(opaque.x, opaque.Right(), quad.left, quad.right, quad.uLeft, quad.uRight, texels.Width(), smooth);
    const auto [bottom, top] =
        PixelsReading(opaque.y, opaque.Top(), quad.bottom, quad.top, quad.vBottom, quad.vTop, texels.Height(), smooth);
    return inside.Intersection({left, bottom, right - left, top - bottom});
}

int HalvedSize(int size, int level) {
    for (int step = 0; step < level; ++step)
        size = (size + 1) / 2;
    return size;
}

}

OpaqueTexels::OpaqueTexels(const OpaqueRows& whole, int level)
    : m_whole(whole), m_level(std::clamp(level, 0, 30)), m_width(HalvedSize(whole.Width(), m_level)),
      m_height(HalvedSize(whole.Height(), m_level)) {}

bool OpaqueTexels::Holds(PixelRect texels) const {
    if (texels.Empty() || !PixelRect{0, 0, m_width, m_height}.Contains(texels))
        return false;
    // A halved texel is made of the two by two below it, or of those that there are at the picture's far edges.
    const PixelRect below{texels.x << m_level, texels.y << m_level, texels.width << m_level, texels.height << m_level};
    return m_whole.Holds(below.Intersection({0, 0, m_whole.Width(), m_whole.Height()}));
}

PixelRect OpaqueTexels::Largest(PixelRect texels) const {
    texels = texels.Intersection({0, 0, m_width, m_height});
    const int step = 1 << m_level;
    const PixelRect below{texels.x << m_level, texels.y << m_level, texels.width << m_level, texels.height << m_level};
    const PixelRect found = m_whole.Largest(below);
    if (found.Empty())
        return {};
    // The halved texels made only of those found, as far as whole ones go.
    const int left = (found.x + step - 1) >> m_level, bottom = (found.y + step - 1) >> m_level;
    const PixelRect inward{left, bottom, (found.Right() >> m_level) - left, (found.Top() >> m_level) - bottom};
    return inward.Empty() ? PixelRect{} : inward;
}

void AddCoversOf(const Plan& plan, const Piece& piece, const OpaqueRows* opaque, std::vector<PixelRect>& covers,
                 std::optional<PixelRect> within) {
    const PieceState& state = piece.state;
    const PixelRect looked = within ? within->Intersection(plan.surface) : plan.surface;
    const int least = within ? std::min(COVER_AREA, looked.Area()) : COVER_AREA;
    if (piece.kept >= 0 || piece.alphaMap || state.depth != DepthUse::None || state.stencilTested ||
        (state.mix != Mix::Over && state.mix != Mix::Replace) || piece.bounds.Intersection(looked).Area() < least ||
        least == 0)
        return;
    const Texture* texture = piece.texture;
    const bool whole =
        !texture ? state.cutoff == 0 : opaque && opaque->Holds({0, 0, opaque->Width(), opaque->Height()});
    const auto add = [&](PixelRect cover) {
        cover = cover.Intersection(state.scissor).Intersection(piece.bounds).Intersection(looked);
        if (cover.Area() >= least)
            covers.push_back(cover);
    };
    // What the recorder found a piece of opaque colours to cover, where its texture is opaque.
    if (!piece.cover.Empty() && (whole || (state.mix == Mix::Replace && !texture))) {
        add(piece.cover);
        return;
    }
    if (!whole && (!opaque || !texture || texture->wrap != TextureWrap::Clamp))
        return;
    const std::optional<OpaqueTexels> texels =
        opaque ? std::optional<OpaqueTexels>(std::in_place, *opaque, piece.level) : std::nullopt;
    const auto vertices = plan.VerticesOf(piece);
    const auto indices = std::span(plan.indices).subspan(piece.firstIndex, piece.indexCount);
    for (size_t first = 0; first + 6 <= indices.size(); first += 6) {
        const uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2], d = indices[first + 5];
        if (indices[first + 3] != a || indices[first + 4] != c || std::max({a, b, c, d}) >= vertices.size())
            continue;
        const std::optional<FlatQuad> quad =
            FlatQuadOf(vertices[a], vertices[b], vertices[c], vertices[d], plan.surface);
        if (!quad)
            continue;
        // The pixels whose middles lie inside it, as the device may round its corners.
        const auto pixel = [](float at) { return int(std::floor(std::clamp(at, -1e6f, 1e6f))); };
        const int left = pixel(quad->left + 0.5f + ROUNDING), right = pixel(quad->right + 0.5f - ROUNDING);
        const int bottom = pixel(quad->bottom + 0.5f + ROUNDING), top = pixel(quad->top + 0.5f - ROUNDING);
        const PixelRect inside = PixelRect{left, bottom, right - left, top - bottom}.Intersection(plan.surface);
        const PixelRect shown = inside.Intersection(looked);
        if (shown.Area() < least)
            continue;
        const bool smooth = texture && texture->filter == TextureFilter::Smooth;
        const PixelRect read = whole ? PixelRect{} : TexelsRead(*quad, inside, *texels, smooth);
        if (whole || texels->Holds(read)) {
            add(inside);
            continue;
        }
        // What it shows within `within` may be opaque all over where the rest of it is not, as a panel whose soft top
        // lies far from there.
        if (within && texels->Holds(TexelsRead(*quad, shown, *texels, smooth))) {
            add(shown);
            continue;
        }
        // Else the pixels that read the largest opaque part of what it shows, where they are many.
        const PixelRect opaqueTexels = texels->Largest(read);
        PixelRect part = PixelsReading(*quad, inside, opaqueTexels, *texels, smooth);
        for (int tries = 0; tries < 3 && part.Area() >= least; ++tries) {
            if (texels->Holds(TexelsRead(*quad, part, *texels, smooth))) {
                add(part);
                break;
            }
            part = {part.x + 1, part.y + 1, part.width - 2, part.height - 2};
        }
    }
}

std::vector<Cover> CoversOf(const Plan& plan) {
    std::vector<Cover> covers;
    std::vector<PixelRect> found;
    for (uint32_t place = 0; place < uint32_t(plan.pieces.size()); ++place) {
        const Piece& piece = plan.pieces[place];
        if (piece.bounds.Area() < COVER_AREA || piece.kept >= 0)
            continue;
        const OpaqueRows* opaque = nullptr;
        if (piece.texture) {
            const TextureStore& store = *piece.texture->Store();
            if (store.opaqueStamp != store.stamp || !store.opaqueRows)
                continue;
            opaque = store.opaqueRows.get();
        }
        found.clear();
        AddCoversOf(plan, piece, opaque, found);
        for (const PixelRect& pixels : found)
            covers.push_back({place, pixels});
    }
    return covers;
}

/// Adds a cover, joined with those beside it that make a rectangle with it, as the quads of a sliced picture do.
void AddCover(std::vector<PixelRect>& covers, PixelRect cover) {
    if (cover.Empty() || std::ranges::any_of(covers, [&](const PixelRect& other) { return other.Contains(cover); }))
        return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto other = covers.begin(); other != covers.end(); ++other) {
            const bool along = other->x == cover.x && other->width == cover.width && other->y <= cover.Top() &&
                               cover.y <= other->Top();
            const bool across = other->y == cover.y && other->height == cover.height && other->x <= cover.Right() &&
                                cover.x <= other->Right();
            if (along || across || cover.Contains(*other)) {
                cover = cover.Union(*other);
                covers.erase(other);
                joined = true;
                break;
            }
        }
    }
    if (covers.size() < MOST_COVERS) {
        covers.push_back(cover);
        return;
    }
    const auto smallest = std::ranges::min_element(covers, {}, &PixelRect::Area);
    if (smallest->Area() < cover.Area())
        *smallest = cover;
}

PixelRect Uncovered(PixelRect area, std::span<const PixelRect> covers) {
    PixelRect rest = area;
    for (bool cut = true; cut && !rest.Empty();) {
        cut = false;
        for (const PixelRect& cover : covers) {
            const PixelRect over = cover.Intersection(rest);
            if (over.Empty())
                continue;
            if (over == rest)
                return {};
            PixelRect next = rest;
            if (over.x == rest.x && over.width == rest.width) {
                if (over.y == rest.y)
                    next = {rest.x, over.Top(), rest.width, rest.Top() - over.Top()};
                else if (over.Top() == rest.Top())
                    next = {rest.x, rest.y, rest.width, over.y - rest.y};
            } else if (over.y == rest.y && over.height == rest.height) {
                if (over.x == rest.x)
                    next = {over.Right(), rest.y, rest.Right() - over.Right(), rest.height};
                else if (over.Right() == rest.Right())
                    next = {rest.x, rest.y, over.x - rest.x, rest.height};
            }
            if (next != rest) {
                rest = next;
                cut = true;
            }
        }
    }
    return rest.Empty() ? PixelRect{} : rest;
}

}
