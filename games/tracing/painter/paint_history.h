#pragma once

#include "engine/render/texture.h"

#include <deque>
#include <vector>

namespace Quorbel::Painter {

/// Undo and redo of whole strokes: one state a stroke, over every texture that the stroke may paint. A state keeps
/// only the rectangle that its stroke changed, so it costs what was painted, not the canvas. Beginning a stroke drops
/// the redo states.
class PaintHistory {
public:
    /// The oldest states beyond this many are forgotten, so that a long play keeps its memory bounded.
    static constexpr int DEFAULT_MAX_STATES = 30;
    explicit PaintHistory(int maxStates = DEFAULT_MAX_STATES) : m_maxStates(maxStates < 1 ? 1 : maxStates) {}

    /// Notes what `canvases` look like before the stroke. An open stroke is ended first.
    void BeginStroke(const std::vector<Ref<Texture>>& canvases);
    /// Records the open stroke as one state, even one that changed nothing, so that callers may count strokes.
    void EndStroke();
    bool Stroking() const { return !m_before.empty(); }

    // An open stroke is ended first.
    bool CanUndo() const { return !m_undo.empty() || Stroking(); }
    bool CanRedo() const { return !Stroking() && !m_redo.empty(); }
    /// Brings back the pictures from before the last stroke; false when there is none.
    bool Undo();
    /// Paints the last undone stroke again; false when there is none.
    bool Redo();
    /// Forgets every state, and an open stroke.
    void Clear();

    int UndoCount() const { return int(m_undo.size()) + (Stroking() ? 1 : 0); }
    int RedoCount() const { return Stroking() ? 0 : int(m_redo.size()); }

private:
    /// A rectangle of one texture, which trades places with what the texture holds there.
    struct Patch {
        Ref<Texture> texture;
        PixelRect area;
        std::vector<Pixel> pixels;
        void Swap();
    };
    using State = std::vector<Patch>;

    struct Before {
        Ref<Texture> texture;
        Bitmap pixels;
    };

    static bool Move(std::deque<State>& from, std::deque<State>& to);

    int m_maxStates;
    std::vector<Before> m_before;
    std::deque<State> m_undo, m_redo;
};

}
