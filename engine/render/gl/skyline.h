#pragma once

#include "engine/render/pixel_rect.h"

#include <optional>
#include <vector>

namespace Quorbel::Drawing {

/// Hands out room in a rectangle, each piece as low as it fits, and then as far left. Room is given back only all at
/// once.
class Skyline {
public:
    Skyline(int width, int height) : m_height(height), m_steps{{0, 0, width}} {}

    std::optional<PixelRect> Take(int width, int height) {
        std::optional<PixelRect> best;
        size_t first = 0;
        for (size_t start = 0; start < m_steps.size(); ++start) {
            const auto bottom = BottomAt(start, width);
            if (bottom && *bottom + height <= m_height && (!best || *bottom < best->y)) {
                best = PixelRect{m_steps[start].x, *bottom, width, height};
                first = start;
            }
        }
        if (best)
            Raise(first, *best);
        return best;
    }

private:
    /// The top of what is taken over `width` pixels from `x`.
    struct Step {
        int x, top, width;
        int Right() const { return x + width; }
    };

    /// How low a piece of that width can lie from the left of the step; none if it would stick out on the right.
    std::optional<int> BottomAt(size_t start, int width) const {
        const int right = m_steps[start].x + width;
        int bottom = 0;
        for (size_t step = start; step < m_steps.size() && m_steps[step].x < right; ++step) {
            bottom = std::max(bottom, m_steps[step].top);
            if (step + 1 == m_steps.size() && m_steps[step].Right() < right)
                return std::nullopt;
        }
        return bottom;
    }

    void Raise(size_t first, PixelRect taken) {
        const int right = taken.Right();
        size_t last = first;
        while (last < m_steps.size() && m_steps[last].Right() <= right)
            ++last;
        // The step that the piece covers only in part keeps its rest.
        if (last < m_steps.size() && m_steps[last].x < right) {
            m_steps[last].width = m_steps[last].Right() - right;
            m_steps[last].x = right;
        }
        m_steps.erase(m_steps.begin() + long(first), m_steps.begin() + long(last));
        m_steps.insert(m_steps.begin() + long(first), {taken.x, taken.Top(), taken.width});
        // Neighbours of one height are one step.
        for (size_t step = 0; step + 1 < m_steps.size();) {
            if (m_steps[step].top == m_steps[step + 1].top) {
                m_steps[step].width += m_steps[step + 1].width;
                m_steps.erase(m_steps.begin() + long(step) + 1);
            } else {
                ++step;
            }
        }
    }

    int m_height;
    std::vector<Step> m_steps; ///< Left to right, with no gaps.
};

}
