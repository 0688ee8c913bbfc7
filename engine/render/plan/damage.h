#pragma once

#include "engine/render/plan/covers.h"

#include <span>

namespace Quorbel::Drawing {

/// Remembers what a surface shows, to tell which parts of the next picture differ.
class DamageTracker {
public:
    /// A few rectangles that hold every difference between `plan` and the one before; none when they are the same.
    /// `covers`, in the order of their pieces, tell what of a piece the covers drawn after it leave out, where nothing
    /// drawn after them reads the depth or the stencil that the pieces under them wrote: that takes no part in the
    /// difference.
    std::vector<PixelRect> Advance(const Plan& plan, std::span<const Cover> covers = {});
    /// The rectangles that the last Advance would have given without covers, in the same order and joined in the
    /// same way: the device keeps its pictures as it would have placed them for these.
    const std::vector<PixelRect>& Seen() const { return m_seen; }
    /// The next plan differs everywhere.
    void Forget() { m_surface = {}; }

private:
    struct Shown {
        uint64_t hash;
        uint32_t place; ///< Of its piece, which may be known by two hashes.
    };

    PixelRect m_surface;
    std::vector<Shown> m_shown;      ///< By hash, then place.
    std::vector<PixelRect> m_bounds; ///< By place.
    /// Of a quad aslant, the rectangles that hug it, from `m_hugAt` at its place to that at the next.
    std::vector<PixelRect> m_hugs;
    std::vector<uint32_t> m_hugAt;
    std::vector<PixelRect> m_seen;
};

}
