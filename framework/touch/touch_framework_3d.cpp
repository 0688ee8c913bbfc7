/*
 * Drags an object by keeping the point where it was grabbed at a fixed depth from the camera. The
 * begin measures `dragDepth` and `dragOffset`, and `DragCustom` applies both on later drags. Two
 * routines run beside the touch: one records an older finger position, and the other compares the
 * current one with it to detect a rest. Both stop through `nowTouch`, which the begin must set
 * before it starts them.
 */
#include "framework/touch/touch_framework_3d.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

#include <span>

namespace Quorbel {

void TouchFramework3D::OnStart() {
    // A camera that is already set is kept.
    if (!MainCam)
        MainCam = Camera::Main();
    Log::Info(MainCam->Owner()->name);
    DragToTarget::OnStart();
    lastPositionTime = Time::Now();
}

void TouchFramework3D::TouchEventSetting() {
    TouchReciever = Get<TouchReciever3D>();
    TouchReciever->SetOnTouchBegin([this](Touch) { HandleBegin(); })
        ->SetOnTouchDrag([this](Touch touch) { HandleDrag(touch); })
        ->SetOnTouchEnd([this](Touch) { HandleEnd(); });
}

void TouchFramework3D::HandleBegin() {
    // Refusing a begin while `nowTouch` is set also prevents a second pair of routines from
    // running beside the first.
    if (!TouchReciever->isActive || nowTouch)
        return;
    nowTouch = nowDragging = true;
    StartRoutine(SamplePosition());
    StartRoutine(WatchForRest());
    TouchBeginCustom();
}

void TouchFramework3D::HandleDrag(const Touch& touch) {
    if (TouchReciever->isActive && MainCam && nowDragging)
        DragCustom(touch);
}

void TouchFramework3D::HandleEnd() {
    if (!TouchReciever->isActive)
        return;
    TouchEndCustom();
    // Clearing `nowTouch` lets both routines leave their loops the next time they test it.
    dragTimeOut = nowTouch = false;
}

void TouchFramework3D::TouchBeginCustom() {
    if (!MainCam)
        MainCam = Camera::Main();
    const Ray ray = MainCam->ScreenRay(Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition());
    // The object's own colliders are excluded, hidden ones too, so the hit is on something else
    // under the finger. Without such a hit the plane through the object is tried, and last the
    // object's own position, which makes the offset zero.
    std::optional<Vec3> grabbed = TryRaycastExcluding(ray, GetAllInChildren<Collider3D>(Hidden::Include));
    if (!grabbed)
        grabbed = PointOnOwnPlane(ray);
    const Vec3 point = grabbed.value_or(Position());
    // The depth along the view, which is what a drag puts the point back at: its distance from the camera would push
    // a point off the middle of the view away at the first drag.
    dragDepth = MainCam->WorldToScreen(point).z;
    // An object at x 2 grabbed at x 1.5 gets an offset of 0.5. Adding it back in `DragCustom`
    // keeps the object from jumping to the pointer.
    dragOffset = Position() - point;
}

std::optional<Vec3> TouchFramework3D::TryRaycastExcluding(const Ray& ray, const List<Ref<Collider3D>>& excluded) {
    const List<Hit3D> hits =
        Physics3D::RaycastAll(ray, Physics::ENDLESS, Physics::ALL_LAYERS, Physics3D::Triggers::Ignore);
    const int count = std::min(hits.Count(), MAX_RAY_HITS);
    std::copy_n(hits.begin(), count, _rayHits->begin());
    const Hit3D* nearest = nullptr;
    // The buffer is shared and may hold hits of an earlier query past `count`, so the search
    // covers only the part just copied.
    for (const Hit3D& hit : std::span(_rayHits->data(), count)) {
        if (hit.collider && !excluded.Contains(hit.collider) && (!nearest || hit.distance < nearest->distance))
            nearest = &hit;
    }
    return nearest ? std::optional(nearest->point) : std::nullopt;
}

// Intersects the ray with the plane that passes through the object and faces along the camera's
// view. From the origin looking along z, with the object at z 10 and a ray direction of (0.6, 0,
// 0.8), the slant is 0.8 and the distance 12.5, which gives (7.5, 0, 10). A ray parallel to the
// plane, or a plane not ahead of the origin, gives nothing.
std::optional<Vec3> TouchFramework3D::PointOnOwnPlane(const Ray& ray) const {
    const Vec3 normal = MainCam->Owner()->Forward();
    const float slant = Vec3::Dot(normal, ray.direction);
    if (Math::Approximately(slant, 0))
        return std::nullopt;
    const float distance = Vec3::Dot(Position() - ray.origin, normal) / slant;
    return distance > 0 ? std::optional(ray.origin + ray.direction * distance) : std::nullopt;
}

void TouchFramework3D::DragCustom(const Touch&) {
    SetPosition(MainCam->ScreenToWorld({Input::MousePosition(), dragDepth}) + dragOffset);
}

Routine TouchFramework3D::SamplePosition() {
    co_await NextFrame();
    while (nowTouch) {
        co_await NextFrame();
        if (Input::TouchCount() > 0)
            dragRecordedPos = Input::GetTouch(0).position;
        if (nowTouch)
            co_await NextFrame();
    }
}

Routine TouchFramework3D::WatchForRest() {
    co_await NextFrame();
    while (nowTouch) {
        if (Input::TouchCount() > 0)
            touchRecordedPos = Input::GetTouch(0).position;
        // The older sample is renewed every second frame, so a moving finger may still show no
        // difference in some frames. The timeout bridges them, as only time since the last seen
        // movement counts as rest.
        if ((touchRecordedPos - dragRecordedPos).Length() >= positionCompareThreshold) {
            nowDragging = true;
            dragTimeOut = false;
            lastPositionTime = Time::Now();
        } else if (const float rested = Time::Now() - lastPositionTime; rested > positionTimeout) {
            nowDragging = false;
            // With the default values the object stops following after 0.1 seconds of rest, and
            // `DragTimeOut` comes after 0.3. The exchange lets it through once, until movement
            // clears the flag.
            if (rested > positionTimeout + JUDGING_DELAY && !std::exchange(dragTimeOut, true))
                DragTimeOut();
        }
        co_await NextFrame();
    }
}

void TouchFramework3D::OnOverlapBegin3D(Ref<Collider3D> other) {
    LstBasketTrans.Add(other->Owner());
}

void TouchFramework3D::OnOverlapEnd3D(Ref<Collider3D> other) {
    LstBasketTrans.Remove(other->Owner());
}

void TouchFramework3D::ActiveTouch(bool active) {
    TouchReciever->isActive = active;
    if (active)
        ForgetTargets();
}

}
