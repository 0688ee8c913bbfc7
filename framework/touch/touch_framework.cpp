/*
 * Connects the events of a receiver to the hooks of `DragToTarget`. A begin hides the shadow,
 * drags move the object, and the end runs `TouchEndCustom`. Meanwhile overlaps keep
 * `LstBasketTrans` filled with the owners of the colliders in contact.
 */
#include "framework/touch/touch_framework.h"

namespace Quorbel {

void TouchFramework::OnStart() {
    MainCam = Camera::Main();
    DragToTarget::OnStart();
}

void TouchFramework::TouchEventSetting() {
    TouchReciever = Get<Dev::TouchReciever>();
    TouchReciever->SetOnTouchBegin([this](Touch) { HandleBegin(); })
        ->SetOnTouchDrag([this](Touch touch) { HandleDrag(touch); })
        ->SetOnTouchEnd([this](Touch) { HandleEnd(); });
}

void TouchFramework::HandleBegin() {
    if (!TouchReciever->isActive)
        return;
    ShowShadow(false);
    // The exchange sets the flag and tells whether it was set before, so a second begin during a
    // touch does not run `TouchBeginCustom` again.
    if (!std::exchange(nowTouch, true))
        TouchBeginCustom();
}

void TouchFramework::HandleDrag(const Touch& touch) {
    if (TouchReciever->isActive && MainCam)
        DragCustom(touch);
}

void TouchFramework::HandleEnd() {
    if (!TouchReciever->isActive)
        return;
    // Runs before the flag is cleared, so an override still finds `nowTouch` true.
    TouchEndCustom();
    nowTouch = false;
}

void TouchFramework::DragCustom(const Touch&) {
    SetPosition(MainCam->ScreenToWorld(Input::MousePosition()).WithZ(-1));
}

void TouchFramework::OnOverlapBegin(Ref<Collider2D> other) {
    LstBasketTrans.Add(other->Owner());
}

void TouchFramework::OnOverlapEnd(Ref<Collider2D> other) {
    LstBasketTrans.Remove(other->Owner());
}

void TouchFramework::ActiveTouch(bool active) {
    TouchReciever->isActive = active;
    if (!active)
        return;
    ShowShadow(true);
    ForgetTargets();
}

void TouchFramework::ResetPos() {
    ShowShadow(true);
    DragToTarget::ResetPos();
}

void TouchFramework::ShowShadow(bool shown) {
    if (ShadowObj)
        ShadowObj->SetActive(shown);
}

}
