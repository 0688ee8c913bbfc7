#pragma once

#include "games/vehicletown/minigame/motor_vale_game_bundle_manager.h"

namespace Quorbel::VehicleTown::MiniGames {

/// The number path: one of three roads, chosen at random, each its first three children.
class CarGameManager : public Component {
public:
    Ref<SoundClip> bgmClip, wrongClip, rightClip, pongClip, gvtClip, racingClip, vroomClip, boxClip;
    CONTENT_FIELDS(CarGameManager, bgmClip, wrongClip, rightClip, pongClip, gvtClip, racingClip, vroomClip, boxClip)

    static constexpr int LAYOUTS = 3;

protected:
    void OnCreate() override;
};

/// The car of the number path, which drives from box to box as the child taps them in their order, and by itself to
/// the finish after the fifth.
class Car : public Component {
public:
    static inline PerRun<Ref<Car>> Instance;
    Ref<Animator> anim;               ///< "Drive5" for the last leg.
    int curMoveIdx = 0;               ///< The box whose turn it is; 6 once the finish is reached.
    List<Ref<Animator>> boxAnimators; ///< In the order of the path; "Idle" marks the box whose turn it is.
    Ref<SoundClip> bgmClip, numberClip;
    Ref<SoundClip> wrongClip, rightClip, boxClip, pongClip, gvtClip, racingClip, vroomClip;
    CONTENT_FIELDS(Car, boxAnimators)

    /// On to the next box: its number is said, and after the fifth the car drives to the finish.
    void MoveIdxIncrease();
    void DoNumberSound();

    /// The index of the last leg, which no box stands at, and of the finish.
    static constexpr int LAST_LEG = 5, FINISHED = 6;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine CorStart();
    Routine CorMoveIdxIncrease();
};

/// A numbered box on the road. Tapped in its turn it sends the car to itself; out of turn it shakes. One whose name
/// holds "gvt" is a special box with a sound of its own.
class CarGameBox : public Component {
public:
    static inline PerRun<Ref<SceneObject>> tolloCarDrive; ///< "tollo_car_drive", the car.
    Ref<Animator> _animator;                              ///< The car's: "Drive" and the box's index.
    Ref<Animator> anim;                                   ///< "Move" when the car knocks it over.
    Ref<TouchReciever> _touch;
    int boxIdx = 0;
    /// While a box answers a tap, every box waits.
    static inline PerRun<bool> touchBen;
    static inline PerRun<Ref<SceneObject>> fxStar; ///< "fx_star", with its animator.
    RoutineHandle wrongAnimCoroutine;
    float x = 0; ///< Phase of the shake.
    CONTENT_FIELDS(CarGameBox, boxIdx)

    void TouchBegenEvent();
    bool IsSpecial() const;
    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnStart() override;

private:
    Routine CorDrive();
    Routine CorShake();
};

/// The car as a toy: every tap honks. It stays on its road while it is held: a car dragged off it would knock boxes
/// over out of their turn, and the path could no longer be finished.
class PongCarGame : public QBBaseInteractive {
public:
    CONTENT_FIELDS(PongCarGame)

    void TouchBegenEvent() override;
    void TouchMovedEvent() override {}
};

}
