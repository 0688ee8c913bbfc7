#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "games/tracing/painter/brush.h"
#include "games/tracing/painter/paint_history.h"

#include <optional>
#include <string>

namespace Quorbel::Painter {

/// Paints with the finger on the RawImage beside it, in strokes that can be undone and redone one by one.
///
/// `Initalize` replaces the image's texture with a copy to paint on (a transparent one of the rectangle's size when it
/// has none). A stroke begins with a touch that starts on the image while the image takes pointers, is stamped once at
/// that point and then along the finger's path, and ends when that finger lifts.
class RawImageCanvas : public Component {
public:
    Brush brush;
    float spacing = 0.25f; ///< Between stamps along a stroke, as a share of the stamp's width.
    int historyStates = PaintHistory::DEFAULT_MAX_STATES;
    /// Sent on the bus, with no arguments, after each frame that painted the child's strokes; empty sends nothing.
    std::string paintedMessage;
    CONTENT_FIELDS(RawImageCanvas, brush, spacing, historyStates, paintedMessage)

    /// At the first point of each stroke, before it is stamped. A listener may change the brush, for good.
    Event<Ref<RawImageCanvas>, Brush&> OnStrokeStart;
    /// After each frame, or call, that painted.
    Event<Ref<RawImageCanvas>> OnPainted;

    void Initalize();
    bool IsInitialized() const { return bool(m_canvas); }
    /// Back to the unpainted picture, with no history.
    void ResetPaint();
    Ref<RenderTexture> PaintTexture() const { return m_canvas; }

    // Screen points are pixels. They are false before set-up and, for a beginning, off the image.
    bool BeginStroke(Vec2 screenPoint);
    bool ContinueStroke(Vec2 screenPoint);
    void EndStroke();
    bool Stroking() const { return m_last.has_value(); }

    /// One stamp at a texture coordinate of the image, outside any stroke's history.
    bool PaintUV(Vec2 uv);
    /// Where a screen point falls on the image's texture, inside it or not.
    std::optional<Vec2> ScreenToUV(Vec2 screenPoint) const;

    PaintHistory& History() { return m_history; }
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // An open stroke ends first. Neither counts as painting.
    bool Undo();
    bool Redo();

protected:
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StampAt(Vec2 uv);
    void Painted();

    Ref<Texture> m_original;
    Ref<RenderTexture> m_canvas;
    PaintHistory m_history;
    std::optional<Vec2> m_last; ///< The stroke's last stamped point, while one is open.
    int m_finger = -1;          ///< Of the touch that draws the open stroke.
};

}
