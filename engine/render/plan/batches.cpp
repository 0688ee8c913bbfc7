#include "engine/render/plan/batches.h"

#include "engine/render/plan/covers.h"
#include "engine/render/texture_store.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quorbel::Drawing {
namespace {

/// With more calls than this, several small areas are drawn as one large one.
constexpr int MAX_CALLS_FOR_SEVERAL_AREAS = 48;
/// A group of more pieces than this is taken to fill its bounds.
constexpr size_t MAX_PIECES_CHECKED = 64;
/// Opaque pieces of this many pixels are worth a draw call of their own, without blending.
constexpr int UNBLENDED_AREA = 256 * 256;
/// The same for pieces without a tint, which software drivers fill twice as fast.
constexpr int UNTINTED_AREA = 192 * 192;

struct PlacedPiece {
    const Piece* piece;
    TexturePlace texture;
    unsigned alphaMap;
    /// The piece's own, but scissored to what the flat pictures drawn after it leave of the area, where that cuts it.
    PieceState state;
    PixelRect bounds;
};

struct Group {
    Batch batch;
    PixelRect bounds;
    /// Of every member, the pixels that its own scissor leaves.
    PixelRect drawn;
    std::vector<PlacedPiece> members;

    /// Whether `other` can be drawn in this call: in the same way, and where the scissor of either, or both, leaves
    /// all that the members and the piece draw.
    bool Takes(const Batch& other, PixelRect otherDrawn) const {
        PieceState state = batch.state, otherState = other.state;
        state.scissor = otherState.scissor = {};
        return batch.texture == other.texture && batch.alphaMap == other.alphaMap && batch.tinted == other.tinted &&
               state == otherState && batch.view == other.view && batch.flat == other.flat &&
               (batch.state.scissor == other.state.scissor ||
                (other.state.scissor.Contains(drawn) && batch.state.scissor.Contains(otherDrawn)));
    }
    bool Overlaps(const PixelRect& area) const {
        const auto overlaps = [&](const PlacedPiece& member) { return member.bounds.Overlaps(area); };
        return bounds.Overlaps(area) && (members.size() > MAX_PIECES_CHECKED || std::ranges::any_of(members, overlaps));
    }
};

uint8_t Tinted(unsigned channel, unsigned by) {
    return uint8_t((channel * by + 127) / 255);
}

bool IsWhite(const PlanVertex& vertex) {
    return (vertex.red & vertex.green & vertex.blue & vertex.alpha) == 255;
}

bool HidesAllBelow(const PlacedPiece& placed) {
    return !placed.piece->cover.Empty() && (placed.texture.opaque || placed.piece->state.mix == Mix::Replace);
}

/// For each area, the pieces whose bounds reach it, from the last to the first: found for all the areas at once, and a
/// piece that reaches none of them is looked at once.
std::vector<std::vector<uint32_t>> Reaching(const Plan& plan, std::span<const PixelRect> areas) {
    std::vector<std::vector<uint32_t>> reaching(areas.size());
    PixelRect all;
    for (const PixelRect& area : areas)
        all = all.Union(area);
    for (size_t index = plan.pieces.size(); index-- > 0;) {
        const PixelRect& bounds = plan.pieces[index].bounds;
        if (!bounds.Overlaps(all))
            continue;
        for (size_t at = 0; at < areas.size(); ++at)
            if (bounds.Overlaps(areas[at]))
                reaching[at].push_back(uint32_t(index));
    }
    return reaching;
}

/// Back to front, from the last piece that covers the whole area, of those that reach it, last first.
std::vector<PlacedPiece> VisiblePieces(const Plan& plan, PixelRect area, std::span<const uint32_t> reaching,
                                       PiecePlaces& places) {
    std::vector<PlacedPiece> visible;
    for (const uint32_t index : reaching) {
        const Piece& piece = plan.pieces[index];
        const PiecePlaces::Placed& placed = places.Of(index);
        visible.push_back({&piece, placed.texture, placed.alphaMap, piece.state, piece.bounds});
        if (HidesAllBelow(visible.back()) && piece.cover.Contains(area))
            break;
    }
    std::ranges::reverse(visible);
    return visible;
}

/// Leaves out what writes only depth or stencil where nothing drawn after it reads what it writes: neither outlasts the
/// pass. A camera stacked over one in perspective clears the depth, which its flat pictures never test, and the clear,
/// over the whole screen, cost the device as much as a layer.
void LeaveOutUnread(std::vector<PlacedPiece>& visible) {
    bool depthRead = false;
    uint8_t stencilRead = 0;
    for (auto placed = visible.rbegin(); placed != visible.rend();) {
        const PieceState& state = placed->piece->state;
        const bool writesDepth = state.depth == DepthUse::TestAndWrite || state.depth == DepthUse::Overwrite;
        if (state.mix == Mix::Unseen && !(writesDepth && depthRead) && !(state.stencilWritten & stencilRead)) {
            placed = decltype(placed)(visible.erase(std::next(placed).base()));
            continue;
        }
        depthRead |= state.depth == DepthUse::Test || state.depth == DepthUse::TestAndWrite;
        stencilRead |= state.stencilTested;
        ++placed;
    }
}

/// Adds the pixels whose colour the piece leaves as its own, whatever lay under them, where they are many and none of
/// `readers` reads depth or the stencil there: each quad of a flat picture drawn over what is there, of full alpha,
/// tested neither for depth nor by a mask, where every texel that the device may read for them is opaque. True when
/// the covers changed.
bool AddCovers(const Plan& plan, const PlacedPiece& placed, PixelRect area, std::span<const PixelRect> readers,
               std::vector<PixelRect>& covers) {
    const Piece& piece = *placed.piece;
    const PieceState& state = piece.state;
    // A cover counts where it holds many pixels of the area, or all of an area smaller than that; a picture covers
    // all that it shows of the area where that is opaque, though the rest of it may not be.
    const int least = std::min(COVER_AREA, area.Area());
    if (piece.kept >= 0 || piece.alphaMap || state.depth != DepthUse::None || state.stencilTested ||
        (state.mix != Mix::Over && state.mix != Mix::Replace) || area.Empty() ||
        placed.bounds.Intersection(area).Area() < least)
        return false;
    bool changed = false;
    const auto add = [&](PixelRect cover) {
        cover = cover.Intersection(state.scissor).Intersection(area);
        if (cover.Area() < least ||
            std::ranges::any_of(readers, [&](const PixelRect& reader) { return reader.Overlaps(cover); }))
            return;
        if (std::ranges::any_of(covers, [&](const PixelRect& other) { return other.Contains(cover); }))
            return;
        changed = true;
        AddCover(covers, cover);
    };
    if (HidesAllBelow(placed)) {
        add(piece.cover);
        return changed;
    }
    // Where the picture is opaque, as the device noted it with the picture's store when it decoded it.
    const TextureStore* store = piece.texture ? piece.texture->Store().get() : nullptr;
    if (store && (store->opaqueStamp != store->stamp || !store->opaqueRows))
        return false;
    std::vector<PixelRect> found;
    AddCoversOf(plan, piece, store ? store->opaqueRows.get() : nullptr, found, area);
    for (const PixelRect& cover : found)
        add(cover);
    return changed;
}

/// From the last piece to the first, scissors each to what the covers of those drawn after it leave of the area, the
/// same for all, which keeps them in the same draw calls, and leaves out one that lies wholly under them. A cover
/// counts only where nothing drawn after it reads depth or the stencil, which the pieces under it may have written; a
/// piece is never cut by its own covers.
void CutUnderCovers(const Plan& plan, std::vector<PlacedPiece>& visible, PixelRect area) {
    std::vector<PixelRect> covers, readers;
    PixelRect rest = area;
    bool any = false;
    for (auto placed = visible.rbegin(); placed != visible.rend(); ++placed) {
        if (!covers.empty()) {
            const PixelRect seen = placed->bounds.Intersection(area);
            if (!seen.Overlaps(rest) || Uncovered(seen, covers).Empty()) {
                placed->piece = nullptr;
                any = true;
                continue;
            }
            if (!rest.Contains(seen)) {
                placed->state.scissor = placed->state.scissor.Intersection(rest);
                placed->bounds = placed->bounds.Intersection(rest);
            }
        }
        const PieceState& state = placed->state;
        if (state.depth == DepthUse::Test || state.depth == DepthUse::TestAndWrite || state.stencilTested)
            readers.push_back(placed->bounds);
        if (AddCovers(plan, *placed, area, readers, covers))
            rest = Uncovered(area, covers);
    }
    if (any)
        std::erase_if(visible, [](const PlacedPiece& placed) { return !placed.piece; });
}

/// A piece joins the latest group of its kind, unless something drawn since lies under it. In a surface drawn with
/// depth and stencil, `area` is the pass's: there the driver fills each piece in the one way, and a tint of white
/// leaves the same pixels, so a piece or a group without a tint of which little lies within the area is tinted where
/// that lets the two share a call.
void Join(std::vector<Group>& groups, const Plan& plan, const PlacedPiece& placed, PixelRect area) {
    const Piece& piece = *placed.piece;
    Batch batch{placed.state, placed.texture.handle, placed.alphaMap};
    if (HidesAllBelow(placed) && piece.cover.Area() >= UNBLENDED_AREA)
        batch.state.mix = Mix::Replace;
    const PixelRect drawn = placed.bounds.Intersection(batch.state.scissor);
    batch.tinted = piece.kept >= 0 || piece.bounds.Area() < UNTINTED_AREA ||
                   !std::ranges::all_of(plan.VerticesOf(piece), IsWhite) ||
                   placed.texture.colour != Pixel{255, 255, 255, 255};
    if (piece.kept >= 0) {
        batch.view = piece.view;
        batch.flat = piece.flat;
    }

    const auto little = [&](PixelRect within) {
        return !area.Empty() && within.Intersection(area).Area() < UNTINTED_AREA;
    };
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        // Where the two differ only in their tint, the one without it is tinted to join the other if little of it lies
        // within the area.
        Batch tinted = batch;
        tinted.tinted = group->batch.tinted;
        if (batch.tinted != group->batch.tinted && group->Takes(tinted, drawn) &&
            little(batch.tinted ? group->drawn : drawn)) {
            batch.tinted = group->batch.tinted = true;
        }
        if (group->Takes(batch, drawn)) {
            group->batch.state.scissor = group->batch.state.scissor.Intersection(batch.state.scissor);
            group->bounds = group->bounds.Union(placed.bounds);
            group->drawn = group->drawn.Union(drawn);
            group->members.push_back(placed);
            return;
        }
        if (group->Overlaps(placed.bounds))
            break;
    }
    groups.push_back({batch, placed.bounds, drawn, {placed}});
}

