#pragma once

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Quorbel {

class Camera;

/// One finger, or the mouse, as the UI sees it. Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    Vec2 pressPosition;
    Vec2 wheel; ///< Notches; y is positive away from the user.
    bool dragging = false;
    Ref<SceneObject> over;    ///< The foremost graphic under the pointer now.
    Ref<SceneObject> pressed; ///< The object that took the press.
    Ref<SceneObject> dragged; ///< The object that takes the drag.
    Ref<Camera> camera;       ///< Of the canvas that was pressed; absent for an overlay.
};

// A component takes pointer events by also deriving from these. An event goes to the graphic that was hit or, when
// nothing there takes its kind, to the nearest object above it that does. Disabled components take none.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: when the finger lifts or is cancelled anywhere, or when another object begins to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up of a finger that lifted over the object it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual bool TakesPresses() const { return true; }

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Once the finger is Pointers::DRAG_THRESHOLD from where it came down.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame that the finger moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool TakesDrags() const { return true; }

protected:
    ~DragHandler() = default;
};

/// Every object above the graphic hears these. A pointer enters only while it is down, and exits when it lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DropHandler {
public:
    /// A drag was let go over this object; it comes before the dragged object's OnEndDrag.
    virtual void OnDrop(const PointerEvent&) = 0;
    virtual bool TakesDrops() const { return true; }

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// The pointer events of its object, to listen to or to bind in content. It takes only the kinds that have a listener.
class PointerEvents : public EngineComponent,
                      public PressHandler,
                      public DragHandler,
                      public HoverHandler,
                      public DropHandler {
public:
    Event<PointerEvent> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop;
    CONTENT_FIELDS(PointerEvents, onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;
    bool TakesPresses() const override;
    bool TakesDrags() const override;
    bool TakesDrops() const override;
};

/// Where the pointers are on the UI. Their events are sent after the frame's input is read, before its callbacks.
class Pointers {
public:
    static constexpr float DRAG_THRESHOLD = 10; ///< Pixels.

    /// The objects whose graphics are hit at a screen point, foremost first.
    static List<Ref<SceneObject>> Raycast(Vec2 screenPoint);
    /// The foremost of them; absent when there is none.
    static Ref<SceneObject> Top(Vec2 screenPoint);
    /// The object that a press at that point would go to; absent when none would take it.
    static Ref<SceneObject> PressTarget(Vec2 screenPoint);

    static bool IsOverUi(Vec2 screenPoint);
    /// Whether the mouse, which is also the first touch, is over a graphic.
    static bool IsOverUi();
    /// Whether that finger was over a graphic when this frame began, also in the frame that it lifts.
    static bool IsFingerOverUi(int fingerId);

    /// The event that is being sent, or was sent last: for methods bound in content, which take no event.
    static PointerEvent Current();
};

}
