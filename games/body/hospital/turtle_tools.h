#pragma once

#include "games/body/hospital/hospital_drag.h"
#include "games/body/hospital/tool_glow_guide.h"
#include "games/body/hospital/turtle_game_manager.h"

namespace Quorbel::Hospital {

/// What the doctor's tools share: their idle hint follows what the child does with them, and a tool put away stays
/// locked. `fingerGuideObj` is a first-time hint, gone at the first touch.
class HospitalTool : public Drag {
public:
    Ref<SceneObject> fingerGuideObj;
    Ref<ToolGlowGuide> glowGuide;
    CONTENT_FIELDS(HospitalTool, fingerGuideObj, glowGuide)

    void OnPointerDragged(const PointerEvent& event) override;
    void TouchBegin() override;
    void TouchEnd() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Locks the tool and stops its hint, as it is put away.
    void PutAway();
};

/// What the germs of both doctor games share: each meeting with the water or the swab takes a hit, up to
/// `totalDesCount`, and plays the germ's own answer to it.
class HospitalGerm : public Component {
public:
    Ref<Animator> animator;
    float totalDesCount = 1;
    CONTENT_FIELDS(HospitalGerm, animator, totalDesCount)

    float curDesCount = 0;
    RoutineHandle sprayCor;

    void PlaySprayAnimation();
    virtual Routine PlaySprayAnim() = 0;

protected:
    void OnDisable() override { sprayCor = nullptr; }
};

/// On the water's trigger, or a swab's tip: a germ's hit area that it meets takes a hit.
class HospitalSprayWater : public Component {
public:
    static constexpr const char* GERM_AREA = "ani_germ_pos";
    CONTENT_FIELDS(HospitalSprayWater)

    void OnOverlapBegin(Ref<Collider2D> other) override;
};

/// Step 1: the tweezers. Their tip is a child whose name holds "tweezersCenterNode".
class TurtleTweezersCtrl : public HospitalTool {
public:
    CONTENT_FIELDS(TurtleTweezersCtrl)
};

/// The straw's trigger: the tweezers' tip held on it for more than 0.25 s, with nothing coming or going, pulls it out.
class TurtleStrawTrigger : public Component {
public:
    static constexpr float HOLD_SECONDS = 0.25f;
    static constexpr const char* TIP = "tweezersCenterNode";

    Ref<TurtleTweezersCtrl> tweezersCtrl;
    Ref<SceneObject> trayObj;
    CONTENT_FIELDS(TurtleStrawTrigger, tweezersCtrl, trayObj)

    float stayTime = 0;

    void OnOverlapBegin(Ref<Collider2D>) override { stayTime = 0; }
    void OnOverlapEnd(Ref<Collider2D>) override { stayTime = 0; }
    void OnOverlapStay(Ref<Collider2D> other) override;
};

/// Step 2: the spray bottle. Holding it sprays; its clips show the water through `TurtleSprayAnimationEvent`.
class TurtleSprayCtrl : public HospitalTool {
public:
    static constexpr const char* ANI_ON = "ani_spray_on";
    static constexpr const char* ANI_IDLE = "ani_spray_idle";
    static constexpr const char* ANI_DISAPPEAR = "ani_spray_disappear";

    Ref<Animator> animator;
    CONTENT_FIELDS(TurtleSprayCtrl, animator)

    void TouchBegin() override;
    void TouchEnd() override;
    void Hide();
    Routine HideCoroutine();
};

/// On the spray's animated object: its clips' events show and hide the water.
class TurtleSprayAnimationEvent : public Component {
public:
    Ref<SceneObject> waterObj;
    CONTENT_FIELDS(TurtleSprayAnimationEvent, waterObj)
    CONTENT_METHODS(TurtleSprayAnimationEvent, Show, Hide)

    void Show();
    void Hide();
};

/// On the water's trigger: a germ's hit area that it meets takes a hit.
class TurtleSprayWaterCtrl : public HospitalSprayWater {
public:
    CONTENT_FIELDS(TurtleSprayWaterCtrl)
};

/// A germ in the turtle's nose. It jumps when the game says, and dies after `totalDesCount` hits, hiding its parent.
class TurtleGerm : public HospitalGerm {
public:
    CONTENT_FIELDS(TurtleGerm)

    RoutineHandle jumpCor;

    /// False while it is hit or jumping.
    bool PlayJump();
    bool IsSpraying() const { return sprayCor.IsRunning() || jumpCor.IsRunning(); }
    Routine PlayJumpCoroutine();
    Routine PlaySprayAnim() override;

protected:
    void OnDisable() override;
};

/// Step 3: the swab. Its tip, a child whose name holds "pillTrigger", shows only while it is held, and it leans by its
/// height on the screen.
class TurtleSwabCtrl : public HospitalTool {
public:
    Ref<Animator> animator; ///< Its own idle motion, off while it is held.
    Ref<SceneObject> pillTrigger;
    bool updateRotationByScreenPosition = true;
    Vec3 inScreenUp{0, 0, -50};
    Vec3 inScreenDown{0, 0, 30};
    CONTENT_FIELDS(TurtleSwabCtrl, animator, pillTrigger, updateRotationByScreenPosition, inScreenUp, inScreenDown)

    void TouchBegin() override;
    void TouchEnd() override;
    void UpdateRotationByScreenPosition();
    void Hide();
    Routine HideCoroutine();

protected:
    void OnEnable() override;
    void OnFrame() override;
};

/// A sore spot: while the swab's tip rests on it, its ointment clip plays from one pause time to the next, a stage at a
/// time. The last stage tells the turtle game, a second after it ends.
class TurtlePain : public Component {
public:
    static constexpr const char* SWAB_TIP = "pillTrigger";

    Ref<Animator> animator;
    std::string playStateName;
    float clipLength = 0;
    List<float> pauseTimeList;
    Ref<SceneObject> fx_effect;
    CONTENT_FIELDS(TurtlePain, animator, playStateName, clipLength, pauseTimeList, fx_effect)

    int currentStep = 0;
    RoutineHandle applyMedicine;

    void OnOverlapStay(Ref<Collider2D> other) override;
    Routine PlaySprayAnim();
    /// Shows the clip frozen at that time, in seconds.
    void SampleAnimation(float time);
};

}