/// Appends the piece's indices, each moved by `base`.
void AddIndices(Batches& out, const Plan& plan, const Piece& piece, PixelRect bounds, uint32_t base) {
    const auto indices = std::span(plan.indices).subspan(piece.firstIndex, piece.indexCount);
    const size_t at = out.indices.size();
    out.pieces.push_back({uint32_t(at), piece.indexCount, bounds});
    out.indices.resize(at + indices.size());
    std::ranges::transform(indices, out.indices.begin() + ptrdiff_t(at),
                           [base](uint32_t index) { return base + index; });
}

/// Appends the triangles of a kept piece whose boxes reach `reach`, each index moved by `base`: the device sets up
/// every triangle that it is handed, though it fills only what lies within the area. `bounds` may be cut already to
/// what the covers drawn after the piece leave, so all of them reach only where the piece's own bounds lie within.
void AddKeptIndices(Batches& out, const Plan& plan, const Piece& piece, PixelRect bounds, PixelRect reach,
                    uint32_t base) {
    const std::span<const TriangleBox> boxes = plan.BoxesOf(piece);
    if (boxes.empty() || reach.Contains(piece.bounds)) {
        AddIndices(out, plan, piece, bounds, base);
        return;
    }
    const uint32_t* indices = plan.indices.data() + piece.firstIndex;
    const size_t at = out.indices.size();
    out.indices.resize(at + piece.indexCount);
    uint32_t* written = out.indices.data() + at;
    for (size_t triangle = 0; triangle < boxes.size(); ++triangle) {
        if (!boxes[triangle].Overlaps(reach))
            continue;
        written[0] = base + indices[3 * triangle];
        written[1] = base + indices[3 * triangle + 1];
        written[2] = base + indices[3 * triangle + 2];
        written += 3;
    }
    out.indices.resize(size_t(written - out.indices.data()));
    if (out.indices.size() > at)
        out.pieces.push_back({uint32_t(at), uint32_t(out.indices.size() - at), bounds.Intersection(reach)});
}

