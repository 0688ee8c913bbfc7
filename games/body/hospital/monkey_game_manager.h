#pragma once

#include "games/body/hospital/turtle_tools.h"

namespace Quorbel::Hospital {

class MonkeyGerm;

/// Its music and lines, besides the effects that both doctor games play.
class MonkeyGameSoundName : public HospitalSoundNames {
public:
    static constexpr const char* BGM = "bgm_monkey3";
    static constexpr const char* INTRO = "monkey3_intro1";
    static constexpr const char* INTRO2 = "monkey3_intro2";
    static constexpr const char* MONKEY3_STEP1 = "monkey3_step1";
    static constexpr const char* MONKEY3_STEP2 = "monkey3_step2";
    static constexpr const char* MONKEY3_STEP3 = "monkey3_step3";
    static constexpr const char* MONKEY3_RED = "monkey3_red";
    static constexpr const char* MONKEY3_ENDING = "monkey3_ending";
};

/// The monkey patient: the child rubs the germs off its sore bottom with the swab, puts a bandage on and then an ice
/// pack; the monkey says thank you in a talk balloon, and a tap on it brings the win stamp and the ending. Each of the
/// tools and the balloon comes in two layouts, for phones and for tablets.
class MonkeyGameManager : public HospitalBaseGameFramework {
public:
    static constexpr float HurtFadeDuration = 0.75f;
    static constexpr int HurtFadeTotalSteps = 3;
    /// Narrower screens than this are laid out as tablets.
    static constexpr float TABLET_ASPECT = 1.4f;

    static Ref<MonkeyGameManager> instance() { return RunningAs<MonkeyGameManager>(); }

    Ref<StampCtrl> stampCtrl;
    Ref<Animator> game_step1Animator; ///< The treatment scene; it holds the germs.
    Ref<Animator> ch_monkeyAnim;
    Ref<SpriteRenderer> ch_monkey_butt_hurt_01, ch_monkey_butt_hurt_02;
    Ref<TurtleSwabCtrl> swabCtrl, swabCtrl_iPad;
    Ref<SceneObject> bandObj, bandObj_iPad;
    Ref<SceneObject> icepackObj, icepackObj_iPad;
    Ref<SceneObject> talk_balloon, talk_balloon_iPad;
    Ref<SceneObject> fx_heal_band, fx_heal_icepack;
    Ref<SceneObject> stepObj;
    Ref<Animator> endingAnimator;
    CONTENT_FIELDS(MonkeyGameManager, stampCtrl, game_step1Animator, ch_monkeyAnim, ch_monkey_butt_hurt_01,
                   ch_monkey_butt_hurt_02, swabCtrl, swabCtrl_iPad, bandObj, bandObj_iPad, icepackObj, icepackObj_iPad,
                   talk_balloon, talk_balloon_iPad, fx_heal_band, fx_heal_icepack, stepObj, endingAnimator)

    List<Ref<MonkeyGerm>> germList;
    int destroyedGermCount = 0;
    int hurtFadeStepCount = 0;
    float initialHurt01Alpha = -1;
    RoutineHandle swabStepCoroutine, bandageStepCoroutine;

    static bool IsIPad();
    Ref<TurtleSwabCtrl> ActiveSwabCtrl() const { return IsIPad() ? swabCtrl_iPad : swabCtrl; }
    Ref<SceneObject> ActiveBandObj() const { return IsIPad() ? bandObj_iPad : bandObj; }
    Ref<SceneObject> ActiveIcepackObj() const { return IsIPad() ? icepackObj_iPad : icepackObj; }
    Ref<SceneObject> ActiveTalkBalloon() const { return IsIPad() ? talk_balloon_iPad : talk_balloon; }

    Routine PlayIntro() override;
    Routine SkipIntroSequenceCoroutine() override;

    void StartSwabStep();
    void InitializeGermList();
    void OnGermDestroyed();
    /// One step of the sore picture's fading, for each germ gone.
    void FadeMonkeyButtHurt01();
    void StartBandageStep();
    void OnBandagePlaced();
    void StartIcepackStep();
    void OnIcepackPlaced();

    Routine ShowSwabGuideCoroutine();
    Routine BandageStepCoroutine();
    Routine IcepackStepCoroutine();
    Routine IcepackHealSequenceCoroutine();
    /// Runs on the game, so that hiding the balloon does not end it.
    Routine PlayRedEndCoroutine();

protected:
    List<RoutineHandle*> StepRoutines() override { return {&swabStepCoroutine, &bandageStepCoroutine}; }

private:
    bool m_bandageBegun = false;
};

/// A germ on the monkey's sore bottom. The swab's tip rubs it off.
class MonkeyGerm : public HospitalGerm {
public:
    CONTENT_FIELDS(MonkeyGerm)

    Routine PlaySprayAnim() override;
    bool IsSpraying() const { return sprayCor.IsRunning(); }
    bool PlayJump();
};

/// The trigger that hits germs: a germ's hit area that it meets takes a hit.
class MonkeySprayWaterCtrl : public HospitalSprayWater {
public:
    CONTENT_FIELDS(MonkeySprayWaterCtrl)
};

/// What the bandage's and the ice pack's targets share: the item counts as placed the moment it touches them, and then
/// does not fly back.
class MonkeyItemTarget : public Component {
public:
    bool disableResetPosOnCorrectHit = true;
    CONTENT_FIELDS(MonkeyItemTarget, disableResetPosOnCorrectHit)

    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    virtual const char* ItemName() const = 0;
    virtual void Placed(MonkeyGameManager& game) = 0;
};

class MonkeyBandCtrl : public MonkeyItemTarget {
public:
    static constexpr const char* ITEM = "ch_monkey_band";
    CONTENT_FIELDS(MonkeyBandCtrl)

protected:
    const char* ItemName() const override { return ITEM; }
    void Placed(MonkeyGameManager& game) override { game.OnBandagePlaced(); }
};

class MonkeyIcepackCtrl : public MonkeyItemTarget {
public:
    static constexpr const char* ITEM = "ch_monkey_icepack";
    CONTENT_FIELDS(MonkeyIcepackCtrl)

protected:
    const char* ItemName() const override { return ITEM; }
    void Placed(MonkeyGameManager& game) override { game.StartRoutine(game.IcepackHealSequenceCoroutine()); }
};

/// The monkey's talk balloon; the scene binds a tap on it to `PlayRed`. It acts once: taps while the last line plays
/// would otherwise stamp twice and show two endings.
class TalkBallon : public Component {
public:
    CONTENT_FIELDS(TalkBallon)
    CONTENT_METHODS(TalkBallon, PlayRed)

    void PlayRed();

private:
    bool m_played = false;
};

}
