#pragma once

#include "games/body/shared/my_body_base_framework.h"

namespace Quorbel::MyBody {

/// The heart run: each tap on the runner adds energy, which makes the character run faster, its face change and its
/// heart beat quicker; without taps the energy drains until it walks again. The scenery streams past all the while and
/// the distance grows even untouched; when it has reached `fMaxRunDistance` at the end of a stretch, the character
/// slows to a stop at the goal and the game raises its adapter's end flag.
///
/// The side items move along a path given by the left trees' first poses (local to their holders); the right side
/// mirrors the left in x. Each floor stripe moves from its first pose to that of its target, and the two holders of
/// the floor share one frame.
class HearRun : public MyBodyBaseFramework {
public:
    static constexpr float fMaxRunDistance = 20;
    static constexpr float fMaxSpeed = 0.15f;
    static constexpr float fAniSpeedFactor = 0.01f;
    static constexpr float fTreeMapTime = 0.05f;
    static constexpr float fTransScaleTime = 0.005f;
    static constexpr float fIdleTime = 0.1f;
    /// Seconds that the run takes untouched; nothing reads it.
    static constexpr float fFinishTime = 200;
    /// Distance a second untouched; nothing reads it.
    static constexpr float fMoveDistance = 0.1f;

    static constexpr float TAP_ENERGY = 0.0075f;
    static constexpr float IDLE_DRAIN = 0.0015f;
    static constexpr float IDLE_WINDOW = 0.5f;
    /// The faces' ladder: walking up to the first, then faces 0 to 3 up to each next.
    static constexpr float FACE_LIMITS[] = {0.003f, 0.045f, 0.09f, 0.12f, fMaxSpeed};
    static constexpr float BASE_PACE = 0.015f;
    static constexpr float BASE_DISTANCE = 0.005f;
    static constexpr float FINISH_DRAIN = 0.03f;
    static constexpr float FINISH_DRAIN_SECONDS = 0.5f;
    static constexpr float FINISH_SECONDS = 3;
    static constexpr float TAP_BOUNCE = 1.1f;

    Ref<SceneObject> treeLGroupTransform, treeRGroupTransform;
    Ref<SceneObject> grassLGroupTransform, grassRGroupTransform;
    Ref<SceneObject> floorGroupTransform, floorTargetGroupTransform;
    Ref<Animator> heartAni, walkerAni, runnerAni;
    Ref<SceneObject> goalObj, guidePointer, conflictParticle;

    List<Ref<SceneObject>> lstTreeL, lstTreeR, lstGrassL, lstGrassR;
    List<Vec3> lstTreeTargetPos, lstTreeTargetScale;
    List<Vec3> lstGrassTargetPos, lstGrassTargetScale;
    List<Ref<SceneObject>> lstFloor, lstFloorTarget;
    List<Vec3> lstFloorFirstPos, lstFloorFirstScale;
    List<Ref<SceneObject>> lstFaceObj; ///< Faces 0 to 3, in the order of the ladder.

    SceneState sceneState = SceneState::Ready;
    float fTouchFactor = 0; ///< The tap energy.
    float fCurrentDistance = 0;
    bool isEnd = false; ///< The finish has begun.
    bool isTap = false; ///< A tap came in this idle window.
    bool isAni = false; ///< A bounce or the finish runs: taps are ignored.
    RoutineHandle cor;  ///< The scenery.
    Ref<SceneObject> dragObj;
    List<Ref<SoundClip>> sfxClipList, locSoundDataList;
    CONTENT_FIELDS(HearRun, treeLGroupTransform, treeRGroupTransform, grassLGroupTransform, grassRGroupTransform,
                   floorGroupTransform, floorTargetGroupTransform, heartAni, walkerAni, runnerAni, goalObj,
                   guidePointer, conflictParticle)

    void Initialize();
    Routine AniCorFrist();
    Routine MapCorTree();
    Routine IdleCor();
    Routine AniCorTransScale(Ref<SceneObject> obj, float scaleFactor);
    Routine AniCorFinish();

    void TouchBeganEvent() override;

protected:
    void OnCreate() override;

private:
    void ShowFace(int shown, int hidden);
    /// Shows the runner in place of the walker; nothing when it runs already.
    void StartRunning();
    /// Shows the walker in place of the runner; nothing when it walks already.
    void WalkAgain();
    void SlowDown();
    void PlaySfx(int index) const;
};

}