/// Whether the triangle of these corners may cover the middle of a pixel of `reach`, or of a pixel more each way: what
/// of it lies beyond the near plane, cut there as the device cuts it, placed on the screen, unless a side of the
/// rectangle or one of its own sides lies between them. A triangle that spans much of the view, as the sky's do, may
/// hold the rectangle within its box and still pass it by, and one that runs on behind the eye reaches only where it
/// lies ahead.
bool MayReach(const PlanVertex& a, const PlanVertex& b, const PlanVertex& c, PixelRect reach, float halfWidth,
              float halfHeight) {
    // Beyond the near plane where z + w is not below 0: each side that crosses it is cut there.
    std::array<Vec4, 4> kept;
    size_t count = 0;
    const Vec4 corners[] = {{a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w}, {c.x, c.y, c.z, c.w}};
    for (size_t at = 0; at < 3; ++at) {
        const Vec4 from = corners[at], to = corners[(at + 1) % 3];
        const float fromBeyond = from.z + from.w, toBeyond = to.z + to.w;
        if (fromBeyond >= 0)
            kept[count++] = from;
        if ((fromBeyond >= 0) != (toBeyond >= 0)) {
            const float share = fromBeyond / (fromBeyond - toBeyond);
            kept[count++] = {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share,
                             from.z + (to.z - from.z) * share, from.w + (to.w - from.w) * share};
        }
    }
    if (count < 3)
        return false;
    std::array<Vec2, 4> onScreen;
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY, farthest = 0;
    for (size_t at = 0; at < count; ++at) {
        if (!(kept[at].w > 0))
            return true;
        const Vec2 point{(kept[at].x / kept[at].w + 1) * halfWidth, (kept[at].y / kept[at].w + 1) * halfHeight};
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return true;
        onScreen[at] = point;
        left = std::min(left, point.x), right = std::max(right, point.x);
        bottom = std::min(bottom, point.y), top = std::max(top, point.y);
        farthest = std::max({farthest, std::abs(point.x), std::abs(point.y)});
    }
    const float x0 = float(reach.x) - 1, x1 = float(reach.Right()) + 1, y0 = float(reach.y) - 1,
                y1 = float(reach.Top()) + 1;
    if (!(left < x1 && right > x0 && bottom < y1 && top > y0))
        return false;
    // Which way round it runs on the screen; one with next to no area is left to its box.
    float twiceArea = 0;
    for (size_t at = 0; at < count; ++at)
        twiceArea += Vec2::Cross(onScreen[at], onScreen[(at + 1) % count]);
    if (!(std::abs(twiceArea) > 1e-3f))
        return true;
    // A side passes the rectangle by where each of its corners lies beyond it, by more than the rounding of figures
    // this large.
    const float slack = 1e-3f + 1e-6f * std::max({farthest, std::abs(x0), std::abs(x1), std::abs(y0), std::abs(y1)});
    const Vec2 rectangle[] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (size_t at = 0; at < count; ++at) {
        const Vec2 from = onScreen[at], along = onScreen[(at + 1) % count] - from;
        const float length = along.Length();
        if (!(length > 0))
            continue;
        const bool passes = std::ranges::all_of(rectangle, [&](Vec2 corner) {
            const float inside = Vec2::Cross(along, corner - from) * (twiceArea > 0 ? 1.0f : -1.0f);
            return inside < -slack * length;
        });
        if (passes)
            return false;
    }
    return true;
}

