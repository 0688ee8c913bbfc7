#pragma once

#include "games/body/hospital/stamp_ctrl.h"

namespace Quorbel::Hospital {

class TurtleGerm;
class TurtleSprayCtrl;
class TurtleSwabCtrl;

/// Its music and lines, besides the effects that both doctor games play.
class TurtleGameSoundName : public HospitalSoundNames {
public:
    static constexpr const char* BGM = "turtle_bgm";
    static constexpr const char* INTRO = "turtle_intro";
    static constexpr const char* INTRO2 = "turtle_intro2";
    static constexpr const char* TURTLE_STEP1 = "turtle_step1";
    static constexpr const char* TURTLE_DONE = "turtle_done";
    static constexpr const char* TURTLE_STEP2 = "turtle_step2";
    static constexpr const char* TURTLE_INTO_NOSE = "turtle_into nose";
    static constexpr const char* TURTLE_GERM = "turtle_germ";
    static constexpr const char* TURTLE_DIE = "turtle_die";
    static constexpr const char* TURTLE_STEP3 = "turtle_step3";
    static constexpr const char* TURTLE_NICE = "turtle_nice";
    static constexpr const char* TURTLE_ENDING = "turtle_ending";
};

/// The turtle patient: the child pulls a straw out of its nose with tweezers, sprays away the germs that jump about in
/// there, and smears ointment on each sore spot with a swab; the win stamp and the ending follow.
class TurtleGameManager : public HospitalBaseGameFramework {
public:
    static Ref<TurtleGameManager> instance() { return RunningAs<TurtleGameManager>(); }

    Ref<StampCtrl> stampCtrl;
    Ref<Animator> game_step1Animator;
    Ref<Animator> ch_turtleAnim;
    Ref<SceneObject> trayObj, tweezersObj;
    Ref<Animator> game_step2Animator; ///< The close-up of the nose; it holds the germs and the sore spots.
    Ref<TurtleSprayCtrl> sprayCtrl;
    Ref<TurtleSwabCtrl> swabCtrl;
    Ref<Animator> ani_ointment;
    Ref<SceneObject> fx_endingObj;
    Ref<Animator> endingAnimator;
    CONTENT_FIELDS(TurtleGameManager, stampCtrl, game_step1Animator, ch_turtleAnim, trayObj, tweezersObj,
                   game_step2Animator, sprayCtrl, swabCtrl, ani_ointment, fx_endingObj, endingAnimator)

    List<Ref<TurtleGerm>> germList;
    int nextJumpGermIndex = 0;
    int currentDesGermCount = 0;
    int currentPaintCount = 0;
    RoutineHandle gameStep2Coroutine, germJumpCoroutine, showSwabCoroutine, applyMedicineCoroutine;

    Routine PlayIntro() override;
    Routine SkipIntroSequenceCoroutine() override;

    void GameStep1();
    /// The straw is out. Step 2 begins once.
    void GameStep2();
    void RecordDesGerm();
    void RecordPaint();

    void CacheGerms();
    void PlayRandomGermAnim();
    /// The next germ, in turn, that can jump now; absent when none can.
    Ref<TurtleGerm> GetNextJumpGerm();

    Routine GameStep2Coroutine();
    Routine PlayRandomGermAnimCoroutine();
    Routine ShowSwab();
    Routine ApplyMedicineFinish();
    Routine GameOver();

protected:
    List<RoutineHandle*> StepRoutines() override {
        return {&gameStep2Coroutine, &germJumpCoroutine, &showSwabCoroutine, &applyMedicineCoroutine};
    }

private:
    bool m_step2Begun = false;
};

/// On the turtle's animated objects: its clips' events play its sounds.
class TurtleAnimationEvent : public Component {
public:
    CONTENT_FIELDS(TurtleAnimationEvent)
    CONTENT_METHODS(TurtleAnimationEvent, PlayTurtleDoneSound, PlayTurtleTouchSound, PlayDownSound, PlayStartSound)

    KeptSound turtleDoneAudioSource;

    void PlayTurtleDoneSound();
    void PlayTurtleTouchSound();
    void PlayDownSound();
    void PlayStartSound();

protected:
    void OnDisable() override { turtleDoneAudioSource.Stop(); }

private:
    void Keep(Ref<SoundSource> source) { turtleDoneAudioSource.Keep(std::move(source)); }
};

}
