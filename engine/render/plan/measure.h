#pragma once

#include "engine/render/plan/plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

namespace Quorbel::Drawing {

// What a piece's triangles amount to on a surface.

/// The pixels that they may touch; empty when they lie off the surface, too near or too far.
PixelRect MeasureBounds(std::span<const PlanVertex> vertices, PixelRect surface);
/// The same for the triangles that the indices make of the vertices, each of which they name: a triangle with a corner
/// behind the eye is bounded by what of it the device fills.
PixelRect MeasureBounds(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface);

/// The same a vertex at a time, in any order, for vertices that are not in one list.
class BoundsMeasure {
public:
    /// `onScreen` is the vertex's x and y over its w, where w is above 0.
    void Add(const PlanVertex& vertex, Vec2 onScreen) {
        AddFacts(vertex);
        if (vertex.w > 0)
            AddPlace(onScreen.x, onScreen.y);
        else
            m_anyBehind = true;
    }
    /// Takes what Add takes of a vertex but its place, for one whose triangles are added by AddCut.
    void AddFacts(const PlanVertex& vertex) {
        m_broken |= !std::isfinite(vertex.x + vertex.y + vertex.z + vertex.w);
        m_allTooNear &= vertex.z < -vertex.w;
        m_allTooFar &= vertex.z > vertex.w;
    }
    /// Adds a triangle of which a corner lies at or behind the plane of the eye, by its corners in clip space: what the
    /// device fills of it is what lies beyond the near plane, where it cuts the triangle, and that reaches the screen
    /// as the corners of what is left do. The facts of its corners are added apart, by Add or AddAll.
    void AddCut(const Vec4& a, const Vec4& b, const Vec4& c);
    PixelRect Result(PixelRect surface) const;

    /// What Add takes of a vertex beside its place on the screen, as bits, so that many can be noted together.
    enum Fact : uint8_t { BROKEN = 1, TOO_NEAR = 2, TOO_FAR = 4, BEHIND = 8 };
    static uint8_t FactsOf(const Vec4& clip) {
        return (std::isfinite(clip.x + clip.y + clip.z + clip.w) ? 0 : BROKEN) | (clip.z < -clip.w ? TOO_NEAR : 0) |
               (clip.z > clip.w ? TOO_FAR : 0) | (clip.w > 0 ? 0 : BEHIND);
    }
    /// The same as adding each of many vertices: `any` holds the facts of any of them and `every` those of all, and
    /// the box is round the places of those in front of the eye, x and y over w (if none is behind it).
    void AddAll(uint8_t any, uint8_t every, float left, float bottom, float right, float top) {
        m_broken |= (any & BROKEN) != 0;
        m_allTooNear &= (every & TOO_NEAR) != 0;
        m_allTooFar &= (every & TOO_FAR) != 0;
        m_anyBehind |= (any & BEHIND) != 0;
        m_left = std::min(m_left, std::clamp(left, -2.0f, 2.0f));
        m_right = std::max(m_right, std::clamp(right, -2.0f, 2.0f));
        m_bottom = std::min(m_bottom, std::clamp(bottom, -2.0f, 2.0f));
        m_top = std::max(m_top, std::clamp(top, -2.0f, 2.0f));
    }

private:
    void AddPlace(float x, float y) {
        x = std::clamp(x, -2.0f, 2.0f), y = std::clamp(y, -2.0f, 2.0f);
        m_left = std::min(m_left, x);
        m_right = std::max(m_right, x);
        m_bottom = std::min(m_bottom, y);
        m_top = std::max(m_top, y);
    }

    float m_left = 2, m_bottom = 2, m_right = -2, m_top = -2;
    bool m_allTooNear = true, m_allTooFar = true, m_anyBehind = false, m_broken = false;
};
/// The pixels that they fill, when they are one upright rectangle; otherwise empty.
PixelRect MeasureRectangle(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface);
/// The texels of a texture of this size that they may read in filling `area` of the surface, with a texel more round
/// them for rounding; all of them where that cannot be told, as for triangles seen in perspective.
PixelRect MeasureTexelsRead(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface,
                            PixelRect area, int textureWidth, int textureHeight);
/// How many times a texture of this size can be halved and still have a pixel for each pixel of the surface.
int MeasureLevel(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface,
                 int textureWidth, int textureHeight);
/// The same for pieces that give the same pixels: the same triangles, each with the same corners, however their
/// vertices are numbered, in the same place and way of filling.
uint64_t HashPiece(const Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices);
/// What one vertex adds to that.
inline uint64_t DigestVertex(const PlanVertex& vertex) {
    uint32_t words[sizeof(PlanVertex) / 4];
    std::memcpy(words, &vertex, sizeof words);
    uint64_t value = 0;
    for (const uint32_t word : words)
        value = (std::rotl(value, 29) ^ word) * 0x9E3779B97F4A7C15;
    return value;
}
/// The same as HashPiece, given the digest of each vertex that the indices name: for vertices that are not in the plan.
uint64_t HashPiece(const Piece& piece, std::span<const uint64_t> digests, std::span<const uint32_t> indices);
/// The hash of triangles of vertices that the device keeps, which it places itself: `source` tells the vertices (by
/// their stamp) and how they are placed and seen, bit for bit, and the indices name them.
uint64_t HashKeptPiece(const Piece& piece, std::span<const uint32_t> source, std::span<const uint32_t> indices);
/// The hash of a piece known by its `wholeDigest`: the same for pieces that give the same pixels wherever what lies
/// before them leaves them to be seen, whichever of their triangles are sent.
uint64_t HashWhole(const Piece& piece);
/// Fills in `hashBeforePaint` and `painted`, where the piece is simple enough to tell.
void MeasurePaint(Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices,
                  PixelRect surface);

}
