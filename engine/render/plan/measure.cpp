#include "engine/render/plan/measure.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture_store.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace Quorbel::Drawing {
namespace {

constexpr int MAX_LEVEL = 3;

/// A box in clip space, cut a little outside the surface.
struct Extent {
    float left = 2, bottom = 2, right = -2, top = -2;

    void Add(const PlanVertex& vertex) {
        const float x = std::clamp(vertex.x / vertex.w, -2.0f, 2.0f), y = std::clamp(vertex.y / vertex.w, -2.0f, 2.0f);
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }

    /// The pixels whose centres lie in the box, once it has grown by `margin` pixels.
    PixelRect Pixels(PixelRect surface, float margin) const {
        const auto edge = [](float clip, int size, float shift) {
            return int(std::floor((clip + 1) * 0.5f * float(size) + 0.5f + shift));
        };
        const int x = edge(left, surface.width, -margin), y = edge(bottom, surface.height, -margin);
        return surface.Intersection(
            {x, y, edge(right, surface.width, margin) - x, edge(top, surface.height, margin) - y});
    }
};

/// Devices round positions to a grid of their own.
constexpr float ROUNDING = 1.0f / 16;

struct Hasher {
    uint64_t value = 0;
    bool beforePaint = false; ///< Takes textures as they were before their unsent edits.

    void Add(uint64_t word) { value = (std::rotl(value, 29) ^ word) * 0x9E3779B97F4A7C15; }
    void Add(const Texture* texture) {
        Add(texture ? StampOf(*texture->Store()) * 4 + Sampling(*texture) : uint64_t(0));
    }
    void AddWords(std::span<const std::byte> bytes) {
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            uint32_t word;
            std::memcpy(&word, &bytes[at], 4);
            Add(word);
        }
    }
    uint64_t StampOf(const TextureStore& store) const {
        return beforePaint && !store.unsent.Empty() ? store.stampBeforeUnsent : store.stamp;
    }
    static uint64_t Sampling(const Texture& texture) { return uint64_t(texture.filter) * 2 + uint64_t(texture.wrap); }
};

/// Each corner of each triangle in turn, by what it is rather than by its number, so that the same triangles hash the
/// same however their vertices are numbered: a model drawn from what is kept, or handed over anew.
void AddFacts(Hasher& hasher, const Piece& piece) {
    const PieceState& state = piece.state;
    const int facts[] = {piece.bounds.x,      piece.bounds.y,       piece.bounds.width,
                         piece.bounds.height, piece.level,          std::bit_cast<int>(state.cutoff),
                         int(state.mix),      int(state.depth),     state.invertAlphaMap,
                         state.stencilTested, state.stencilWritten, state.stencilValue};
    hasher.AddWords(std::as_bytes(std::span(facts)));
    hasher.Add(piece.texture);
    hasher.Add(piece.alphaMap);
}

uint64_t Hash(Hasher hasher, const Piece& piece, std::span<const uint64_t> digests, std::span<const uint32_t> indices) {
    AddFacts(hasher, piece);
    for (const uint32_t index : indices)
        hasher.Add(digests[index]);
    return hasher.value;
}

uint64_t Hash(Hasher hasher, const Piece& piece, std::span<const PlanVertex> vertices,
              std::span<const uint32_t> indices) {
    static thread_local std::vector<uint64_t> digests;
    digests.resize(vertices.size());
    for (size_t index = 0; index < vertices.size(); ++index)
        digests[index] = DigestVertex(vertices[index]);
    return Hash(hasher, piece, digests, indices);
}

/// Where a triangle, extended as far as need be, shows a texture coordinate; nothing for one seen in perspective.
std::optional<PlanVertex> PlaceOf(Vec2 uv, const PlanVertex& a, const PlanVertex& b, const PlanVertex& c) {
    const Vec2 toB{b.u - a.u, b.v - a.v}, toC{c.u - a.u, c.v - a.v}, away{uv.x - a.u, uv.y - a.v};
    const float area = Vec2::Cross(toB, toC);
    const float s = Vec2::Cross(away, toC) / area, t = Vec2::Cross(toB, away) / area;
    if (a.w != b.w || a.w != c.w || !std::isfinite(s + t))
        return {};
    return PlanVertex{a.x + (b.x - a.x) * s + (c.x - a.x) * t, a.y + (b.y - a.y) * s + (c.y - a.y) * t, 0, a.w};
}

}

PixelRect MeasureBounds(std::span<const PlanVertex> vertices, PixelRect surface) {
    BoundsMeasure measure;
    for (const PlanVertex& vertex : vertices)
        measure.Add(vertex, vertex.w > 0 ? Vec2{vertex.x / vertex.w, vertex.y / vertex.w} : Vec2{});
    return measure.Result(surface);
}