/// Appends the triangles of the sky, of the plan's own vertices, that may reach `reach`, each index moved by `base`:
/// each of its triangles spans much of the view, but an area above a drive's town reaches few of them, and the strip
/// that the pictures over it leave of an area fewer still. As for a kept piece, all of them reach only where its own
/// bounds lie within.
void AddSkyIndices(Batches& out, const Plan& plan, const Piece& piece, PixelRect bounds, PixelRect reach,
                   uint32_t base) {
    if (reach.Contains(piece.bounds)) {
        AddIndices(out, plan, piece, bounds, base);
        return;
    }
    const auto vertices = plan.VerticesOf(piece);
    const auto indices = std::span(plan.indices).subspan(piece.firstIndex, piece.indexCount);
    const float halfWidth = 0.5f * float(plan.surface.width), halfHeight = 0.5f * float(plan.surface.height);
    const size_t at = out.indices.size();
    for (size_t first = 0; first + 3 <= indices.size(); first += 3)
        if (MayReach(vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]], reach,
                     halfWidth, halfHeight))
            for (size_t corner = first; corner < first + 3; ++corner)
                out.indices.push_back(base + indices[corner]);
    if (out.indices.size() > at)
        out.pieces.push_back({uint32_t(at), uint32_t(out.indices.size() - at), bounds.Intersection(reach)});
}

