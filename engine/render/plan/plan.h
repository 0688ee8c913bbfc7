#pragma once

#include "engine/core/math.h"
#include "engine/render/pixel_rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Quorbel {

class KeptVertices;
class Texture;

namespace Drawing {

struct PlanVertex {
    float x, y, z, w; ///< Clip space of the whole surface.
    float u, v;
    uint8_t red, green, blue, alpha; ///< Multiplied by alpha already. Light that only adds has an alpha of 0.
};

/// The pixels that one triangle may touch, from `x0` and `y0` up to `x1` and `y1`, not included.
struct TriangleBox {
    int16_t x0, y0, x1, y1;

    bool Overlaps(const PixelRect& rect) const {
        return x0 < rect.Right() && rect.x < x1 && y0 < rect.Top() && rect.y < y1;
    }
};

enum class Mix : uint8_t {
    Over,
    Multiply,
    Replace,
    Unseen, ///< Only depth or stencil is written.
};

enum class DepthUse : uint8_t { None, Test, TestAndWrite, Overwrite };

/// What pieces must share, beside their textures, to be drawn in one call.
struct PieceState {
    PixelRect scissor;
    float cutoff = 0; ///< Pixels with less alpha are left out.
    Mix mix = Mix::Over;
    DepthUse depth = DepthUse::None;
    bool invertAlphaMap = false;
    // Each mask has one bit of the stencil, which is 0 wherever and whenever that mask is not.
    uint8_t stencilTested = 0;
    uint8_t stencilWritten = 0;
    uint8_t stencilValue = 0; ///< What the tested bits must hold, and what the written bits get.

    bool NeedsDepthOrStencil() const { return depth != DepthUse::None || stencilTested || stencilWritten; }
    bool operator==(const PieceState&) const = default;
};

/// Triangles that are filled in one way. Pieces whose bounds do not overlap can be drawn in either order.
struct Piece {
    PieceState state;
    const Texture* texture = nullptr;
    const Texture* alphaMap = nullptr;
    int level = 0;           ///< How many times the texture is halved to suit its size on screen.
    bool withinEdges = true; ///< No texture coordinate lies outside 0 to 1.
    PixelRect bounds;        ///< Every pixel that it may touch.
    PixelRect cover;         ///< Where nothing before it matters, if its texture is opaque. Usually empty.
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0; ///< The indices count from `firstVertex`, or into the kept vertices.
    /// Of Plan::kept, for triangles of vertices that the device keeps, and of Plan::views, through which it sees them;
    /// -1 for triangles of the plan's own vertices.
    int kept = -1, view = -1;
    /// Of a kept piece, where the boxes of its triangles begin in Plan::keptBoxes, one for each; `NO_BOXES` if none.
    uint32_t firstBox = NO_BOXES;
    static constexpr uint32_t NO_BOXES = UINT32_MAX;
    /// Untextured, and each triangle of one colour, so that the device has nothing to blend across it.
    bool flat = false;
    uint64_t hash = 0; ///< The same for pieces that give the same pixels.
    /// For triangles of kept vertices set since the last plan for the same surface began: the hash of the same
    /// triangles handed over, by which the picture before, or the next, may know them (0 if none). A kept piece's own
    /// hash tells its vertices by their stamp.
    uint64_t hashAsHandedOver = 0;
    /// For a quad whose textures were painted on: its hash before that (0 if unknown), and the pixels that the paint
    /// reaches, which may be none.
    uint64_t hashBeforePaint = 0;
    PixelRect painted;
    /// For what lies behind all else, the sky: a digest of all of its triangles and where they reach, whichever of them
    /// what was planned before hides and are left out, by which it is known rather than by those sent (0 for others).
    uint64_t wholeDigest = 0;
    /// Of the sky, where its triangles reach every pixel of the view: the view's pixels, which it fills wherever what
    /// was planned before it wrote no depth nearer (empty for others).
    PixelRect fills;
};

/// Vertices that the device keeps, as they are placed in the world.
struct KeptDraw {
    std::shared_ptr<const KeptVertices> vertices;
    Mat4 localToWorld;
    bool additive = false; ///< Light that only adds, whose alpha is 0.
};

/// One picture, worked out but not yet drawn: its pieces, back to front. Valid while its textures live.
struct Plan {
    PixelRect surface;
    std::vector<PlanVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<KeptDraw> kept;
    std::vector<Mat4> views; ///< From the world to the clip space of the whole surface.
    /// The boxes round the triangles of kept pieces, as they lie on the surface: a part of the surface needs only the
    /// triangles whose boxes reach it.
    std::vector<TriangleBox> keptBoxes;

    std::span<const TriangleBox> BoxesOf(const Piece& piece) const {
        if (piece.firstBox == Piece::NO_BOXES || piece.firstBox + piece.indexCount / 3 > keptBoxes.size())
            return {};
        return std::span(keptBoxes).subspan(piece.firstBox, piece.indexCount / 3);
    }

    std::span<const PlanVertex> VerticesOf(const Piece& piece) const {
        return std::span(vertices).subspan(piece.firstVertex, piece.vertexCount);
    }

    /// Empties the plan and keeps its memory.
    void Restart(int width, int height) {
        surface = {0, 0, width, height};
        vertices.clear();
        indices.clear();
        pieces.clear();
        kept.clear();
        views.clear();
        keptBoxes.clear();
    }
};

}
}
