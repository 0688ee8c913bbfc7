#pragma once

#include "framework/framework.h"

namespace Quorbel::Gingerbread {

/// Moves the gingerbread man, one motion at a time.
class GingerbreadManController {
public:
    static constexpr const char* STUMBLE = "idle";

    Ref<Skeleton> skeletonAnim;
    std::string runAnimName = "run";
    std::string jumpAnimName = "jump2";
    std::string glissadeAnimName = "hua-xunhuan";
    std::string injuredAnimName = "hit";
    Vec3 winPos;
    Ref<SceneObject> m_player;
    std::string curSkeletonAnimName;
    bool isEnd = false; ///< Once set, no motion is taken.
    RoutineHandle SkeletonAnimCor;
    bool isJumpEnd = false;
    float jumpHeight = 1.5f;
    float jumpTime = 0.33f;
    float fallTime = 0.33f;
    Vec3 jumpVector, fallVector;
    bool isJump = false;

    explicit GingerbreadManController(Ref<SceneObject> player);
    /// Call it before the man is destroyed: the routines' host outlives the scene.
    void StopRoutines() const;

    /// STUMBLE interrupts any motion; the others are refused while one is starting or he is in the air.
    void OnTouchInput(const std::string& motion);
    bool IsPlayingAnimation(const std::string& name) const { return curSkeletonAnimName == name; }
    void GingerbreadManIntro();
    /// The last leap and the run into the distance, after which "ShowEnding" is sent.
    void EndPos();
    Routine CorOnEnding(float playTime);

private:
    void Begin(Routine motion);
    void RunOn();
    Routine CorStumble();
    Routine CorJump();
    Routine CorRun();
    Routine CorSlide();
    Routine CorEscape();

    RoutineHandle m_escape;
};

}
