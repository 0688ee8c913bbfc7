#pragma once

#include "engine/render/plan/opaque_rows.h"
#include "engine/render/plan/plan.h"

#include <optional>
#include <span>
#include <vector>

namespace Quorbel::Drawing {

/// Pixels to which a piece gives its own colour, whatever lay under them.
struct Cover {
    uint32_t place; ///< Of the piece in its plan.
    PixelRect pixels;
};

/// Where a picture is opaque at one of its levels, told from where it is opaque whole: a texel of a halved level is
/// opaque where all that it is made of is.
class OpaqueTexels {
public:
    OpaqueTexels(const OpaqueRows& whole, int level);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// As OpaqueRows::Holds, in texels of the level.
    bool Holds(PixelRect texels) const;
    /// The largest rectangle of `texels` that is opaque, as far as the whole picture's tells it; empty where none is.
    PixelRect Largest(PixelRect texels) const;

private:
    const OpaqueRows& m_whole;
    int m_level;
    int m_width, m_height;
};

/// The pixels to which the piece gives its own colour whatever lay under them, added to `covers`: of each quad of a
/// flat picture upright on the screen, drawn over what is there or in its place, of full alpha, tested neither for
/// depth nor by a mask, without an alpha map, whose every texel that the device may read for them is opaque: all of
/// the quad, or else the rectangle of it that reads the largest opaque rectangle of what it shows. Only covers of
/// `COVER_AREA` pixels or more count. `opaque` tells where the piece's texture is opaque, if that is known:
/// none counts as clear; a piece without a texture is opaque. Given `within`, only what the piece shows there counts,
/// all of it where that is opaque though the rest of the quad is not; where `within` is smaller than `COVER_AREA`, a
/// cover must hold all of it.
constexpr int COVER_AREA = 64 * 64;
void AddCoversOf(const Plan& plan, const Piece& piece, const OpaqueRows* opaque, std::vector<PixelRect>& covers,
                 std::optional<PixelRect> within = std::nullopt);
/// Adds a cover, joined with those beside it that make a rectangle with it, as the quads of a sliced picture do; of
/// many, the largest are kept.
void AddCover(std::vector<PixelRect>& covers, PixelRect cover);
/// The smallest rectangle that holds what the covers leave of `area`, as far as one cover at a time that spans the
/// rest of it across one way cuts it; empty where one cover holds all of it.
PixelRect Uncovered(PixelRect area, std::span<const PixelRect> covers);

/// The covers of the plan's pieces, in their order, as far as the device has told where their pictures are opaque.
/// For the planning's thread, while the device waits.
std::vector<Cover> CoversOf(const Plan& plan);

}