PixelRect MeasureBounds(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface) {
    if (std::ranges::all_of(vertices, [](const PlanVertex& vertex) { return vertex.w > 0; }))
        return MeasureBounds(vertices, surface);
    BoundsMeasure measure;
    for (const PlanVertex& vertex : vertices) {
        measure.AddFacts(vertex);
        if (vertex.w > 0)
            measure.Add(vertex, Vec2{vertex.x / vertex.w, vertex.y / vertex.w});
    }
    const auto clip = [&](uint32_t index) {
        const PlanVertex& vertex = vertices[index];
        return Vec4{vertex.x, vertex.y, vertex.z, vertex.w};
    };
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
        if (!(vertices[a].w > 0 && vertices[b].w > 0 && vertices[c].w > 0))
            measure.AddCut(clip(a), clip(b), clip(c));
    }
    return measure.Result(surface);
}

void BoundsMeasure::AddCut(const Vec4& a, const Vec4& b, const Vec4& c) {
    // The device keeps what lies where z + w is 0 or more. In a view from an eye, that is beyond the near plane, where
    // w is above 0, so each corner of what is left has a place on the screen; were one without, nothing is known.
    struct Corner {
        double x, y, z, w;
        double Ahead() const { return z + w; }
    };
    const Corner corners[3] = {{a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w}, {c.x, c.y, c.z, c.w}};
    for (int at = 0; at < 3; ++at) {
        const Corner &from = corners[at], &to = corners[(at + 1) % 3];
        const double here = from.Ahead(), there = to.Ahead();
        const auto add = [&](const Corner& corner) {
            if (!(corner.w > 0)) {
                m_anyBehind = true;
                return;
            }
            AddPlace(float(corner.x / corner.w), float(corner.y / corner.w));
        };
        if (here >= 0)
            add(from);
        if ((here >= 0) != (there >= 0)) {
            const double t = here / (here - there);
            add({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                 from.w + (to.w - from.w) * t});
        }
    }
}

PixelRect BoundsMeasure::Result(PixelRect surface) const {
    if (m_broken || m_allTooNear || m_allTooFar)
        return {};
    if (m_anyBehind)
        return surface;
    Extent extent;
    extent.left = m_left, extent.right = m_right, extent.bottom = m_bottom, extent.top = m_top;
    return extent.Pixels(surface, ROUNDING);
}

PixelRect MeasureRectangle(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface) {
    static constexpr uint32_t QUAD[] = {0, 1, 2, 0, 2, 3};
    if (vertices.size() != 4 || !std::ranges::equal(indices, QUAD))
        return {};
    Extent extent;
    for (const PlanVertex& vertex : vertices) {
        if (vertex.w <= 0 || vertex.w != vertices[0].w || std::abs(vertex.z) > vertex.w)
            return {};
        extent.Add(vertex);
    }
    const PlanVertex &a = vertices[0], &b = vertices[1], &c = vertices[2], &d = vertices[3];
    const bool upright = (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
                         (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
    return upright ? extent.Pixels(surface, -ROUNDING) : PixelRect{};
}

PixelRect MeasureTexelsRead(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface,
                            PixelRect area, int textureWidth, int textureHeight) {
    const PixelRect all{0, 0, textureWidth, textureHeight};
    struct Corner {
        float x, y, u, v;
    };
    // Each triangle, cut to the area, in pixels of the surface: where its corners share their w, its texture
    // coordinates go straight across it, so the least and the most of them lie at the corners of what is left.
    float least[2] = {INFINITY, INFINITY}, most[2] = {-INFINITY, -INFINITY};
    // A triangle cut by the four sides has seven corners at most.
    std::array<Corner, 8> polygon, cut;
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        size_t corners = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            if (indices[first + corner] >= vertices.size())
                return all;
            const PlanVertex& vertex = vertices[indices[first + corner]];
            if (!(vertex.w > 0) || vertex.w != vertices[indices[first]].w)
                return all;
            polygon[corners++] = {(vertex.x / vertex.w + 1) * 0.5f * float(surface.width),
                                  (vertex.y / vertex.w + 1) * 0.5f * float(surface.height), vertex.u, vertex.v};
        }
        const float edges[4] = {float(area.x), float(area.Right()), float(area.y), float(area.Top())};
        for (int side = 0; side < 4 && corners > 0; ++side) {
            const auto inside = [&](const Corner& corner) {
                const float at = side < 2 ? corner.x : corner.y;
                return side % 2 == 0 ? at >= edges[side] : at <= edges[side];
            };
            size_t kept = 0;
            for (size_t index = 0; index < corners; ++index) {
                const Corner &from = polygon[index], &to = polygon[(index + 1) % corners];
                if (inside(from))
                    cut[kept++] = from;
                if (inside(from) != inside(to)) {
                    const float a = side < 2 ? from.x : from.y, b = side < 2 ? to.x : to.y;
                    const float t = (edges[side] - a) / (b - a);
                    cut[kept++] = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                   from.u + (to.u - from.u) * t, from.v + (to.v - from.v) * t};
                }
            }
            std::swap(polygon, cut);
            corners = kept;
        }
        for (size_t index = 0; index < corners; ++index) {
            least[0] = std::min(least[0], polygon[index].u);
            most[0] = std::max(most[0], polygon[index].u);
            least[1] = std::min(least[1], polygon[index].v);
            most[1] = std::max(most[1], polygon[index].v);
        }
    }
    if (!std::isfinite(least[0] + least[1] + most[0] + most[1]))
        return std::isinf(least[0]) && std::isinf(most[0]) ? PixelRect{} : all;
    // A smooth sample reads the texel below and the one above its place less half a texel.
    const auto texels = [](float lowest, float highest, int size) {
        const auto at = [size](float coordinate) {
            return std::floor(std::clamp(coordinate, -1.0f, 2.0f) * float(size) - 0.5f);
        };
        return std::pair{int(at(lowest)) - 1, int(at(highest)) + 3};
    };
    const auto [left, right] = texels(least[0], most[0], textureWidth);
    const auto [bottom, top] = texels(least[1], most[1], textureHeight);
    return all.Intersection({left, bottom, right - left, top - bottom});
}

