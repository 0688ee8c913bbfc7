#pragma once

#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"

#include <optional>

namespace Quorbel {

/// What happens at the ends of the content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Moves `content` behind a viewport by drag, fling and wheel. One finger drags at a time. A subclass that overrides a
/// pointer event or callback calls this class's too.
class ScrollView : public EngineComponent, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;
    Ref<UiRect> viewport; ///< Absent means its own rectangle.
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f; ///< About the seconds that springing back takes.
    bool inertia = true;
    float deceleration = 0.135f; ///< The share of a fling's speed that is left after a second.
    float wheelStep = 120;       ///< Canvas units a notch.
    Event<Vec2> onValueChanged;  ///< With the normalised position, at the end of a frame in which it moved.
    CONTENT_FIELDS(ScrollView, content, viewport, horizontal, vertical, movement, elasticity, inertia, deceleration,
                   wheelStep, onValueChanged)

    Vec2 velocity; ///< Of the content, in canvas units a second.

    /// (0, 0) shows the content's lower left end and (1, 1) its upper right; beyond that while it is overstretched.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    void StopMovement() { velocity = {}; }
    /// The content's anchored position.
    Vec2 ContentPosition() const;
    bool IsDragging() const { return m_finger.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// Glides and springs back by one frame. The engine calls it after the layouts.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Every move of the content by the view passes here, so a subclass may shift where it goes.
    virtual void SetContentPosition(Vec2 anchoredPosition);

private:
    /// How far the content may move towards the lower left (`least`) and the upper right (`most`) from where it is.
    struct Travel {
        Vec2 least;
        Vec2 most;
    };

    Ref<UiRect> View() const;
    Travel FreeTravel() const;
    /// What would bring the content back within its ends after it has moved by `move`.
    Vec2 Correction(Vec2 move) const;
    Vec2 OnScrollAxes(Vec2 move) const;
    void Move(Vec2 move);
    void Glide(float seconds);
    void SetPosition(int axis, float position);

    std::optional<int> m_finger;
    Vec2 m_fingerPoint; ///< In the viewport's space.
    Vec2 m_slack;       ///< How much further the finger has pulled than the content has followed.
    Vec2 m_dragged;     ///< Since the last frame.
    std::optional<Vec2> m_reportedPosition;
};

}
