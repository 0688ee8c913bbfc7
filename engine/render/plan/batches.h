#pragma once

#include "engine/core/bitmap.h"
#include "engine/render/plan/plan.h"

#include <functional>
#include <optional>
#include <span>

namespace Quorbel::Drawing {

/// Where a texture lies on the device: often in one corner of a texture that it shares.
struct TexturePlace {
    unsigned handle = 0;
    float u = 0, v = 0, width = 1, height = 1;
    bool opaque = false;
    /// What the device's pixels are multiplied by: the colour of a picture of one colour kept as its coverage.
    Pixel colour{255, 255, 255, 255};
};

/// How a texture may lie on the device: on a page that it shares; in a texture of its own, which may leave out its
/// clear margins; or in the whole of one, as a texture that is read at the coordinates of another must.
enum class Placing { Shared, Alone, Whole };

/// Puts a texture on the device; none is plain white.
using PlaceTexture = std::function<TexturePlace(const Texture* texture, int level, Placing placing)>;

/// One draw call.
struct Batch {
    PieceState state;
    unsigned texture = 0, alphaMap = 0;
    bool tinted = true; ///< False when the vertex colours can be ignored.
    uint32_t firstIndex = 0, indexCount = 0;
    /// Of the plan's views, for the vertices that the device keeps, which are of plain colours; -1 for vertices in
    /// clip space.
    int view = -1;
    bool flat = false; ///< Untextured, each triangle of one colour.
    /// Of plain colours only, drawn without reading the texture, which is plain white: the batches of plain colours
    /// of a plan that draws kept vertices, and the device's own fills.
    bool untextured = false;
    /// Fills the area with this colour by clearing it, and draws no triangles: a backdrop of one colour under the rest.
    std::optional<Pixel> clear;
    /// Of a clear, where six vertices of its colour over the whole surface begin, if the device has placed them.
    std::optional<uint32_t> clearVertices;
};

/// The draw calls that make one area of the surface.
struct Pass {
    PixelRect area;
    std::vector<Batch> batches;
    /// Its depth and stencil are cleared, and what comes before its batches is drawn, already: it goes on from there.
    bool begun = false;
};

/// What of an area of the surface was drawn before the plan was made whole: its pass up to some of the solid pieces
/// of a view, which a pass drawn later goes on from where the plan begins it with the same.
struct DrawnAhead {
    PixelRect area;
    /// The piece of the plan whose colour the area was cleared to, if any.
    std::optional<uint32_t> clearedTo;
    /// Where its depth was cleared; its stencil was not.
    PixelRect depthCleared;
    /// The pieces of the plan drawn after that, in their order.
    std::vector<uint32_t> pieces;
};

/// Where one piece's triangles lie among the indices, and every pixel that they may touch.
struct PieceIndices {
    uint32_t firstIndex = 0, indexCount = 0;
    PixelRect bounds;
};

struct Batches {
    std::vector<PlanVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Pass> passes;
    /// Of every piece, in the order of the indices: a part of the surface needs only the pieces that touch it.
    std::vector<PieceIndices> pieces;
    /// Where six vertices over the whole surface at the far end of depth begin, if the device has placed them.
    std::optional<uint32_t> farVertices;
    /// Whether the surface is drawn with depth and stencil attached: some piece needs them, or it had them already.
    /// Only then is what lies under covers scissored away or left out.
    bool depthAndStencil = false;

    int DrawCalls() const;
    /// Empties them and keeps their memory.
    void Clear();
};

/// Each piece's textures as the device placed them, for one plan: asked for once, the first time that a look at an area
/// needs them, however many areas the piece reaches and however many looks are taken. The device places a texture once
/// in a drawing, so asking again gives the same.
class PiecePlaces {
public:
    struct Placed {
        TexturePlace texture;
        unsigned alphaMap = 0;
    };

    PiecePlaces(const Plan& plan, PlaceTexture place);
    const Placed& Of(uint32_t piece);
    bool Asked(uint32_t piece) const { return m_asked[piece]; }

private:
    const Plan& m_plan;
    PlaceTexture m_place;
    std::vector<Placed> m_placed;
    std::vector<bool> m_asked;
};

/// Asks for the textures that MakeBatches asks for to redraw the areas, in the same order, into `places`, and makes no
/// batches.
void PlaceTextures(const Plan& plan, std::span<const PixelRect> areas, PiecePlaces& places,
                   std::span<const uint32_t> keptAt = {}, bool depthAndStencilAttached = false);

/// The draw calls that begin the pass over `drawn.area`, into `out`, whose memory is taken again: where nothing of
/// it is drawn yet, the clear that it begins with and the pieces that come first, up to the last of the plan as it
/// stands, and otherwise the pieces from `from` on, which go on from `drawn`'s. Each is noted in `drawn`. The pieces
/// that reach the area must read no texture, which is placed as they are drawn.
void MakeBatchesAhead(Batches& out, const Plan& plan, DrawnAhead& drawn, uint32_t from, PiecePlaces& places,
                      std::span<const uint32_t> keptAt);
/// The fewest draw calls that redraw `areas` of the plan, into `out`, whose memory is taken again. What lies under an
/// opaque cover is left out, and its textures are not asked for; in a surface drawn with depth and stencil attached,
/// what lies under the opaque quads of flat pictures drawn after it is also scissored to the rest of the area, or left
/// out. `keptAt` has, for each of the plan's kept draws, where its vertices start among those that the device keeps.
void MakeBatches(Batches& out, const Plan& plan, std::span<const PixelRect> areas, const PlaceTexture& place,
                 std::span<const uint32_t> keptAt = {}, bool depthAndStencilAttached = false);
/// The same with the textures as placed for the plan already, or as they are placed now. Where `ahead` tells of an
/// area that is one of `areas`, and the pass over it begins as it was drawn ahead, the pass is `begun` and holds only
/// what comes after that.
void MakeBatches(Batches& out, const Plan& plan, std::span<const PixelRect> areas, PiecePlaces& places,
                 std::span<const uint32_t> keptAt = {}, bool depthAndStencilAttached = false,
                 const DrawnAhead* ahead = nullptr);
/// The same into batches of their own.
Batches MakeBatches(const Plan& plan, std::span<const PixelRect> areas, const PlaceTexture& place,
                    std::span<const uint32_t> keptAt = {}, bool depthAndStencilAttached = false);

}