int MeasureLevel(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface,
                 int textureWidth, int textureHeight) {
    int level = MAX_LEVEL;
    for (size_t corner = 0; corner < indices.size() && level > 0; ++corner) {
        const PlanVertex& from = vertices[indices[corner]];
        const PlanVertex& to = vertices[indices[corner % 3 == 2 ? corner - 2 : corner + 1]];
        if (from.w <= 0 || to.w <= 0)
            return 0;
        const float pixels = std::hypot((to.x / to.w - from.x / from.w) * 0.5f * float(surface.width),
                                        (to.y / to.w - from.y / from.w) * 0.5f * float(surface.height));
        const float texels = std::hypot((to.u - from.u) * float(textureWidth), (to.v - from.v) * float(textureHeight));
        while (level > 0 && texels * 1.01f < pixels * float(1 << level))
            --level;
    }
    return level;
}

uint64_t HashPiece(const Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices) {
    return Hash({}, piece, vertices, indices);
}

uint64_t HashPiece(const Piece& piece, std::span<const uint64_t> digests, std::span<const uint32_t> indices) {
    return Hash({}, piece, digests, indices);
}

uint64_t HashKeptPiece(const Piece& piece, std::span<const uint32_t> source, std::span<const uint32_t> indices) {
    // Begun apart from the others, so that it is never taken for a piece of vertices handed over.
    Hasher hasher{.value = 0x6b657074};
    AddFacts(hasher, piece);
    hasher.AddWords(std::as_bytes(source));
    size_t at = 0;
    for (; at + 2 <= indices.size(); at += 2)
        hasher.Add(uint64_t(indices[at]) | uint64_t(indices[at + 1]) << 32);
    if (at < indices.size())
        hasher.Add(indices[at]);
    return hasher.value;
}

uint64_t HashWhole(const Piece& piece) {
    // Begun apart from the others, and without the bounds of the triangles sent, which the digest holds for all.
    Hasher hasher{.value = 0x77686f6c65};
    Piece facts = piece;
    facts.bounds = {};
    AddFacts(hasher, facts);
    hasher.Add(piece.wholeDigest);
    return hasher.value;
}

void MeasurePaint(Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices,
                  PixelRect surface) {
    if (indices.size() != 6 || piece.level != 0 || !piece.withinEdges)
        return;
    Extent extent;
    bool edited = false;
    for (const Texture* texture : {piece.texture, piece.alphaMap}) {
        if (!texture || texture->Store()->unsent.Empty())
            continue;
        edited = true;
        if (texture->wrap != TextureWrap::Clamp || texture->mipmaps || texture->Store()->readBack)
            return;
        // The filter reaches a pixel beyond the edit.
        const PixelRect edit = texture->Store()->unsent;
        const Vec2 low = Vec2(edit.x - 1, edit.y - 1) / texture->Size();
        const Vec2 high = Vec2(edit.Right() + 1, edit.Top() + 1) / texture->Size();
        for (size_t first : {0, 3}) {
            for (const Vec2 uv : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
                const auto place =
                    PlaceOf(uv, vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]);
                if (!place)
                    return;
                extent.Add(*place);
            }
        }
    }
    if (!edited)
        return;
    // Paint that the piece does not show leaves it as it was.
    piece.painted = extent.Pixels(surface, 1).Intersection(piece.bounds);
    piece.hashBeforePaint = Hash({.beforePaint = true}, piece, vertices, indices);
}

}