void AddTriangles(Batches& out, const Plan& plan, const PlacedPiece& placed, PixelRect area,
                  std::span<const uint32_t> keptAt) {
    const Piece& piece = *placed.piece;
    if (piece.kept >= 0) {
        AddKeptIndices(out, plan, piece, placed.bounds, placed.state.scissor.Intersection(area),
                       keptAt[size_t(piece.kept)]);
        return;
    }
    const auto base = uint32_t(out.vertices.size());
    const Pixel colour = placed.texture.colour;
    for (PlanVertex vertex : plan.VerticesOf(piece)) {
        vertex.u = placed.texture.u + vertex.u * placed.texture.width;
        vertex.v = placed.texture.v + vertex.v * placed.texture.height;
        vertex.red = Tinted(vertex.red, colour.r);
        vertex.green = Tinted(vertex.green, colour.g);
        vertex.blue = Tinted(vertex.blue, colour.b);
        out.vertices.push_back(vertex);
    }
    if (piece.wholeDigest)
        AddSkyIndices(out, plan, piece, placed.bounds, placed.state.scissor.Intersection(area), base);
    else
        AddIndices(out, plan, piece, placed.bounds, base);
}

/// The colour that the piece fills all of the area with, alone and without reading what lies under it, if it is of one
/// colour: what a clear of that colour would leave.
std::optional<Pixel> PlainColourOver(const Plan& plan, const PlacedPiece& placed, PixelRect area) {
    const Piece& piece = *placed.piece;
    const PieceState& state = piece.state;
    if (piece.texture || piece.alphaMap || !HidesAllBelow(placed) || !piece.cover.Contains(area) ||
        !state.scissor.Contains(area) || state.depth != DepthUse::None || state.stencilTested || state.stencilWritten ||
        state.cutoff > 0 || (state.mix != Mix::Replace && state.mix != Mix::Over))
        return std::nullopt;
    const auto vertices = plan.VerticesOf(piece);
    const PlanVertex& first = vertices.front();
    const auto same = [&](const PlanVertex& vertex) {
        return vertex.red == first.red && vertex.green == first.green && vertex.blue == first.blue &&
               vertex.alpha == first.alpha;
    };
    // Blended, it leaves its own colour only where it is opaque.
    if (!std::ranges::all_of(vertices, same) || (state.mix == Mix::Over && first.alpha != 255))
        return std::nullopt;
    const Pixel tint = placed.texture.colour;
    return Pixel{Tinted(first.red, tint.r), Tinted(first.green, tint.g), Tinted(first.blue, tint.b), first.alpha};
}

/// Whether the sky, drawn after `visible` from the second on, leaves no pixel of the area as what lay under them: it
/// fills all of the area where nothing wrote depth nearer, and what did so before it is opaque and unblended, as the
/// solid things are. A clear of colour under them is then hidden wherever it shows.
bool SkyFillsOver(std::span<const PlacedPiece> visible, PixelRect area) {
    for (const PlacedPiece& placed : visible.subspan(1)) {
        const PieceState& state = placed.piece->state;
        if (placed.piece->wholeDigest)
            return placed.piece->fills.Contains(area) && state.scissor.Contains(area) && state.mix == Mix::Replace &&
                   !state.stencilTested && (state.depth == DepthUse::Test || state.depth == DepthUse::TestAndWrite);
        // The clear of depth leaves its far end, which the sky passes.
        const bool clearsDepth = state.mix == Mix::Unseen && state.depth == DepthUse::Overwrite;
        if ((state.depth == DepthUse::TestAndWrite || state.depth == DepthUse::Overwrite) && !clearsDepth &&
            state.mix != Mix::Replace)
            return false;
    }
    return false;
}

