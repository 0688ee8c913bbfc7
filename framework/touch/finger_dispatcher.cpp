/*
 * Routes a finger's touches to the object it came down on. Dispatch picks the handler by phase,
 * the handler checks the finger's slot in hits, and HeldBy finds the touchable to call. Subclasses
 * fill hits and touchObjs at a begin, and drags and ends rely on both.
 */
#include "framework/touch/finger_dispatcher.h"

#include "engine/render/camera.h"

namespace Quorbel {

void FingerDispatcher::Dispatch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        OnTouchBegin(touch);
    else if (touch.phase == TouchPhase::Ended)
        OnTouchEnd(touch);
    else if (touch.phase != TouchPhase::Canceled)
        OnTouchDrag(touch);
}

void FingerDispatcher::OnTouchDrag(const Touch& touch) {
    if (!HasSlot(touch))
        return;
    // Comes before the touchable is told, since that reads the published place to move itself. It
    // runs for an empty finger too.
    Follow(touch.position);
    if (hits[touch.fingerId])
        TouchDragAction(touch);
}

void FingerDispatcher::OnTouchEnd(const Touch& touch) {
    if (!HasSlot(touch) || !hits[touch.fingerId])
        return;
    // Noted before the end is passed on, because a handler that clears the touches would empty
    // this slot.
    const Ref<SceneObject> held = hits[touch.fingerId].collider->Owner();
    TouchEndAction(touch);
    touchObjs.Remove(held);
}

void FingerDispatcher::TouchBeginAction(const Touch& touch) {
    if (const Ref<TapInteractive> touchable = HeldBy(touch))
        touchable->TouchBegenEvent();
}

void FingerDispatcher::TouchDragAction(const Touch& touch) {
    if (const Ref<TapInteractive> touchable = HeldBy(touch))
        touchable->TouchMovedEvent();
}

void FingerDispatcher::TouchEndAction(const Touch& touch) {
    if (const Ref<TapInteractive> touchable = HeldBy(touch))
        touchable->TouchEndedEvent();
}

void FingerDispatcher::TouchClear() {
    touchObjs.Clear();
    hits.fill(hitDummy);
}

Vec2 FingerDispatcher::WorldPointOf(Vec2 screenPoint) {
    return Camera::Main()->ScreenToWorld(screenPoint);
}

Ref<TapInteractive> FingerDispatcher::HeldBy(const Touch& touch) const {
    // The slot test has to stand first, as it guards the index: ids 0 to 19 pass, 20 does not.
    return HasSlot(touch) && hits[touch.fingerId] ? TouchableOn(hits[touch.fingerId].collider->Owner())
                                                  : Ref<TapInteractive>();
}

}
