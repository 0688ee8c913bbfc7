#include "framework/touch/touch_event_system.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointers.h"
#include "framework/touch/touch_input.h"

namespace Quorbel {
namespace {

using TouchInput = InteractiveCore::Utils::Input;

/// A collider answers for its own object, or else for the body that it belongs to: a body's parts, each shown or hidden
/// on its own, take its touches.
template <class Reciever, class Hits>
Ref<TouchRecieverBase> FirstReciever(const Hits& hits) {
    // The hits are tried in the order that the cast gives them. An inactive receiver still wins
    // here, which is how it shields what lies behind it.
    for (const auto& hit : hits) {
        if (const Ref<Reciever> reciever = hit.collider->Owner()->template Get<Reciever>())
            return reciever;
        if (const auto body = hit.collider->AttachedBody())
            if (const Ref<Reciever> reciever = body->Owner()->template Get<Reciever>())
                return reciever;
    }
    return {};
}

}

void TouchEventSystemBase::OnFrame() {
    // A frame without touches empties the map, so no binding outlasts the last finger.
    if (!isActive || TouchInput::touchCount() == 0)
        return ClearTouches();
    const int most = enableMultiTouch ? std::numeric_limits<int>::max() : 1;
    for (int index = 0; index < most && index < TouchInput::touchCount(); ++index)
        if (!YieldsToUi() || !Pointers::IsFingerOverUi(index))
            HandleTouch(TouchInput::GetTouch(index));
}

void TouchEventSystemBase::HandleTouch(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Began:
        return OnTouchBegin(touch);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        return OnTouchDrag(touch);
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        return OnTouchEnd(touch);
    }
}

void TouchEventSystemBase::OnTouchBegin(const Touch& touch) {
    const Ref<TouchRecieverBase> reciever = RecieverAt(touch.position);
    if (!reciever)
        return;
    // The binding is stored even for an inactive receiver, which gets no begin. Unless its
    // `isTouchBegan` was already true, switching it on during the touch brings neither drags nor
    // an end.
    fingerIdMap.Set(touch.fingerId, reciever);
    if (reciever->isActive)
        reciever->onTouchBegin.Invoke(touch);
}

void TouchEventSystemBase::OnTouchDrag(const Touch& touch) {
    if (const Ref<TouchRecieverBase> reciever = Listening(touch.fingerId))
        reciever->onTouchDrag.Invoke(touch);
}

void TouchEventSystemBase::OnTouchEnd(const Touch& touch) {
    if (const Ref<TouchRecieverBase> reciever = Listening(touch.fingerId))
        reciever->onTouchEnd.Invoke(touch);
    // Comes after the lookup, which needs the binding, and runs even if no end was delivered.
    fingerIdMap.Remove(touch.fingerId);
}

Ref<TouchRecieverBase> TouchEventSystemBase::Listening(int fingerId) const {
    const Ref<TouchRecieverBase> reciever = fingerIdMap.GetOr(fingerId);
    return reciever && reciever->isActive && reciever->isTouchBegan() ? reciever : Ref<TouchRecieverBase>();
}

Ref<TouchRecieverBase> TouchEventSystem::RecieverAt(Vec2 screenPoint) const {
    return FirstReciever<TouchReciever>(Physics2D::RaycastAll(Camera::Main()->ScreenToWorld(screenPoint)));
}

Ref<TouchRecieverBase> TouchEventSystem3D::RecieverAt(Vec2 screenPoint) const {
    // The ray ends after `REACH`, so a collider 120 units away is not found.
    return FirstReciever<TouchReciever3D>(Physics3D::RaycastAll(Camera::Main()->ScreenRay(screenPoint), REACH));
}

}