/// Starts the pass with what it needs of the plan for its area, back to front: a clear, where the first is of one
/// colour and the sky does not fill all that it shows, and then the rest.
std::vector<PlacedPiece> BeginPass(Pass& pass, const Plan& plan, std::span<const uint32_t> reaching,
                                   PiecePlaces& places, const Piece** clearedTo = nullptr) {
    std::vector<PlacedPiece> visible = VisiblePieces(plan, pass.area, reaching, places);
    LeaveOutUnread(visible);
    // A software driver clears at a fraction of the cost of filling the same pixels with triangles.
    if (!visible.empty())
        if (const std::optional<Pixel> colour = PlainColourOver(plan, visible.front(), pass.area)) {
            if (!SkyFillsOver(visible, pass.area))
                pass.batches.push_back({.state = {.scissor = pass.area, .mix = Mix::Replace}, .clear = colour});
            if (clearedTo)
                *clearedTo = visible.front().piece;
            visible.erase(visible.begin());
        }
    return visible;
}

uint32_t IndexOf(const Plan& plan, const Piece* piece) {
    return uint32_t(piece - plan.pieces.data());
}

/// Whether the pass begins as the area was drawn ahead: cleared to the same piece, or to none, and then the same pieces
/// first, none of its pieces reading or writing the stencil, which was not cleared, and every one that uses depth
/// within where it was cleared. Whether the sky then fills all that the clear left matters not: it leaves no pixel as
/// the clear left it, so the area is the same cleared or not.
bool GoesOn(const Plan& plan, const DrawnAhead& ahead, const Piece* clearedTo, std::span<const PlacedPiece> visible) {
    if (ahead.pieces.empty() || visible.size() < ahead.pieces.size() ||
        (clearedTo ? ahead.clearedTo != IndexOf(plan, clearedTo) : ahead.clearedTo.has_value()))
        return false;
    for (size_t at = 0; at < ahead.pieces.size(); ++at)
        if (IndexOf(plan, visible[at].piece) != ahead.pieces[at])
            return false;
    return std::ranges::none_of(visible, [&](const PlacedPiece& placed) {
        const PieceState& state = placed.piece->state;
        return state.stencilTested || state.stencilWritten ||
               (state.NeedsDepthOrStencil() && !ahead.depthCleared.Contains(state.scissor.Intersection(ahead.area)));
    });
}

/// Draws the sky without its test of depth where it is the first of the pass to test or write depth or the stencil,
/// and the last: it would pass the test at every pixel against the far end of depth that the pass starts with, and what
/// it writes nobody reads, so the pass needs neither, nor a clear of them. Above a drive's town only the sky tests
/// depth.
void SkyWithoutDepth(std::vector<PlacedPiece>& visible) {
    const auto usesDepth = [](const PlacedPiece& placed) { return placed.state.NeedsDepthOrStencil(); };
    const auto sky = std::ranges::find_if(visible, usesDepth);
    if (sky == visible.end() || !sky->piece->wholeDigest || sky->state.stencilTested || sky->state.stencilWritten ||
        (sky->state.depth != DepthUse::Test && sky->state.depth != DepthUse::TestAndWrite) ||
        std::any_of(std::next(sky), visible.end(), usesDepth))
        return;
    sky->state.depth = DepthUse::None;
}

/// Makes the pass's draw calls, and their triangles where `triangles` is set.
void EndPass(Batches& out, Pass& pass, const Plan& plan, std::vector<PlacedPiece>& visible, bool cut,
             std::span<const uint32_t> keptAt, bool triangles, const Piece* drawnUntil = nullptr) {
    if (cut)
        CutUnderCovers(plan, visible, pass.area);
    SkyWithoutDepth(visible);
    // What was drawn ahead is not drawn again, once all that hangs on what comes before is decided. What the covers
    // cut of it is as the covers leave it all the same, since nothing after them reads the depth or stencil that it
    // wrote there.
    if (drawnUntil)
        std::erase_if(visible, [&](const PlacedPiece& placed) { return placed.piece <= drawnUntil; });
    // Plain colours are drawn by a program that reads no texture only in a plan that draws kept vertices, as one in
    // perspective does. It fills faster than the tinted program over plain white, with the same pixels, but the driver
    // links it and compiles ways of drawing of its own: a frame in perspective fills its screen anew each time, which
    // repays that within a frame or two, but flat frames fill little after their first, and the first of a flat start,
    // as the launcher's, waits for every program that it links.
    const bool inPerspective = !plan.views.empty();
    std::vector<Group> groups;
    for (const PlacedPiece& placed : visible)
        Join(groups, plan, placed, cut ? pass.area : PixelRect{});
    for (Group& group : groups) {
        group.batch.firstIndex = uint32_t(out.indices.size());
        if (triangles)
            for (const PlacedPiece& member : group.members)
                AddTriangles(out, plan, member, pass.area, keptAt);
        group.batch.indexCount = uint32_t(out.indices.size()) - group.batch.firstIndex;
        group.batch.untextured = inPerspective && std::ranges::all_of(group.members, [](const PlacedPiece& member) {
                                     return !member.piece->texture && !member.piece->alphaMap;
                                 });
        pass.batches.push_back(group.batch);
    }
}

