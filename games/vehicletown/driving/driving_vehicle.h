#pragma once

#include "framework/framework.h"

namespace Quorbel::VehicleTown {

/// The vehicle, on the main camera: it rolls ahead by itself once the drive has started, steered by the wheel or by a
/// touch on the left or right of the upper half of the screen, brakes at each character and stops at the destination.
class NewCarMove : public Component {
public:
    static inline PerRun<Ref<NewCarMove>> Instance;
    static constexpr float stopSpeed = 60;
    static constexpr float CRUISE = 15, FAST = 25, TOUCH_STEER = 10, EDGE = 4.5f;
    static constexpr float STAND_SECONDS = 1, FINAL_SECONDS = 1.5f;
    static constexpr Vec3 BOX_CENTER{0, -2.89f, 10.9f}, BOX_SIZE{10, 10, 10};

    float speed = CRUISE;
    float applySpeed = 0;
    bool canMove = true;
    float endZPos = 475;
    Ref<BoxCollider3D> boxCollider;
    float moveTouchX = 0;
    bool isTouchMove = false;
    /// The final stop has begun: no restart after a character undoes it.
    bool isStoppedForGood = false;
    /// Runs its own steps every frame; else the drive's loop runs them.
    bool stepsItself = true;
    CONTENT_FIELDS(NewCarMove, speed, endZPos)

    void TouchMove();
    void DoMove();
    /// Brakes; then drives on after a second, or with `refreshFlag` false stops for good and ends the drive.
    void Stop(bool refreshFlag);
    void SpeedRefresh();
    void HandleMove(Vec3 moveResult);
    void SetSpeed(bool state);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine corStop(bool refreshFlag);
};

/// The camera car's vehicle: the same vehicle, whose steps the drive's loop runs.
class DriveCamController : public NewCarMove {
public:
    DriveCamController() { stepsItself = false; }
    CONTENT_FIELDS(DriveCamController)
};

/// The steering wheel on the dashboard. Its press, drag and release are bound in content; tilted, it moves the
/// vehicle across the road, and let go it turns back upright.
class NewHandle : public QBBaseInteractive {
public:
    static constexpr float handleRotateSpeed = 200, carRotateSpeed = 100;
    static constexpr float TURN_PER_PIXEL = 0.3f, LIMIT = 45;

    Vec3 oldPos;
    int state = 1;
    Vec3 crossVector;
    float handlingSpeed = 15;
    RoutineHandle handleCoroutine;
    /// The wheel works; false locks it straight.
    static inline PerRun<bool> handleUpdate;
    /// The wheel is held.
    static inline PerRun<bool> handleTouch;
    CONTENT_FIELDS(NewHandle, handlingSpeed)
    CONTENT_METHODS(NewHandle, HandleDown, HandleUp, TouchMovedEvent)

    void TouchBegenEvent() override {}
    void TouchMovedEvent() override;
    void TouchEndedEvent() override {}
    void HandleDown();
    void HandleUp();
    float CalcHandleFector() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void RefreshCross();
    Routine corHandleRefresh();
};

/// The camera car's steering wheel: the same wheel, whose press, drag and release content binds.
class Handle : public NewHandle {
public:
    CONTENT_FIELDS(Handle)
};

/// The accelerator pedal: each touch that ends on it switches between fast and cruising.
class NewDriveSpeed : public QBBaseInteractive {
public:
    Vec3 oldPos;
    bool curState = false;
    float moveFector = 35;
    Ref<SoundClip> accelerateClip;
    CONTENT_FIELDS(NewDriveSpeed, moveFector, accelerateClip)
    CONTENT_METHODS(NewDriveSpeed, TouchEndedEvent)

    void TouchBegenEvent() override {}
    void TouchMovedEvent() override {}
    void TouchEndedEvent() override;

protected:
    void OnStart() override;
};

/// The camera car's pedal: the same pedal, whose touches content binds.
class DriveUISpeed : public NewDriveSpeed {
public:
    CONTENT_FIELDS(DriveUISpeed)
};

}
