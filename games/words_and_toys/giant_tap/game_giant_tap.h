/*
 * Declares the game that owns the whole state of a play: the current step, the tap count, the
 * fever flags and the timer. The framework calls the overrides, clip events come in through the
 * public methods, and touches arrive through a callback set during the countdown. Waiting work
 * runs in routines, and the handles of those that must end with the play are kept.
 */
#pragma once

#include "games/words_and_toys/giant_tap/giant_tap_data.h"

namespace Quorbel::GiantTap {

/// The child taps a giant clam against the clock, until it opens and shows its letter. The show before play moves on
/// only when a clip calls `SetNextStep`.
class GameGiantTap : public BaseGameFramework {
public:
    // Steps only go forward, in this order, one for each SetNextStep.
    enum class Step { opening, running, countdown, playing };
    using Names = GiantTapSoundNames;

    // Seconds between two counted taps outside fever.
    static constexpr float TAP_GAP = 0.24f;
    /// Saved: the group of letters that the next play draws from.
    static constexpr const char* PPK_CLAM = "PPK_CLAM";

    static inline PerRun<Ref<GameGiantTap>> Instance;

    CONTENT_FIELDS(GameGiantTap)
    CONTENT_METHODS(GameGiantTap, SetNextStep, Leading)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void SetNextStep() { StartRoutine(CorSetNextStep()); }
    /// The octopus comes and points at the clam.
    void Leading() { leadingCoroutine = StartRoutine(CorLeading()); }

    // Stays true after the play has ended, since no step follows playing; isGameEnd tells the two
    // apart.
    bool IsPlaying() const { return m_step == Step::playing; }
    // True only for the show that opens fever, not for the double taps after it.
    bool IsFeverAnim() const { return isFeverAnim; }
    int AlphabetIndex() const { return alphabetIndex; }

    // This and the sounds below are public for the controllers, which call them on clip events.
    void PlaySound_Open() const;
    void PlaySound_CountDown() const { PlayEffect(Names::COUNTDOWN); }
    void PlaySound_CountDown_Out() const { PlayEffect(Names::COUNTDOWN_OUT); }
    void PlaySound_Success_GVT() const { PlayEffect(Names::SUCCESS_GVT); }
    void PlaySound_Success_Bubble() const { PlayEffect(Names::SUCCESS_BUBBLE); }
    void PlaySound_Success_Close() const { PlayEffect(Names::SUCCESS_CLOSE); }
    void PlaySound_Success_Octopus() const { PlayEffect(Names::SUCCESS_OCTOPUS); }
    void PlaySound_Fail_Octopus() const { PlayEffect(Names::FAIL_OCTOPUS); }
    void PlaySound_Fail_GVT() const { PlayEffect(Names::FAIL_GVT); }
    void PlaySound_Warning() const { PlayEffect(Names::WARNING); }

protected:
    void OnCreate() override;

private:
    void SetGiantObj();
    void ChooseLetter();
    LetterSparkles Sparkles() const;
    Routine CorSetNextStep();
    void SetGiantObjTouchReciever();
    void TouchGiantObj();
    void CountTap();
    void InstantiateFxBubble();
    void SetGameEnd();
    void ShowRunningScene(const std::string& state);
    // Taken from the end, so it doesn't depend on the children that CorSetNextStep has destroyed
    // by then.
    Ref<SceneObject> FeverScene() const { return giantObject->Children().Last(); }
    Routine CorCanTap();
    Routine CorLeading();
    Routine CorFeverAnim();
    Routine CorFeverEnd();
    Routine CorTimer();
    void PlayEffect(const std::string& name, float volume = 1) const;

    Step m_step = Step::opening;
    Ref<TouchEventSystem> m_touchEventSystem;
    Ref<GiantTapData> m_giantTapData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;

    Ref<SceneObject> giantObject;
    List<Ref<GiantTap_Obj_Controller>> list_obj_Controller; ///< The running scene's clam, then the one to tap.
    Ref<TouchReciever> objTouchReciever;
    Ref<Animator> objAnim, gvtAnim, runAnim;
    List<Ref<SceneObject>> listBg;
    Ref<SceneObject> openingObj, runningObj, transBubbleObj, playingObj;

    // These six lists run parallel: alphabetIndex picks the entry in each, so they need the same
    // length and order.
    List<Ref<Sprite>> listAlphabet, listAlphabetResult;
    List<Ref<Sprite>> listAlphabetParticle_b_white, listAlphabetParticle_s_white;
    List<Ref<Sprite>> listAlphabetParticle_s_lime, listAlphabetParticle_s_yellow;
    int alphabetIndex = -1;
    // Indexed by letter group, not by letter, so it needs at least three entries.
    List<Ref<GiantTap_Obj_Controller>> listGiantObj;
    Ref<GiantTap_Fx_Controller> fx_bubble;

    Ref<SceneObject> uiCanvas, feverProgressBar;
    Ref<Image> progressBarGage;
    Ref<Text> timerText;
    Ref<SceneObject> feverAnimObj;
    RoutineHandle timerCoroutine, feverAnimCoroutine, feverCoroutine, leadingCoroutine;

    float maxTime = 120;
    // Set only when the timer runs out; false at the end means a win.
    bool isTimeOver = false;
    int maxTouchCnt = 50;
    // Counts points rather than touches, as a fever tap adds two.
    int curTouchCnt = 0;
    int feverCnt = 25;
    // feverUsed is never cleared, which limits fever to once a play. isFeverAnim covers the show
    // and isFever the double taps that follow.
    bool feverUsed = false, isFeverAnim = false, isFever = false, isGameEnd = false;
    bool canTap = true;
    // The gap in force: 0 in fever, otherwise TAP_GAP.
    float tapGap = TAP_GAP;
};

}
