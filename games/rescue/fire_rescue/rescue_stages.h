#pragma once

#include "games/rescue/fire_rescue/fire_rescue_stories.h"
#include "games/rescue/fire_rescue/rescue_detectors.h"

namespace Quorbel::Rescue {

/// The touch handling that every stage of the stories shares: the first touch picks a thing, drags it within the
/// middle of the screen, and lets it go home in ten short steps.
class RescueDragStage : public Component {
public:
    static constexpr float fToggleAniTime = 0.01f;
    /// The drag stays within this share of the screen, on each side.
    static constexpr float CLAMP_LOW = 0.1f, CLAMP_HIGH = 0.9f;

    Ref<SceneObject> dragObj;
    Ref<SceneObject> turnBackTrans; ///< Holds the home pose.
    Vec2 vMinScreenSize, vMaxScreenSize;
    CONTENT_FIELDS(RescueDragStage)

    /// Back to the home pose in ten steps, rotation and scale with the object dragged when it began, position with
    /// whatever is dragged at each step.
    Routine AniCorToggle(Vec3 position, Quat rotation, Vec3 scale);
    /// The same on one object; after a taken drop it first waits half a second.
    Routine AniCorToggle(Ref<SceneObject> target, Vec3 position, Quat rotation, Vec3 scale, bool afterDrop);

protected:
    /// Reads the first touch and hands its phase on.
    void PollTouch();
    virtual void TouchBeganEvent(Vec2 screen) = 0;
    virtual void TouchMovedEvent(Vec2 screen) = 0;
    virtual void TouchEndedEvent() = 0;
    virtual void TouchStayEvent() {}
    virtual void TouchCanceledEvent() {}

    void SetDragClamp();
    Ref<SceneObject> MakeTurnBack(const std::string& name, const Ref<SceneObject>& pose);
    static void KeepPose(const Ref<SceneObject>& into, const Ref<SceneObject>& from);
    static Vec3 WorldPoint(Vec2 screen);
    /// Sets the object's x and y under the clamped point; its z stays.
    void EventDragMove(const Ref<SceneObject>& object, Vec2 screen) const;
    Routine ReturnHome(Ref<SceneObject> target, bool afterDrop);
};

/// The dress-up, loading and item stages: things picked where they lie, carried by a follower that meets the targets.
class RescueItemStage : public RescueDragStage {
public:
    Ref<SceneObject> playerObj;
    CONTENT_FIELDS(RescueItemStage)

protected:
    virtual bool Accepts(const Ref<SceneObject>& touched) const = 0;
    virtual void SetSticky(const std::string& name) = 0;
    virtual void OnFinishTouched() = 0;
    void FindPlayer();

    void TouchBeganEvent(Vec2 screen) override;
    void TouchMovedEvent(Vec2 screen) override;
    void TouchEndedEvent() override;
    Ref<SceneObject> OnClickObj2DByObjectNames(Vec2 screen, const List<std::string>& names) const;
    Ref<SceneObject> OnClickObj2DByTag(Vec2 screen, const std::string& tag) const;
};

/// The running story's frame, for the clips and the completion flags.
FireRescueFrame* RunningFrame();

/// What Tollo wears, for the whole run.
class TolloDressStatus {
public:
    static inline PerRun<bool> isCloth, isGloves, isPants, isShoes, isHat;

    static bool IsCloth() { return *isCloth; }
    static bool IsGloves() { return *isGloves; }
    static bool IsPants() { return *isPants; }
    static bool IsShoes() { return *isShoes; }
    static bool IsHat() { return *isHat; }
    static bool AllOn() { return IsCloth() && IsGloves() && IsPants() && IsShoes() && IsHat(); }
};

/// Dress Tollo in five garments, in any order.
class WearingGameManager : public RescueItemStage {
public:
    List<Ref<SpriteRenderer>> tolloDressItems;  ///< 18 parts of the outfit on Tollo; 16 and 17 are his own shirt.
    List<Ref<SpriteRenderer>> motionDressItems; ///< 10 more, some shown for certain garments together.
    Ref<SceneObject> arrowObj;
    List<std::string> stickyObjNames = {"img_gloves", "img_hat", "img_pants", "img_shirth", "img_shoes"};
    Ref<CollisionDetect> collisionDetect;
    Ref<Dev::GameFireTruck> m_FireTruckGameManager;
    Ref<GameHelicopter> m_FireHeliGameManager;
    CONTENT_FIELDS(WearingGameManager, tolloDressItems, motionDressItems, arrowObj)

