/*
 * Turns the touches and the wheel of a frame into calls on the handlers of scene objects. The hook
 * at the end runs in the input phase: Follow updates one finger's stored event, finds the graphic
 * under it and goes on to Press, Move or Lift, which choose receivers with Taker and deliver
 * through Send. The fingers map carries a press from frame to frame, and `current` holds the event
 * last sent.
 */
#include "engine/ui/pointers.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Quorbel {
namespace {

struct Finger {
    PointerEvent event;
    bool overUi = false;
    // The entry outlives the lift until the next input phase, so IsFingerOverUi can still answer
    // in that frame.
    bool lifted = false;
    std::vector<Ref<SceneObject>> entered; ///< From the graphic upwards.
};

PerRun<std::map<int, Finger>> fingers;
PerRun<PointerEvent> current;

bool Takes(const PressHandler& handler) {
    return handler.TakesPresses();
}
bool Takes(const DragHandler& handler) {
    return handler.TakesDrags();
}
bool Takes(const DropHandler& handler) {
    return handler.TakesDrops();
}
bool Takes(const WheelHandler&) {
    return true;
}

/// `object` or the nearest one above it that takes that kind of event.
template <class Handler>
Ref<SceneObject> Taker(SceneObject* object) {
    // The result is the object, not the component: Send then calls all active handlers of that
    // kind on it, even one whose own Takes says no.
    for (; object; object = object->RawParent())
        for (Component* component : object->RawComponents())
            if (const auto* handler = dynamic_cast<Handler*>(component);
                handler && component->IsActiveAndEnabled() && Takes(*handler))
                return object;
    return {};
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*receive)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return;
    current = event;
    // Checked again just before the call, because an earlier handler may have disabled this one.
    for (const Ref<Handler>& handler : object->GetAll<Handler>())
        if (handler && handler.template As<Component>()->IsActiveAndEnabled())
            Guard([&] { (handler.Get()->*receive)(event); });
}

void Hover(Finger& finger, SceneObject* over) {
    std::vector<Ref<SceneObject>> chain;
    for (; over; over = over->RawParent())
        chain.emplace_back(over);
    if (chain == finger.entered)
        return;
    // Stored before anything is sent, so the finger's state is already current while handlers run.
    // Exits go before enters, and objects in both chains hear nothing: from one button to its
    // sibling, their common parent stays entered.
    const auto before = std::exchange(finger.entered, chain);
    for (const Ref<SceneObject>& object : before)
        if (std::ranges::count(chain, object) == 0)
            Send(object, &HoverHandler::OnPointerExit, finger.event);
    for (const Ref<SceneObject>& object : chain)
        if (std::ranges::count(before, object) == 0)
            Send(object, &HoverHandler::OnPointerEnter, finger.event);
}

void Press(Finger& finger) {
    PointerEvent& event = finger.event;
    event.pressPosition = event.position;
    if (const Ref<Canvas> canvas = Canvas::Of(event.over))
        event.camera = canvas->ViewCamera();
    // Both takers are settled here and kept while the finger moves, so a drag goes on with the
    // same object even when the finger leaves it. They are set before Hover so that the enter
    // events carry them too.
    event.pressed = Taker<PressHandler>(event.over.Get());
    event.dragged = Taker<DragHandler>(event.over.Get());
    Hover(finger, event.over.Get());
    Send(event.pressed, &PressHandler::OnPointerDown, event);
}

void Move(Finger& finger) {
    PointerEvent& event = finger.event;
    Hover(finger, event.over.Get());
    if (!event.dragged || event.delta == Vec2::ZERO)
        return;
    if (!event.dragging) {
        // Measured in a straight line from the press, not along the path. Once `dragging` is set
        // this is not asked again, so coming back near the start does not end the drag.
        if (Vec2::Distance(event.position, event.pressPosition) < Pointers::DRAG_THRESHOLD)
            return;
        event.dragging = true;
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
        // A button inside a scroll view gets its up here and loses the press, so the later lift
        // cannot click it. An object that takes both keeps the press and may still be clicked
        // after a drag.
        if (event.pressed != event.dragged) {
            Send(event.pressed, &PressHandler::OnPointerUp, event);
            event.pressed = nullptr;
        }
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void Lift(Finger& finger, bool cancelled) {
    const PointerEvent& event = finger.event;
    finger.lifted = true;
    // Decided before the up is sent, since that handler may change the scene. When neither side
    // has a taker the two are equal as well, but Send ignores an absent object.
    const bool clicks = !cancelled && Taker<PressHandler>(event.over.Get()) == event.pressed;
    Send(event.pressed, &PressHandler::OnPointerUp, event);
    if (clicks)
        Send(event.pressed, &PressHandler::OnPointerClick, event);
    if (event.dragging) {
        if (!cancelled)
            Send(Taker<DropHandler>(event.over.Get()), &DropHandler::OnDrop, event);
        Send(event.dragged, &DragHandler::OnEndDrag, event);
    }
    Hover(finger, nullptr);
}

void Follow(const Touch& touch) {
    Finger& finger = (*fingers)[touch.fingerId];
    PointerEvent& event = finger.event;
    event.fingerId = touch.fingerId;
    // A new finger has no earlier position to measure from, so its first delta is zero.
    event.delta = touch.phase == TouchPhase::Began ? Vec2::ZERO : touch.position - event.position;
    event.position = touch.position;
    event.over = Pointers::Top(touch.position);
    finger.overUi = bool(event.over);

    if (touch.phase == TouchPhase::Began)
        Press(finger);
    else if (touch.phase != TouchPhase::Canceled)
        Move(finger);
    // A finger that ends has just been through Move, so its last step reaches the drag before the
    // drop and the end. A cancelled one skips that step, the click and the drop.
    if (touch.IsOver())
        Lift(finger, touch.phase == TouchPhase::Canceled);
}

void TurnWheel(Vec2 notches) {
    // The wheel has an event of its own, apart from the fingers, so it leaves their presses and
    // drags alone.
    PointerEvent event;
    event.position = event.pressPosition = Input::MousePosition();
    event.wheel = notches;
    event.over = Pointers::Top(event.position);
    Send(Taker<WheelHandler>(event.over.Get()), &WheelHandler::OnWheel, event);
}

const FrameHook sendPointerEvents(Phase::Input, [] {
    std::erase_if(*fingers, [](const auto& entry) { return entry.second.lifted; });
    if (Input::TouchCount() > 0)
        for (const Touch& touch : List<Touch>(Input::Touches()))
            Follow(touch);
    if (Input::Wheel() != Vec2::ZERO)
        TurnWheel(Input::Wheel());
});

}

Ref<SceneObject> Pointers::PressTarget(Vec2 screenPoint) {
    return Taker<PressHandler>(Top(screenPoint).Get());
}

bool Pointers::IsFingerOverUi(int fingerId) {
    const auto found = fingers->find(fingerId);
    return found != fingers->end() && found->second.overUi;
}

PointerEvent Pointers::Current() {
    return *current;
}

}
