/*
 * Filters the touches of each frame and hands them on by finger. OnFrame drops everything on
 * request or when the finger count is out of range, and otherwise dispatches the touches that have
 * a slot. OnTouchBegin records the object hit, if there is one, and then calls the game's own
 * TouchBeginAction in either case.
 */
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
    // Handled before the ban, so a requested clear also works while touches are banned. The
    // exchange resets the request.
    if (std::exchange(*isTouchClear, false))
        return TouchClear();
    if (*isTouchBen)
        return;
    if (Input::TouchCount() == 0 || Input::TouchCount() > *nMaxTouchCount)
        return TouchClear();

    for (const Touch touch : Input::Touches()) {
        if (HasSlot(touch))
            Dispatch(touch);
    }
}

Vec2 QBSharkBaseFramework::Follow(Vec2 screenPoint) {
    // On a screen 1000 pixels wide, x is held between 100 and 950.
    const Vec2 point{Math::Clamp(screenPoint.x, screenBoundMin.x, screenBoundMax.x),
                     Math::Clamp(screenPoint.y, screenBoundMin.y, screenBoundMax.y)};
    return *curTouchPos = WorldPointOf(point) * 0.5f;
}

Ref<TapInteractive> QBSharkBaseFramework::TouchableOn(const Ref<SceneObject>& object) const {
    return object->Get<QBBaseInteractive>();
}

void QBSharkBaseFramework::OnTouchBegin(const Touch& touch) {
    const Vec2 point = Follow(touch.position);
    const Hit2D hit = Physics2D::RaycastAll(point).Find(
        [this](const Hit2D& candidate) { return candidate && TouchableOn(candidate.collider->Owner()); });
    if (hit) {
        hits.at(touch.fingerId) = hit;
        touchObjs.Add(hit.collider->Owner());
    }
    TouchBeginAction(touch);
}

}
