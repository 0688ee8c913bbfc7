/*
 * Rolls a vehicle along a road and lets the player steer it with an on-screen wheel or by touching
 * the screen, while a pedal switches its speed. Each frame the vehicle adds its sideways and
 * forward speed to its position, and the tilted wheel separately hands it a new x through
 * HandleMove. The parts meet through static state: the vehicle's Instance, handleTouch, which
 * turns touch steering off while the wheel is held, and handleUpdate, which locks the wheel at the
 * final stop. During a stop canMove shuts out wheel, touch and pedal alike.
 */
#include "games/vehicletown/driving/driving_vehicle.h"

#include "games/vehicletown/driving/drive_host.h"

#include <cmath>

namespace Quorbel::VehicleTown {
namespace {

/// The wheel's z angle, from 0 to 360.
float WheelAngle(const SceneObject& wheel) {
    // fmod keeps the sign of its input, so -30 stays -30 here and the next line turns it into 330.
    const float angle = std::fmod(wheel.LocalEuler().z, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

}

void NewCarMove::OnCreate() {
    boxCollider = Get<BoxCollider3D>();
}

void NewCarMove::OnStart() {
    // The first vehicle to start becomes the shared one; a later one leaves with applySpeed still
    // 0.
    if (*Instance)
        return;
    Instance = this;
    applySpeed = speed;
    if (boxCollider) {
        boxCollider->center = BOX_CENTER;
        boxCollider->size = BOX_SIZE;
    }
}

void NewCarMove::OnFrame() {
    if (!stepsItself || !DriveHost::Driving())
        return;
    // A finger on the wheel is also a screen touch, so reading it here would steer twice.
    if (!*NewHandle::handleTouch)
        TouchMove();
    DoMove();
}

void NewCarMove::TouchMove() {
    if (!canMove)
        return;
    if (Input::TouchCount() == 0) {
        isTouchMove = false;
        moveTouchX = 0;
        return;
    }
    isTouchMove = true;
    const Touch touch = Input::GetTouch(Input::TouchCount() - 1);
    // A touch in the lower half leaves moveTouchX as it was; lifting all fingers sets it back to
    // 0.
    if (touch.position.y < float(Screen::Height() / 2))
        return;
    const int center = Screen::Width() / 2;
    Log::Info("({}, {}) --- center : {}", touch.position.x, touch.position.y, center);
    if (touch.position.x < float(center)) {
        Log::Info("좌로 이동");
        moveTouchX = -TOUCH_STEER;
    } else {
        Log::Info("우로 이동");
        moveTouchX = TOUCH_STEER;
    }
}

void NewCarMove::DoMove() {
    const float delta = Time::Delta();
    // At cruising speed, a frame of 0.02 s moves it 0.3 ahead, and a steering touch adds 0.2
    // sideways.
    Vec3 at = Position() + Vec3{moveTouchX * delta, 0, applySpeed * delta};
    at.x = std::clamp(at.x, -EDGE, EDGE);
    SetPosition(at);
    const Ref<DriveHost> host = *DriveHost::Current;
    // The vehicle is still past endZPos on the following frames, so the host is asked first
    // whether the end has already begun.
    if (at.z > endZPos && host && !host->IsDoGameEnd())
        host->DoGameEnd();
}

void NewCarMove::Stop(bool refreshFlag) {
    moveTouchX = 0;
    if (!refreshFlag)
        isStoppedForGood = true;
    StartRoutine(corStop(refreshFlag));
}

// DoMove goes on running, so the vehicle rolls out while applySpeed falls by 60 a second: a
// quarter of a second from 15, about 0.42 from 25.
Routine NewCarMove::corStop(bool refreshFlag) {
    canMove = false;
    while (applySpeed > 0) {
        applySpeed -= stopSpeed * Time::Delta();
        co_await NextFrame();
    }
    // The last subtraction can go below zero, which would roll the vehicle backwards if it were
    // kept.
    applySpeed = 0;
    if (refreshFlag) {
        co_await Seconds(STAND_SECONDS);
        // A restart due after a character must not drive away from the destination.
        if (!isStoppedForGood)
            SpeedRefresh();
        co_return;
    }
    NewHandle::handleUpdate = false;
    co_await Seconds(FINAL_SECONDS);
    if (const Ref<DriveHost> host = *DriveHost::Current)
        host->GameEnd();
}

void NewCarMove::SpeedRefresh() {
    if (const Ref<DriveHost> host = *DriveHost::Current)
        host->PlayCompleteSound();
    canMove = true;
    applySpeed = speed;
}

void NewCarMove::HandleMove(Vec3 moveResult) {
    if (canMove)
        SetPosition(moveResult);
}

void NewCarMove::SetSpeed(bool state) {
    if (!canMove)
        return;
    // Both are written because SpeedRefresh restarts from speed: after a stop the vehicle resumes
    // at the pace the pedal last set.
    speed = applySpeed = state ? FAST : CRUISE;
}

void NewHandle::OnCreate() {
    handleUpdate = true;
    handleTouch = false;
}

void NewHandle::OnFrame() {
    if (!*handleUpdate) {
        OwnerObject().SetLocalRotation(Quat());
        return;
    }
    const auto car = *NewCarMove::Instance;
    if (!DriveHost::Driving() || !car)
        return;
    RefreshCross();
    const float x = car->Position().x + crossVector.z * Time::Delta() * handlingSpeed;
    // A step past the edge is dropped whole, not shortened, so the vehicle stays where it is.
    if (x > NewCarMove::EDGE || x < -NewCarMove::EDGE)
        return;
    car->HandleMove({x, car->Position().y, car->Position().z});
}

// For a wheel turned by an angle about z, crossVector.z is minus its sine. Tilted 30 degrees
// clockwise it is 0.5, which at a handlingSpeed of 15 moves the vehicle 7.5 units a second to the
// right.
void NewHandle::RefreshCross() {
    crossVector = Vec3::Cross(OwnerObject().Up(), Vec3::UP);
}

void NewHandle::TouchMovedEvent() {
    const Vec2 pointer = Pointers::Current().position;
    // Zero means that no earlier point is known, so the first event of a drag just records one.
    if (oldPos != Vec3::ZERO) {
        Log::Info("move");
        const float turn = CalcHandleFector();
        const float angle = WheelAngle(OwnerObject()) + turn;
        // Upright is 0, so the allowed tilt lies on both sides of the wrap: 330 passes as 30
        // degrees clockwise, while 40 plus a turn of 10 is refused. Refusing also keeps oldPos, so
        // the next turn is measured from the last accepted point.
        if (angle > LIMIT && angle < 360 - LIMIT)
            return;
        OwnerObject().SetLocalEuler(OwnerObject().LocalEuler() + Vec3{0, 0, turn});
    }
    oldPos = {pointer.x, pointer.y, 0};
}

float NewHandle::CalcHandleFector() const {
    const Vec2 pointer = Pointers::Current().position;
    const Vec2 delta = pointer - Vec2{oldPos.x, oldPos.y};
    if (delta.Length() <= 1e-5f)
        return 0;
    // With state 1, a y that grows by 10 pixels turns the wheel by +3 degrees, with state -1 by
    // -3, as the two sides of a wheel do; 10 pixels to the right give -3 on either side.
    return TURN_PER_PIXEL * (float(state) * delta.y - delta.x);
}

void NewHandle::HandleDown() {
    handleTouch = true;
    // A wheel still turning back from the last release would work against the new drag.
    handleCoroutine.Stop();
    handleCoroutine = nullptr;
    state = Pointers::Current().position.x < float(Screen::Width()) / 2 ? -1 : 1;
}

void NewHandle::HandleUp() {
    handleTouch = false;
    oldPos = Vec3::ZERO;
    handleCoroutine.Stop();
    handleCoroutine = StartRoutine(corHandleRefresh());
}

// Turns against the tilt until the sign of crossVector.z changes, about 0.23 s from the 45 degree
// limit. The last step may pass upright, so the rotation is then set exactly.
Routine NewHandle::corHandleRefresh() {
    RefreshCross();
    if (crossVector.z < 0) {
        while (crossVector.z < 0) {
            OwnerObject().SetLocalEuler(OwnerObject().LocalEuler() + Vec3{0, 0, -handleRotateSpeed * Time::Delta()});
            co_await NextFrame();
            RefreshCross();
        }
    } else {
        while (crossVector.z > 0) {
            OwnerObject().SetLocalEuler(OwnerObject().LocalEuler() + Vec3{0, 0, handleRotateSpeed * Time::Delta()});
            co_await NextFrame();
            RefreshCross();
        }
    }
    OwnerObject().SetLocalRotation(Quat());
    handleCoroutine = nullptr;
    crossVector = Vec3::ZERO;
}

void NewDriveSpeed::OnStart() {
    if (!accelerateClip && *DriveHost::Current)
        accelerateClip = DriveHost::Current->AccelerateClip();
}

// The pedal sits moveFector higher while fast; both branches shift it by the same amount, so it
// returns to its place.
void NewDriveSpeed::TouchEndedEvent() {
    if (curState) {
        curState = false;
        SetLocalPosition(LocalPosition() - Vec3{0, moveFector, 0});
    } else {
        if (const Ref<DriveHost> host = *DriveHost::Current)
            host->PlaySound(accelerateClip);
        curState = true;
        SetLocalPosition(LocalPosition() + Vec3{0, moveFector, 0});
    }
    if (const auto car = *NewCarMove::Instance)
        car->SetSpeed(curState);
}

}