/// Of each area, whether another holds all of it, or the same as it is one before it: each area is drawn from the back
/// with all that reaches it, so the other draws every pixel of it again as it would, and it needs no draws of its own.
/// The rectangles that hug what turns are not cut by one another, and joining two of them may make one that holds a
/// third.
std::vector<bool> HeldByOthers(std::span<const PixelRect> areas) {
    std::vector<bool> held(areas.size());
    for (size_t at = 0; at < areas.size(); ++at)
        for (size_t other = 0; other < areas.size() && !held[at]; ++other)
            held[at] = other != at && areas[other].Contains(areas[at]) && (areas[other] != areas[at] || other < at);
    return held;
}

/// Whether every piece that a look at the area would ask the textures of is placed already.
bool PlacedAlready(const Plan& plan, PixelRect area, PiecePlaces& places) {
    for (auto index = uint32_t(plan.pieces.size()); index-- > 0;) {
        const Piece& piece = plan.pieces[index];
        if (!piece.bounds.Overlaps(area))
            continue;
        if (!places.Asked(index))
            return false;
        // Where it hides all below it, as a look stops.
        if (!piece.cover.Empty() && (places.Of(index).texture.opaque || piece.state.mix == Mix::Replace) &&
            piece.cover.Contains(area))
            return true;
    }
    return true;
}

/// The draw calls that redraw `areas`, and their triangles where `triangles` is set: without them, only the textures
/// are placed as they would be.
void Look(Batches& out, const Plan& plan, std::span<const PixelRect> areas, PiecePlaces& places,
          std::span<const uint32_t> keptAt, bool depthAndStencilAttached, bool triangles,
          const DrawnAhead* ahead = nullptr) {
    out.Clear();
    const std::vector<std::vector<uint32_t>> reaching = Reaching(plan, areas);
    PixelRect all;
    std::vector<std::vector<PlacedPiece>> visible;
    visible.reserve(areas.size());
    out.depthAndStencil = depthAndStencilAttached;
    // Of the pass that goes on from what was drawn ahead, if any, the last piece drawn.
    std::vector<const Piece*> drawnUntil(areas.size());
    for (size_t at = 0; at < areas.size(); ++at) {
        Pass& pass = out.passes.emplace_back(areas[at]);
        const Piece* clearedTo = nullptr;
        visible.push_back(BeginPass(pass, plan, reaching[at], places, &clearedTo));
        if (ahead && triangles && areas[at] == ahead->area &&
            std::ranges::none_of(drawnUntil, [](const Piece* piece) { return piece != nullptr; }) &&
            GoesOn(plan, *ahead, clearedTo, visible.back())) {
            pass.begun = true;
            pass.batches.clear();
            drawnUntil[at] = &plan.pieces[ahead->pieces.back()];
        }
        out.depthAndStencil |= std::ranges::any_of(
            visible.back(), [](const PlacedPiece& placed) { return placed.piece->state.NeedsDepthOrStencil(); });
        all = all.Union(areas[at]);
    }
    // Without triangles, the draw calls are counted only to know whether all of the areas would be looked at as one,
    // which can place no more where each piece that it would ask for is placed already.
    if (!triangles && (areas.size() == 1 || PlacedAlready(plan, all, places)))
        return;
    // The software driver fills each tile of a surface without depth and stencil by a way of its own where all that is
    // drawn into the tile suits it, which rounds soft edges otherwise: there, leaving out or scissoring what lies under
    // a cover would change the last bit of pixels that nothing covers, and so would leaving out an area that another
    // holds.
    const std::vector<bool> held = out.depthAndStencil ? HeldByOthers(areas) : std::vector<bool>(areas.size());
    for (size_t at = 0; at < areas.size(); ++at)
        if (!held[at])
            EndPass(out, out.passes[at], plan, visible[at], out.depthAndStencil, keptAt, triangles, drawnUntil[at]);
    if (std::ranges::find(held, true) != held.end()) {
        size_t at = 0;
        std::erase_if(out.passes, [&](const Pass&) { return held[at++]; });
    }
    // Drawn as one, the area drawn ahead is drawn again whole.
    if (areas.size() > 1 && out.DrawCalls() > MAX_CALLS_FOR_SEVERAL_AREAS)
        Look(out, plan, {&all, 1}, places, keptAt, depthAndStencilAttached, triangles);
}

}

