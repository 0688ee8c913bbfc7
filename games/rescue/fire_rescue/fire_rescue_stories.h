#pragma once

#include "games/rescue/fire_rescue/fire_rescue_data.h"

namespace Quorbel::Rescue {

/// What both stories do alike: load the data, copy the scenes, play the linking animations to their hand-over point.
class FireRescueFrame : public BaseGameFramework {
public:
    /// A linking animation hands over at this normalised time, not at its very end.
    static constexpr float HAND_OVER = 0.9f;

    Ref<SceneObject> m_openingObj; ///< Parent of the linking scenes.
    Ref<SceneObject> m_gameObj;    ///< Parent of the play stages.
    CONTENT_FIELDS(FireRescueFrame, m_openingObj, m_gameObj)

    Ref<FireRescue> m_fireRescueData;
    Ref<SoundData> m_soundData;

    Task<> SetAddressableBundle() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Plays an effect of the story once.
    void PlaySFXClip(std::string clipname);

protected:
    /// Copies each template under its parent, hidden until the story shows it. Throws when the data lacks some.
    List<Ref<SceneObject>> MakeScenes(const List<Ref<SceneObject>>& originals, const Ref<SceneObject>& parent,
                                      int needed, const char* what) const;
    void PlayBGM(const char* name) const;
    /// Until the animator's current state has played to the hand-over point.
    static Routine UntilHandOver(Ref<Animator> animator);
    /// Until the play stage whose flag this is says it is done.
    static Routine UntilDone(const PerRun<bool>* done);
    /// Hides `from`, shows the linking scene `link` with its effect, if any, and plays it to its hand-over point.
    Routine PlayLink(Ref<SceneObject> from, Ref<SceneObject> link, Ref<Animator> animator, const char* clip = nullptr);
    /// The call for help both stories open with, once it alone is shown: the siren, its animation to the hand-over
    /// point, then after `pause` the dress-up stage with its whoosh.
    Routine PlayCallForHelp(const char* siren, const char* whoosh, Ref<SceneObject> call, Ref<Animator> animator,
                            float pause, Ref<SceneObject> dressUp);
};

/// The helicopter story: dress Tollo, fix the helicopter, fly to the hills and lift three friends from the smoke.
class GameHelicopter : public FireRescueFrame {
public:
    CONTENT_FIELDS(GameHelicopter)

    static inline PerRun<bool> isEnd02Game; ///< Dress-up done.
    static inline PerRun<bool> isEnd01Game; ///< Items done.
    static inline PerRun<bool> isEnd03Game; ///< Rescue done.

    Ref<SceneObject> m_01IntroHelpObj, m_03TolloMoveObj, m_02helicopterMoveObj;
    Ref<SceneObject> m_02TolloDressGameObj, m_01helicopterItemObj, m_03helicopterRescueObj;
    Ref<Animator> m_01IntroHelpAnimator, m_03TolloMoveAnimator, m_02HelicopterAnimator;

    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
};

}

namespace Quorbel::Dev {

/// The fire-truck story: dress Tollo, load the truck, drive to the burning house and ladder three friends down.
class GameFireTruck : public Rescue::FireRescueFrame {
public:
    CONTENT_FIELDS(GameFireTruck)

    static inline PerRun<bool> isEnd02Game; ///< Dress-up done.
    static inline PerRun<bool> isEnd04Game; ///< Loading done.
    static inline PerRun<bool> isEnd06Game; ///< Rescue done.

    Ref<SceneObject> m_01IntroHelpObj, m_03TolloMoveObj, m_05FireTruckMoveObj, m_07FireTruckEndingObj;
    Ref<SceneObject> m_02TolloDressGameObj, m_04FiretruckLoadItemGameObj, m_06FiretruckRescueGameObj;
    Ref<Animator> m_01IntroHelpAnimator, m_03TolloMoveAnimator, m_05FireTruckMoveAnimator;

    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
};

}

namespace Quorbel::Rescue {

/// In the fire-truck ending: keeps the panel of rescued friends in the corner on wide screens, and starts the cheer.
class FireTruckEndingManager : public Component {
public:
    static constexpr float commonXAxis = 7.045f;
    static constexpr float commonTabletYAxis = 7.3f;
    static constexpr float tabletDefaultRatio = 1.33f;
    static constexpr float ratioDeltaConstVal = -0.275f;

    Ref<Animator> tolloAnimator;
    Ref<Animator> firetruckAnimator;
    Ref<SceneObject> rescueUITransform;
    CONTENT_FIELDS(FireTruckEndingManager, tolloAnimator, firetruckAnimator, rescueUITransform)

    /// The panel's local y for a screen of that shape.
    static float PanelY(float aspect);

protected:
    void OnStart() override;
};

/// Shows its other sprite for half a second each time it is shown.
class SpriteRendererManager : public Component {
public:
    Ref<Sprite> originSprite;
    Ref<Sprite> willChangedSprite;
    CONTENT_FIELDS(SpriteRendererManager, originSprite, willChangedSprite)

    Routine ChangeSprite();

protected:
    void OnEnable() override { StartRoutine(ChangeSprite()); }
};

}