    void DetectTrigger(int index);
    void AfterAnimeTrigger();
    void CheckEndGame();
    Routine CorSetEnd02Game();

protected:
    void OnCreate() override;
    void OnFrame() override { PollTouch(); }
    bool Accepts(const Ref<SceneObject>& touched) const override;
    void SetSticky(const std::string& name) override { collisionDetect->SetCurrentSticky(name); }
    void OnFinishTouched() override;
    void TouchStayEvent() override;

private:
    void PlayClip(const char* truck, const char* helicopter) const;
    void ShowDress(std::initializer_list<int> items) const;
    void ShowMotion(std::initializer_list<int> items) const;
};

/// Load four rescue items onto the fire truck.
class FTLIGameManager : public RescueItemStage {
public:
    Ref<Animator> animator;
    List<Ref<SceneObject>> rescueItems;
    List<Ref<SceneObject>> guideRescueItems;
    Ref<SceneObject> finishArrowObj;
    bool isFireExtinguisher = false, isHose = false, isLadder = false, isShovel = false;
    Ref<Dev::GameFireTruck> m_gameManager;
    List<std::string> stickyObjNames = {"img_fire_extinguisher", "img_hose", "img_ladder", "img_shovel"};
    Ref<CollisionDetect> collisionDetect;
    CONTENT_FIELDS(FTLIGameManager, rescueItems, guideRescueItems, finishArrowObj)

    void DetectTrigger(int index);
    void CheckEndGame();
    Routine PlayItemLoadAnimation();
    Routine FinishGameAnimation();

protected:
    void OnEnable() override;
    void OnStart() override { animator = Get<Animator>(); }
    void OnFrame() override { PollTouch(); }
    bool Accepts(const Ref<SceneObject>& touched) const override;
    void SetSticky(const std::string& name) override { collisionDetect->SetCurrentSticky(name); }
    void OnFinishTouched() override;

private:
    void PlayClip(const char* name) const;
};

/// Put the four missing parts on the helicopter.
class HelicopterItemGameManager : public RescueItemStage {
public:
    List<Ref<SpriteRenderer>> blankItems, originalItems, lightItems;
    Ref<SpriteRenderer> propellerSpeedLine;
    Ref<Animator> animator;
    Ref<SceneObject> finishArrowObj;
    bool isGlasses = false, isHat = false, isPropeller = false, isPropellerSmall = false;
    Ref<GameHelicopter> m_gameManager;
    Ref<HeliCollisionDetect> collisionDetect;
    CONTENT_FIELDS(HelicopterItemGameManager, blankItems, originalItems, lightItems, propellerSpeedLine, animator,
                   finishArrowObj)

    void DetectTrigger(int index);
    void CheckEndGame();
    Routine ChangeTargetItemStatus(int index);
    Routine PlayEndingAnimation();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { PollTouch(); }
    bool Accepts(const Ref<SceneObject>& touched) const override;
    void SetSticky(const std::string& name) override { collisionDetect->SetCurrentSticky(name); }
    void OnFinishTouched() override;

private:
    void PlayClip(const char* name) const;
    bool& Placed(int index);
};

/// What both rescue stages share: the ladder or tube, whose home pose is kept from the start, and the hint hand.
class RescueCarryStage : public RescueDragStage {
public:
    Ref<SceneObject> tutorialTurnBackTrans;
    bool isDetect = false;
    bool isFirstClick = false;
    Ref<CollisionDetectRescue> collisionDetect;
    CONTENT_FIELDS(RescueCarryStage, collisionDetect)

protected:
    /// The carried thing's name, and whether it may be dragged now.
    virtual const char* CarriedName() const = 0;
    virtual bool TouchesCount() const { return true; }
    virtual bool DragsWhileDetecting() const = 0;
    /// The fire-truck stage takes the foremost thing under the finger, the helicopter's any there.
    virtual bool PicksAnyHit() const = 0;
    Ref<SceneObject> OnClickObj2DByObjName(Vec2 screen, const std::string& name, bool anyHit) const;
    /// Whether a finger holds the ladder or tube now: only then does reaching a friend rescue.
    bool IsCarried() const { return dragObj && m_held; }

    void TouchBeganEvent(Vec2 screen) override;
    void TouchMovedEvent(Vec2 screen) override;
    void TouchEndedEvent() override;
    void TouchCanceledEvent() override { m_held = false; }
    void OnFrame() override {
        if (TouchesCount())
            PollTouch();
    }
    /// Slides the hint hand to a place and back.
    Routine HintOnce(Ref<SceneObject> hand, Ref<SceneObject> place);
    /// Moves `who` towards a place in `steps` frame steps of `step`, from `start`.
    static Routine CarryTo(Ref<SceneObject> who, Ref<SceneObject> place, float start, float step);

private:
    bool m_held = false;
};

/// Ladder three friends down from the burning house.
class RescueGameManager : public RescueCarryStage {
public:
    static constexpr float commonXAxis = 7.045f;
    static constexpr float ratioDeltaConstVal = -0.275f;
    static constexpr float FRIEND_0_RAISE = 0.391f;
    static constexpr float FIRE_DROP = 0.748f;

