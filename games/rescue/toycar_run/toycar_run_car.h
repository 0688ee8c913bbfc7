#pragma once

#include "framework/framework.h"

namespace Quorbel::ToyCarRun {

/// The child's car: it drives forward by itself, changes lane and jumps when the swipes say so, takes hits and
/// coins, and steers to the middle lane once past the finish line. It needs a character controller and an animator
/// on its object, which is tagged "Player".
class ToyCarRunGamePlayerController : public Component, public ControllerHitHandler {
public:
    static constexpr float GROUND_CHECK_RADIUS = 0.17f;
    static constexpr float LANE_STEP_SPEED = 30;
    static constexpr float SPEED_GAIN = 9;
    static constexpr float TIME_SCALE_GAIN = 0.005f;
    static constexpr float TIME_SCALE_TOP = 2;
    /// Above this speed the car has recovered from a hit.
    static constexpr float RECOVERED_SPEED = 4;
    static constexpr float COIN_GROWTH = 0.15f;
    static constexpr float COIN_DELAY = 0.33f;

    Vec3 move;
    float forwardSpeed = 0;
    float maxSpeed = 0;
    int desiredLane = 1; ///< 0 left, 1 middle, 2 right.
    float laneDistance = 2.5f;
    bool isGrounded = false;
    int groundLayer = 0; ///< A layer mask.
    Ref<SceneObject> groundCheck;
    float gravity = -12;
    float jumpHeight = 2;
    Vec3 velocity;
    bool isSliding = false;
    bool toggle = false;
    bool fixMiddleLine = false;
    bool endingMove = false;
    List<Ref<SceneObject>> coinEffects;
    CONTENT_FIELDS(ToyCarRunGamePlayerController, forwardSpeed, maxSpeed, desiredLane, laneDistance, groundLayer,
                   groundCheck, gravity, jumpHeight, coinEffects)

    Ref<CharacterController> controller;
    Ref<Animator> animator;

    void Jump();
    Routine LandingCheck();
    void HitProcess(const std::string& animName);
    Routine CoinCor();

    void OnControllerHit(const ControllerHit& hit) override;
    void OnOverlapBegin3D(Ref<Collider3D> other) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

private:
    /// Whether the car may act now: the game is there, has started and is not over.
    bool Driving() const;
    void ChooseLane();
    void StepToLane();
};

/// Reads the swipes on its touch zone, and the keys W, A, S and D, into the flags that the car reads.
class ToyCarRunSwipeManager : public Component {
public:
    static constexpr float SWIPE_DISTANCE = 50;

    static inline PerRun<bool> swipeLeft, swipeRight, swipeUp, swipeDown, tap;

    bool isDraging = false;
    Vec2 startTouch;
    Vec2 swipeDelta;
    /// Turns screen points into the units a swipe is measured in.
    Ref<Camera> subcam;
    Ref<TouchReciever> touchZone;
    CONTENT_FIELDS(ToyCarRunSwipeManager, subcam, touchZone)

    /// Once, from the game's set-up.
    void SwipeManagerSetting();
    Routine SwipeUpdate();
    void SwipeDis();
    void Reset();

private:
    /// The pointer in swipe units, mirrored as the swipes are read.
    Vec2 Pointer(Vec2 screen) const;
    /// Whether touches are listened to now.
    bool Listening() const;
};

/// Follows the car along the road: it keeps its own height and side, and stays `offset.z` behind.
class ToyCarRunGameCameraController : public Component {
public:
    static constexpr double WIDEST_PAD = 1.7777777777777777;
    static constexpr float PHONE_HEIGHT = 4.41f;
    static constexpr float PHONE_TILT = 4.9f;
    static constexpr float PHONE_OFFSET = -27;

    Ref<SceneObject> target;
    Vec3 offset;
    CONTENT_FIELDS(ToyCarRunGameCameraController, offset)

    /// Whether a screen of that size takes the phone placement; the others keep the scene's.
    static bool IsPhone(int width, int height);

protected:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Honks when an obstacle comes into its trigger.
class ToyCarRunGameWarning : public Component {
public:
    CONTENT_FIELDS(ToyCarRunGameWarning)

    void OnOverlapBegin3D(Ref<Collider3D> other) override;
};

}
