#include "games/running/tap_race/shark_base_framework.h"

namespace Quorbel::TapRace {

void QBSharkBaseFramework::OnCreate() {
    nMaxTouchCount = MAX_FINGERS;
    nSceneIndex = 0;
    TouchClear();
    isTouchBen = false;
    isTouchClear = false;
    screenBoundMin = Screen::Size() * 0.1f;
    screenBoundMax = Screen::Size() * 0.95f;
}

void QBSharkBaseFramework::OnFrame() {
    if (std::exchange(*isTouchClear, false))
        return TouchClear();
    if (*isTouchBen)
        return;
    if (Input::TouchCount() == 0 || Input::TouchCount() > *nMaxTouchCount)
        return TouchClear();

    for (const Touch touch : Input::Touches()) {
        if (touch.fingerId >= MAX_FINGERS)
            continue;
        if (touch.phase == TouchPhase::Began)
            OnTouchBegin(touch);
        else if (touch.phase == TouchPhase::Ended)
            OnTouchEnd(touch);
        else if (touch.phase != TouchPhase::Canceled)
            OnTouchDrag(touch);
    }
}

void QBSharkBaseFramework::TouchClear() {
    touchObjs.Clear();
    hits.fill(hitDummy);
}

void QBSharkBaseFramework::Follow(const Touch& touch) {
    const Vec2 point{Math::Clamp(touch.position.x, screenBoundMin.x, screenBoundMax.x),
                     Math::Clamp(touch.position.y, screenBoundMin.y, screenBoundMax.y)};
    curTouchPos = Vec2(Camera::Main()->ScreenToWorld(point)) * 0.5f;
}

Ref<QBBaseInteractive> QBSharkBaseFramework::HeldBy(const Touch& touch) const {
    const Hit2D& hit = hits.at(touch.fingerId);
    return hit ? hit.collider->Get<QBBaseInteractive>() : nullptr;
}

void QBSharkBaseFramework::OnTouchBegin(const Touch& touch) {
    Follow(touch);
    const Hit2D hit = Physics2D::RaycastAll(*curTouchPos).Find([](const Hit2D& candidate) {
        return candidate && candidate.collider->Get<QBBaseInteractive>();
    });
    if (hit) {
        hits.at(touch.fingerId) = hit;
        touchObjs.Add(hit.collider->Owner());
    }
    TouchBeginAction(touch);
}

void QBSharkBaseFramework::TouchBeginAction(const Touch& touch) {
    if (const auto held = HeldBy(touch))
        held->TouchBegenEvent();
}

void QBSharkBaseFramework::OnTouchDrag(const Touch& touch) {
    Follow(touch);
    if (hits.at(touch.fingerId))
        TouchDragAction(touch);
}

void QBSharkBaseFramework::TouchDragAction(const Touch& touch) {
    if (const auto held = HeldBy(touch))
        held->TouchMovedEvent();
}

void QBSharkBaseFramework::OnTouchEnd(const Touch& touch) {
    const Hit2D hit = hits.at(touch.fingerId);
    if (!hit)
        return;
    const Ref<SceneObject> object = hit.collider->Owner();
    TouchEndAction(touch);
    touchObjs.Remove(object);
}

void QBSharkBaseFramework::TouchEndAction(const Touch& touch) {
    if (const auto held = HeldBy(touch))
        held->TouchEndedEvent();
}

}
