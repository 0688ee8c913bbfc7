/*
 * Keeps undo and redo as pixels that change places with the textures. BeginStroke copies the whole
 * pictures, EndStroke compares them with the present ones and keeps the changed rectangles, and
 * Undo and Redo pass states between two stacks, newest at the back. A non-empty m_before is what
 * marks a stroke as open.
 */
#include "games/tracing/painter/paint_history.h"

#include <algorithm>

namespace Quorbel::Painter {
namespace {

/// Around every pixel where the two differ; empty when they have different sizes, as after a texture was replaced.
PixelRect Changed(const Bitmap& before, const Bitmap& now) {
    if (before.width != now.width || before.height != now.height)
        return {};
    // The bounds start inside out, so the first difference sets all four. They are inclusive,
    // hence the + 1: changes at x 3 and 7 give a width of 5.
    int left = now.width, right = -1, bottom = now.height, top = -1;
    for (int y = 0; y < now.height; ++y) {
        const Pixel* was = before.Row(y);
        const Pixel* is = now.Row(y);
        for (int x = 0; x < now.width; ++x) {
            if (was[x] == is[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    return right < 0 ? PixelRect{} : PixelRect{left, bottom, right - left + 1, top - bottom + 1};
}

}

void PaintHistory::Patch::Swap() {
    if (!texture)
        return;
    const PixelRect inside = area.Intersection({0, 0, texture->width, texture->height});
    if (inside != area)
        return; // The texture changed its size since, and the patch no longer fits it.
    Bitmap& shown = texture->EditPixels(area);
    // Runs in step with the rows that EndStroke packed without gaps: a 5 by 2 patch holds 10
    // pixels, and its second row starts at 5.
    auto kept = pixels.begin();
    for (int y = area.y; y < area.Top(); ++y, kept += area.width)
        std::swap_ranges(shown.Row(y) + area.x, shown.Row(y) + area.Right(), kept);
}

void PaintHistory::BeginStroke(const std::vector<Ref<Texture>>& canvases) {
    EndStroke();
    m_redo.clear();
    for (const Ref<Texture>& canvas : canvases)
        if (canvas)
            m_before.push_back({canvas, canvas->Pixels()});
    // A stroke over no texture is still a stroke.
    if (m_before.empty())
        m_before.push_back({});
}

void PaintHistory::EndStroke() {
    if (!Stroking())
        return;
    State state;
    for (Before& before : m_before) {
        if (!before.texture)
            continue;
        const Bitmap& now = before.texture->Pixels();
        const PixelRect area = Changed(before.pixels, now);
        if (area.Empty())
            continue;
        Patch patch{before.texture, area, {}};
        patch.pixels.reserve(std::size_t(area.Area()));
        for (int y = area.y; y < area.Top(); ++y)
            patch.pixels.insert(patch.pixels.end(), before.pixels.Row(y) + area.x, before.pixels.Row(y) + area.Right());
        state.push_back(std::move(patch));
    }
    m_before.clear();
    m_undo.push_back(std::move(state));
    while (int(m_undo.size()) > m_maxStates)
        m_undo.pop_front();
}

bool PaintHistory::Move(std::deque<State>& from, std::deque<State>& to) {
    if (from.empty())
        return false;
    // A swap is its own inverse: the patch comes away holding what it replaced, so the same state
    // serves for the way back.
    for (Patch& patch : from.back())
        patch.Swap();
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

bool PaintHistory::Undo() {
    // The open stroke becomes the newest state, and so is the one undone.
    EndStroke();
    return Move(m_undo, m_redo);
}

bool PaintHistory::Redo() {
    // An open stroke emptied m_redo when it began, so in that case there is nothing to move and
    // the result is false.
    EndStroke();
    return Move(m_redo, m_undo);
}

void PaintHistory::Clear() {
    m_before.clear();
    m_undo.clear();
    m_redo.clear();
}

}
