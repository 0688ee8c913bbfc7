#pragma once

#include "games/dessert/icecream/icecream_controllers.h"

namespace Quorbel::Dessert {

/// The ice cream: pick a flavour, hold the blender, pour the mix, then pull the soft-serve lever for a cone, or freeze
/// the mix and scrape four lines into two scoops for a cup; decorate it, and press the check button twice. The host's
/// resource key "cup" makes a cup, any other a cone.
///
/// Steps by index: 1 flavour, 2 blend, 3 pour; the cone goes on with 4 lever and 5 decoration, the cup jumps from 4 to
/// 6 freeze, 7 scrape and 8 decoration.
class IcecreamGameManager : public DessertGameFramework {
public:
    static constexpr const char* ICECREAM_TYPE_CONE = "cone";
    static constexpr const char* ICECREAM_TYPE_CUP = "cup";
    static constexpr float VOICE_TERM = 0.5f;   ///< Seconds from an action to its voice.
    static constexpr float STEP4_DELAY = 3.25f; ///< Seconds from pouring to the next step.
    /// The jug rides this many screen pixels below the finger, so that the finger does not hide it.
    static constexpr float JUG_BELOW_FINGER = 320;
    /// Shares of the blend's clip: the "done" sound, then the end of the blend.
    static constexpr float BLEND_SOUND_SHARE = 0.85f, BLEND_END_SHARE = 0.9f;

    Ref<Animator> blenderAnim;
    Ref<SceneObject> blenderShadow;
    Ref<SceneObject> glowObj;
    Ref<TouchReciever> stepTouchReciever;
    Ref<Icecream_ObjController> objController;
    Ref<SceneObject> gauge;
    Ref<Image> gauge_inner;
    Ref<Sprite> emptyPlate;
    Ref<Animator> selectAnim;
    List<Ref<TouchReciever>> touchRecievers_Step2;
    Ref<SpriteRenderer> selectedFruitSR;
    Ref<Sprite> fruitBackup;
    RoutineHandle glowCoroutine;
    bool canTuto = false;
    bool shownTuto = false;
    float blendAnimTime = 0;
    float curBlendAnimTime = 0;
    bool blendEnded = false;
    Ref<SceneObject> guideGVT;
    bool playedBlenderSound = false;
    Ref<SoundSource> blenderSource;
    List<Ref<Sprite>> listMilkBody;
    Ref<Animator> fillAnim;
    Ref<Animator> leverAnim;
    Ref<Animator> freezeAnim;
    Ref<SoundSource> cupAS;
    bool IsScoopTouched = false;
    bool isPlayingScratch = false;
    Ref<IceCreamData> m_iceCreamData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(IcecreamGameManager, tutorialAnim, emptyPlate)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    void SetNextStep(float delay) override;
    Routine CorSetNextStep(float delay) override;
    void SetTouchReciever(Ref<TouchReciever> touchReciever) override;

    void SetType();
    void SelectIcecreamType(const std::string& icecreamType);
    void HintFinger(bool active);
    void ShowSelectTuto();
    void ResetFruitSprite();
    void PlayBlenderAnim();
    void PlayFreezeAnim();
    /// A frame more of holding the blender or the freezer, shown on the gauge; true once the holding is done.
    bool HoldFills();
    void ResumeOrPlay(Ref<SoundSource>& source, const std::string& audioName);
    /// Stops a looping source and gives it back.
    static void LetGo(Ref<SoundSource>& source);
    Routine CorPlaySoftAnim(float delay);
    Routine CorPlayScratchSound();
    void PlayScoopSound();
    Ref<SoundSource> PlayAudio(const std::string& audioName);
    Ref<SoundSource> PlayLocalAudio(const std::string& audioName);
    Routine CorSelectGlow();

    /// The type chosen for this game.
    bool IsCup() const { return Record().ice_selected_IcecreamType == ICECREAM_TYPE_CUP; }
    const std::string& Flavour() const { return Record().ice_selected_FruitName; }
    /// Where the jug's start was when its step was wired.
    Vec3 StartPosition() const { return m_startPos; }

    /// The states that follow the flavour, by what they show.
    static std::string BlendState(const std::string& flavour) { return "blend_" + flavour; }
    static std::string PourState(const std::string& flavour, bool cup);
    static std::string FillState(const std::string& flavour, bool cup);
    static std::string SoftState(const std::string& flavour);
    static std::string FreezeState(const std::string& flavour);

protected:
    void OnCreate() override;

private:
    void SetUpStep();
    Routine CorSetUpPour();
    void FinishGame();
    /// Shows the hint of a step when its saved count allows, after a second.
    void ShowHintLater(const char* counterKey, const char* state);
    void NextBtnAddListener();
    void OnNextBtn();
    void ShowGauge(bool shown);
    void SetGauge(float share);

    void OnSelectFruit(Ref<TouchReciever> button);
    void OnBlenderPress();
    void OnBlenderHold();
    void OnBlenderRelease();
    void OnJugLift();
    void OnJugDrag(const Touch& touch);
    void OnJugDrop();
    void ReturnJug();
    void OnLever();
    void OnFreezerPress();
    void OnFreezerHold();
    void OnFreezerRelease();
    void OnScoopGrip();
    void OnScoopScrape();
    bool StepBlocked() const { return IsTouchBen || IsGameEnd; }

    Vec3 m_startPos;
};

}