    Ref<Animator> firetruckAnimator;
    List<Ref<SceneObject>> windowPosition;
    List<Ref<SceneObject>> smallFireSceneObject;
    List<Ref<SceneObject>> needHelpSceneObject;
    List<Ref<SceneObject>> uiCircleCharacterObject;
    Ref<SceneObject> rescueButtonObj;
    Ref<SceneObject> tutorialGameObj;
    Ref<SceneObject> savePointObj;
    List<Ref<SceneObject>> endingTargetObj;
    Ref<ParticleEmitter> sunshineParticleSystem;
    List<int> smallfirePositions = {0, 0};
    int helpCharIndex = 0;
    bool isGameStart = false;
    Ref<Dev::GameFireTruck> m_gameManager;
    Ref<SceneObject> rescueUITransform;
    float defaultYAxis = 7.3f;
    float defaultRatio = 1.33f;
    CONTENT_FIELDS(RescueGameManager, firetruckAnimator, windowPosition, smallFireSceneObject, needHelpSceneObject,
                   uiCircleCharacterObject, rescueButtonObj, tutorialGameObj, savePointObj, endingTargetObj,
                   sunshineParticleSystem, rescueUITransform, defaultYAxis, defaultRatio)

    bool DetectTrigger(int index);
    void PrepareGameSettings();
    Routine PlayAnimaAfterCurrentAnimaEND(std::string afterPlayAni);
    Routine TutorialAnimation();
    Routine DoRescueCharacter();
    /// The panel's local y for a screen of that shape; the defaults follow the shape too.
    float PanelY(float aspect);

protected:
    void OnEnable() override;
    void OnStart() override;
    const char* CarriedName() const override { return "Ladder"; }
    bool TouchesCount() const override { return isGameStart; }
    bool DragsWhileDetecting() const override { return false; }
    bool PicksAnyHit() const override { return false; }

private:
    void PlayClip(const char* name) const;
};

/// The smoke on one hill, whose three parts each vanish in a state of their own.
struct FireSmoke {
    Ref<SceneObject> rootObject;
    Ref<Animator> ani01, ani02, ani03;
    std::string ani01DispName, ani02DispName, ani03DispName;
    RECORD_FIELDS(FireSmoke, rootObject, ani01, ani02, ani03, ani01DispName, ani02DispName, ani03DispName)

    void Appear() const { rootObject->SetActive(true); }
    void Disappear() const;
};

/// Lift three friends from the smoking hills with the helicopter's tube.
class HelicopterRescueGameManager : public RescueCarryStage {
public:
    static constexpr float commonXAxis = 704.8f;
    static constexpr float ratioDeltaConstVal = -26.25f;

    Ref<Animator> fireheliPlayingAnimator;
    Ref<SceneObject> fireheliPlayingObject;
    Ref<SceneObject> fireheliEndingObject;
    List<Ref<SceneObject>> hillPositionObjects;
    List<Ref<SceneObject>> needHelpSceneObjects;
    List<FireSmoke> fireSmokeObjects;
    List<Ref<SceneObject>> ch_innerObjs;
    Ref<SceneObject> endingObjs;
    Ref<SceneObject> savePointObj;
    List<Ref<SceneObject>> endingTargetObj;
    Ref<ParticleEmitter> sunshineParticleSystem;
    Ref<SceneObject> rescueBtnObj;
    Ref<SceneObject> tutorialObj;
    Ref<SceneObject> rescueUITransform;
    float defaultYAxis = 615;
    float defaultRatio = 1.33f;
    int charIndex = 0;
    int charPosIndex = 0;
    Ref<GameHelicopter> m_gameManager;
    CONTENT_FIELDS(HelicopterRescueGameManager, fireheliPlayingAnimator, fireheliPlayingObject, fireheliEndingObject,
                   hillPositionObjects, needHelpSceneObjects, fireSmokeObjects, ch_innerObjs, endingObjs, savePointObj,
                   endingTargetObj, sunshineParticleSystem, rescueBtnObj, tutorialObj, rescueUITransform, defaultYAxis,
                   defaultRatio)

    bool DetectTrigger(int index);
    void PrepareGameSetting(bool isFirst);
    void GameEnding();
    Routine CheckIntroAnimation();
    Routine TutorialAnimation();
    Routine DoRescueCharacter();
    float PanelY(float aspect);

protected:
    void OnEnable() override;
    void OnStart() override;
    const char* CarriedName() const override { return "Tube"; }
    bool DragsWhileDetecting() const override { return true; }
    bool PicksAnyHit() const override { return true; }

private:
    void PlayClip(const char* name) const;
};

}