int Batches::DrawCalls() const {
    int calls = 0;
    for (const Pass& pass : passes)
        calls += int(pass.batches.size());
    return calls;
}

void Batches::Clear() {
    vertices.clear();
    indices.clear();
    passes.clear();
    pieces.clear();
    depthAndStencil = false;
    farVertices.reset();
}

PiecePlaces::PiecePlaces(const Plan& plan, PlaceTexture place)
    : m_plan(plan), m_place(std::move(place)), m_placed(plan.pieces.size()), m_asked(plan.pieces.size()) {}

const PiecePlaces::Placed& PiecePlaces::Of(uint32_t index) {
    Placed& placed = m_placed[index];
    if (m_asked[index])
        return placed;
    m_asked[index] = true;
    const Piece& piece = m_plan.pieces[index];
    // The alpha map is read at the picture's coordinates.
    const Placing placing = piece.alphaMap ? Placing::Whole : piece.withinEdges ? Placing::Shared : Placing::Alone;
    placed.texture = m_place(piece.texture, piece.level, placing);
    placed.alphaMap = piece.alphaMap ? m_place(piece.alphaMap, 0, Placing::Whole).handle : 0;
    return placed;
}

void PlaceTextures(const Plan& plan, std::span<const PixelRect> areas, PiecePlaces& places,
                   std::span<const uint32_t> keptAt, bool depthAndStencilAttached) {
    if (areas.size() == 1) {
        VisiblePieces(plan, areas.front(), Reaching(plan, areas).front(), places);
        return;
    }
    Batches unused;
    Look(unused, plan, areas, places, keptAt, depthAndStencilAttached, false);
}

void MakeBatchesAhead(Batches& out, const Plan& plan, DrawnAhead& drawn, uint32_t from, PiecePlaces& places,
                      std::span<const uint32_t> keptAt) {
    out.Clear();
    out.depthAndStencil = true;
    Pass& pass = out.passes.emplace_back(drawn.area);
    std::vector<PlacedPiece> visible;
    if (drawn.pieces.empty()) {
        // Begun as a pass over the area begins: with the sky not planned yet, the clear is always drawn.
        const Piece* clearedTo = nullptr;
        visible = BeginPass(pass, plan, Reaching(plan, {&drawn.area, 1}).front(), places, &clearedTo);
        if (clearedTo)
            drawn.clearedTo = IndexOf(plan, clearedTo);
    } else {
        pass.begun = true;
        for (auto index = from; index < plan.pieces.size(); ++index) {
            const Piece& piece = plan.pieces[index];
            if (!piece.bounds.Overlaps(drawn.area))
                continue;
            const PiecePlaces::Placed& placed = places.Of(index);
            visible.push_back({&piece, placed.texture, placed.alphaMap, piece.state, piece.bounds});
        }
    }
    for (const PlacedPiece& placed : visible)
        drawn.pieces.push_back(IndexOf(plan, placed.piece));
    EndPass(out, pass, plan, visible, false, keptAt, true);
}

void MakeBatches(Batches& out, const Plan& plan, std::span<const PixelRect> areas, PiecePlaces& places,
                 std::span<const uint32_t> keptAt, bool depthAndStencilAttached, const DrawnAhead* ahead) {
    Look(out, plan, areas, places, keptAt, depthAndStencilAttached, true, ahead);
}

void MakeBatches(Batches& out, const Plan& plan, std::span<const PixelRect> areas, const PlaceTexture& place,
                 std::span<const uint32_t> keptAt, bool depthAndStencilAttached) {
    PiecePlaces places(plan, place);
    MakeBatches(out, plan, areas, places, keptAt, depthAndStencilAttached);
}

Batches MakeBatches(const Plan& plan, std::span<const PixelRect> areas, const PlaceTexture& place,
                    std::span<const uint32_t> keptAt, bool depthAndStencilAttached) {
    Batches batches;
    MakeBatches(batches, plan, areas, place, keptAt, depthAndStencilAttached);
    return batches;
}

}
