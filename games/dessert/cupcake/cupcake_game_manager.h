#pragma once

#include "games/dessert/cupcake/cupcake_controllers.h"

namespace Quorbel::Dessert {

/// The cupcake, in three steps behind the check button: pour the paste into the right cup and then the left, tap the
/// oven ten times while it bakes, then pipe three layers of cream along their paths and put a decoration on top.
class CupcakeGameManager : public DessertCupCakeGameFramework {
public:
    /// The press-check hint stands this far from the check button.
    static constexpr float TUTORIAL_GAB_X = 0.15f, TUTORIAL_GAB_Y = -0.75f;
    static constexpr int MAX_OVEN_CNT = 10;
    static constexpr float VOICE_TERM = 0.5f;
    /// The oven takes no taps for this long, and its reminder comes after this long without one.
    static constexpr float OVEN_BAN_SECONDS = 3, OVEN_REMINDER_SECONDS = 5;

    List<Ref<SceneObject>> stepObjs;
    Ref<Animator> stepAnim;
    Ref<TouchReciever> trayLeftTR, trayRightTR, stepTouchReciever;
    Ref<Cupcake_ObjController> objController;
    bool completedPour = false;
    int mixSequence = 0;
    RoutineHandle induceCor, corOverFinger, ovenSoundCoroutine;
    Ref<SoundSource> ovenAudioSorce;
    bool isPlayedOvenSound = false, isPlayedWhippingSound = false;
    CONTENT_FIELDS(CupcakeGameManager, stepObjs, tutorialAnim)

    void InitGame() override;
    void SetNextStep(float delay) override;
    Routine CorSetNextStep(float delay) override;
    void SetTouchReciever(Ref<TouchReciever> touchReciever) override;

    void ShowNextBtn(bool shown);
    void PlayWhippedCream();
    void PlayWhppingComplete();
    /// The paste and cream indexes of the record: 4 when nothing is chosen.
    int PasteIndex() const;
    int CreamIndex() const;

protected:
    void OnCreate() override { instance = Ref<DessertCupCakeGameFramework>(this); }

private:
    void OnNextBtn();
    void FinishGame();
    void SetUpPour();
    void SetUpOven();
    void SetUpCream();
    void OnPour(Ref<TouchReciever> cup);
    void OnOven();
    /// The hand that points at the check button, on the first two times the step is done.
    void ShowPressCheckHint(const char* counterKey);
    Routine CorPlayInduceAnim(int index);
    Routine CorOvenReminder();
    Routine CorOvenSound();
    Routine CorWhippedCream();
};

}
