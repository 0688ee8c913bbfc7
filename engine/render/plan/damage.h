#pragma once

#include "engine/render/plan/plan.h"

namespace Quorbel::Drawing {

/// Remembers what a surface shows, to tell which parts of the next picture differ.
class DamageTracker {
public:
    /// A few rectangles that hold every difference between `plan` and the one before; none when they are the same.
    std::vector<PixelRect> Advance(const Plan& plan);
    /// The next plan differs everywhere.
    void Forget() { m_surface = {}; }

private:
    struct Shown {
        uint64_t hash;
        uint32_t place; ///< Of its piece, which may be known by two hashes.
        PixelRect bounds;
    };

    PixelRect m_surface;
    std::vector<Shown> m_shown; ///< By hash, then place.
    uint32_t m_pieces = 0;
};

}
