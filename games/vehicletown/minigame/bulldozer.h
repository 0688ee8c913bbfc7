#pragma once

#include "games/vehicletown/minigame/motor_vale_game_bundle_manager.h"

namespace Quorbel::VehicleTown::MiniGames {

/// The bulldozer: each tap nudges it one unit on with a working shake; the sixteenth sends it running, pushing the soil
/// piles in its way off the ground with its blade, then it turns round, climbs a row up and drives a little back. The
/// third run ends the game.
class Bulldozer : public Component {
public:
    int clickCnt = 0; ///< Taps since the last run.
    int stepCnt = 0;  ///< Runs begun.
    bool touchBen = false;
    float dirX = 1; ///< +1 to the right, -1 after one turn.
    /// The blade, a trigger: the piles it meets ride on it as its children until the turn.
    Ref<SceneObject> bulldozerMover;
    Ref<SceneObject> dust; ///< Shown while it runs.
    float startX = 0;
    Ref<Animator> anim; ///< "Work" at a tap, "Run" for a run.
    Ref<TouchReciever> _touch;
    Ref<SoundClip> bgmClip, touchClip, duoungClip, constructionClip;
    static inline PerRun<Ref<Bulldozer>> Instance;
    bool gameEnd = false;
    Ref<SceneObject> particle; ///< Made where a pile is pushed.
    CONTENT_FIELDS(Bulldozer, bulldozerMover, dust, bgmClip, touchClip, duoungClip, constructionClip, particle)

    void TouchBegenEvent();
    void BullDozerMoveAnim();
    /// The turn at the end of a run: the pushed piles go, and it faces the other way a row higher.
    void StepClear();

    /// A run's distance, the way back after a turn and the climb of a turn, in world units.
    static constexpr float RUN = 13, BACK = 11, CLIMB = 3.5f;
    /// Taps before a run.
    static constexpr int TAPS = 16;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine CorIntro();
    Routine CorEngine();
    Routine CorRun();
    void MoveX(float x);
};

/// A soil pile, with its flag (child 1) and its dust (child 2).
class Soil : public Component {
public:
    Ref<Animator> anim; ///< "Tap" when pushed.
    Ref<SceneObject> flag;
    Ref<SceneObject> particle;
    /// The number said at the next push: the piles are counted through all three runs.
    static inline PerRun<int> cnt{1};
    Ref<SoundClip> numberClip;
    CONTENT_FIELDS(Soil)

    /// Pushed by the blade: its flag flies off and its number is said.
    void DoAnim();

protected:
    void OnCreate() override;
};

/// The blade's trigger: a pile that it meets is pushed and rides on it.
class BulldozerMover : public Component {
public:
    CONTENT_FIELDS(BulldozerMover)

    void OnOverlapBegin(Ref<Collider2D> other) override;
};

/// Keeps the main camera on its object, easing after it, within the lowest and highest place that the camera's middle
/// may take.
class CameraFollowTarget : public Component {
public:
    Vec2 offset;
    Vec2 lowest{-1000, -1000}, highest{1000, 1000};
    float ease = 3; ///< A share of the distance that the camera closes each second.
    CONTENT_FIELDS(CameraFollowTarget, offset, lowest, highest, ease)

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    Vec3 Goal(const Ref<Camera>& camera) const;
};

}
