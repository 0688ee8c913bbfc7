#pragma once

#include "games/rescue/work_vehicles/game_etc.h"

namespace Quorbel::Dev {

class ExcavatorSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_etc";
    static constexpr const char* SFX_INTRO = "intro";
    static constexpr const char* SFX_TOUCH = "touch";
    static constexpr const char* SFX_SUB = "sub_";
};

class EtcFireTruchSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "01.fire_bgm";
    static constexpr const char* SFX_INTRO1 = "01.fire";
    static constexpr const char* SFX_INTRO = "02.fire";
    static constexpr const char* SFX_SIREN = "03.siren";
    static constexpr const char* SFX_WATER = "04.waterhose";
    static constexpr const char* SFX_MISSION_SUCC = "08.mission_succeed";
    static constexpr const char* SFX_MISSION_COMPLETE = "09.missioncomplete";
};

class EtcSchoolBusSondNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_etc";
    static constexpr const char* SFX_OUTRO = "letsgo";
    static constexpr const char* SFX_LAUGH_BASE = "laugh";
};

/// The excavator that digs through four mounds to find the friends hidden in them, one mound after another.
class Excavator : public BaseObjTouchAction {
public:
    static constexpr int MOUNDS = 4;
    static constexpr int MOLE = 3;
    static constexpr int TWO_FRIENDS = 1;
    static constexpr float CAMERA_LOW = -8.34f;

    float dirX = -1;
    Ref<SceneObject> excavatorArm;
    Ref<SceneObject> fxSoils;
    List<Ref<SceneObject>> soils;
    Ref<SceneObject> SubCharacters;
    Ref<Animator> touchParticle;
    CONTENT_FIELDS(Excavator, dirX, excavatorArm, fxSoils, soils, SubCharacters, touchParticle)

    int clickCnt = 0;
    int curSoilIdx = 0;
    float startX = 6.23f;
    Ref<SceneObject> cam;
    Ref<Animator> m_animator;
    Ref<Animator> m_armAnimator;
    std::string curAnimName;
    RoutineHandle m_digRoutine;
    bool m_isDigging = false;
    Vec3 moleOldPos;

    void ActionTouchBegin(Touch touch) override;
    Routine CorIntro() override;
    Routine CorOutro() override;
    Routine CorCameraMove();
    Routine CorSoilMove();

protected:
    void OnCreate() override;
};

/// The fire truck: each tap sprays the big fire a little smaller, until it goes out.
class FireTruckAction : public BaseObjTouchAction {
public:
    static constexpr float FIRE_SHRINK = 0.95f;
    static constexpr float FIRE_OUT = 0.35f;

    Ref<SceneObject> m_popAnimObj;
    Ref<SceneObject> m_fireObj;
    Ref<SceneObject> m_fires;
    Ref<Animator> m_waterParticle;
    CONTENT_FIELDS(FireTruckAction, m_popAnimObj, m_fireObj, m_fires, m_waterParticle)

    Vec3 m_oldPos;
    Ref<Animator> m_animator;

    void ActionTruck();
    void ActionTouchBegin(Touch touch) override;
    Routine CorIntro() override;
    Routine CorOutro() override;

protected:
    void OnCreate() override;
    void OnStart() override {}
};

/// A small fire that goes out at one tap, spraying from the truck.
class SmallFireAction : public BaseObjTouchAction {
public:
    Ref<Animator> m_waterParticle;
    CONTENT_FIELDS(SmallFireAction, m_waterParticle)

    Ref<FireTruckAction> m_fireTruckAction;

    void ActionTouchBegin(Touch touch) override;

protected:
    void OnStart() override;
};

/// The school bus's scene: the number signs, the three stages of the picture that grow as children are counted, and
/// the children counted so far.
class EtcSchoolBus : public Component {
public:
    static inline PerRun<Ref<EtcSchoolBus>> Instance;

    Ref<SceneObject> go_numbers;
    Ref<SceneObject> Depth2, Depth3, Depth4;
    CONTENT_FIELDS(EtcSchoolBus, go_numbers, Depth2, Depth3, Depth4)

    List<Ref<SceneObject>> numbers;
    List<Ref<class SchoolBusTouchAction>> choiceObjs;

    void SetEndGame();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// A child by the school bus, counted by the tap that reaches it.
class SchoolBusTouchAction : public BaseObjTouchAction {
public:
    static constexpr float DELAY_OUTRO = 0.8f;
    static constexpr int CHILDREN = 10;
    static inline PerRun<int> s_idx;

    Vec3 numberPos;
    CONTENT_FIELDS(SchoolBusTouchAction, numberPos)

    int m_nIndex = 0;
    Ref<Animator> m_animator;
    Ref<SceneObject> m_selectNum;

    void ActionTouchBegin(Touch touch) override;
    Routine CorIntro() override;
    Routine CorOutro() override;

protected:
    void OnCreate() override;
    void OnStart() override {}
};

}
