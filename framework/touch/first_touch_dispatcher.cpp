#include "framework/touch/first_touch_dispatcher.h"

#include "engine/render/camera.h"

namespace Quorbel {

void FirstTouchDispatcher::OnFrame() {
    if (Input::TouchCount() == 0)
        return TouchClear();
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began)
        OnTouchBegin(touch);
    else if (touch.phase == TouchPhase::Ended)
        OnTouchEnd(touch);
    else if (touch.phase != TouchPhase::Canceled)
        OnTouchDrag(touch);
}

void FirstTouchDispatcher::OnTouchBegin(const Touch& touch) {
    if (!HasSlot(touch))
        return;
    hits[touch.fingerId] = hit = Physics2D::Raycast(Follow(touch.position));
    if (!hit)
        return;
    if (touchObjs.Contains(hit.collider->Owner())) {
        hits[touch.fingerId] = hitDummy;
        return;
    }
    touchObjs.Add(hit.collider->Owner());
    TouchBeginAction(touch);
}

void FirstTouchDispatcher::OnTouchDrag(const Touch& touch) {
    if (!HasSlot(touch))
        return;
    Follow(touch.position);
    if (hits[touch.fingerId])
        TouchDragAction(touch);
}

void FirstTouchDispatcher::OnTouchEnd(const Touch& touch) {
    if (!HasSlot(touch) || !hits[touch.fingerId])
        return;
    const Ref<SceneObject> held = hits[touch.fingerId].collider->Owner();
    TouchEndAction(touch);
    touchObjs.Remove(held);
}

void FirstTouchDispatcher::TouchBeginAction(const Touch& touch) {
    if (const Ref<TapInteractive> touchable = HeldBy(touch))
        touchable->TouchBegenEvent();
}

void FirstTouchDispatcher::TouchDragAction(const Touch& touch) {
    if (const Ref<TapInteractive> touchable = HeldBy(touch))
        touchable->TouchMovedEvent();
}

void FirstTouchDispatcher::TouchEndAction(const Touch& touch) {
    if (const Ref<TapInteractive> touchable = HeldBy(touch))
        touchable->TouchEndedEvent();
}

void FirstTouchDispatcher::TouchClear() {
    touchObjs.Clear();
    hits.fill(hitDummy);
}

Vec2 FirstTouchDispatcher::WorldPointOf(Vec2 screenPoint) {
    return Camera::Main()->ScreenToWorld(screenPoint);
}

Ref<TapInteractive> FirstTouchDispatcher::HeldBy(const Touch& touch) const {
    return HasSlot(touch) && hits[touch.fingerId] ? TouchableOn(hits[touch.fingerId].collider->Owner())
                                                  : Ref<TapInteractive>();
}

}
