/*
 * Leads the cupcake game through three steps: pouring the batter, baking, and piping and
 * decorating. Each step change goes through one coroutine, which shows the step's object, fetches
 * its controller and runs the matching setup; a further change after the last step ends the game
 * instead. Touch handlers count progress and bring up the next button when a step is done. Two
 * flags hold back input: IsSetNext during a step change and IsTouchBen while a pour or a short ban
 * runs. Finger hints appear directly in the first games and later only as reminders after a wait.
 */
#include "games/dessert/cupcake/cupcake_game_manager.h"

namespace Quorbel::Dessert {
namespace {

using Key = PlayerPrefsKey;
using Constant = DessertCommonConstant;

constexpr float HINT_DELAY = 1;
constexpr float POUR_SECONDS = 2.5f, POUR_SOUND_DELAY = 0.25f;
constexpr float FIREWORK_HEIGHT = 0.5f;
constexpr float WHIPPING_SECONDS = 1.6f;
constexpr float OVEN_SOUND_VOLUME = 0.2f;
constexpr Vec3 FINISHED_PLACE = {5.25f, -0.72f, 0};

// Matches the whole name, so "blueberry" gives 2. A name outside the list gives 4, and sprite
// lists read with this index must reach that far.
int CreamIndexOf(const std::string& name) {
    constexpr std::string_view CREAMS[] = {"cream", "strawberry", "blueberry", "choco"};
    for (int i = 0; i < 4; ++i) {
        if (name == CREAMS[i])
            return i;
    }
    return 4;
}

}

void CupcakeGameManager::InitGame() {
    game_type = GAME_TYPE::CUPCAKE;
    DessertCupCakeGameFramework::InitGame();
    // The choices of an earlier round are dropped before the first step can read them.
    Record().cupcake_selected_PasteName.clear();
    Record().cupcake_selected_CreamName.clear();
    // A one-shot, not the looping music channel.
    SoundPlayer::Instance()->Play(m_dessertData->GetSoundData()->GetBGMClip("cupcake bgm"), Constant::SOUND_BGM_VOLUME);
    nextBtn->onClick.Add([this] { OnNextBtn(); });
    tutorialAnim->SetActive(false);
    SetNextStep(0);
}

int CupcakeGameManager::PasteIndex() const {
    return GameUtilities::GetCupcakePasteIndex(Record().cupcake_selected_PasteName);
}

int CupcakeGameManager::CreamIndex() const {
    return CreamIndexOf(Record().cupcake_selected_CreamName);
}

// Further taps are ignored until the step change has finished and cleared the flag.
void CupcakeGameManager::OnNextBtn() {
    if (IsSetNext)
        return;
    IsSetNext = true;
    HideTutorial();
    okBtn->Play("btn_check_tap", 0);
    PlayEffect("ok button", 1);
    SetNextStep(0);
}

void CupcakeGameManager::SetNextStep(float delay) {
    HideTutorial();
    IsSetNext = true;
    StartRoutine(CorSetNextStep(delay));
}

Routine CupcakeGameManager::CorSetNextStep(float delay) {
    // Tested before the base routine runs, while game_step still names the step being left.
    // Returning here leaves IsSetNext set, so later taps on the next button do nothing.
    if (game_step == 2) {
        FinishGame();
        co_return;
    }
    co_await DessertCupCakeGameFramework::CorSetNextStep(delay);
    currentStepObj = stepObjs[game_step];
    currentStepObj->SetActive(true);
    // The step's object gets one frame after it is shown before its controller is fetched and set
    // up.
    co_await NextFrame();
    objController = currentStepObj->Get<Cupcake_ObjController>();
    if (game_step == 0)
        SetUpPour();
    else if (game_step == 1)
        SetUpOven();
    else if (game_step == 2)
        SetUpCream();
    Log::Info("Current step is {}", game_step);
    // Input opens only now, after the setup. The oven's ban has to follow this line, or it would
    // be cleared at once.
    IsSetNext = IsTouchBen = IsCollision = false;
    if (game_step == 1) {
        IsTouchBen = true;
        StartRoutine(CorResetTouchBenWithDelay(OVEN_BAN_SECONDS));
    }
}

// Leaves a copy of the decorated cup as the result. The copy is made while the step is still shown
// and is placed under the manager's parent, so hiding the step does not hide it.
void CupcakeGameManager::FinishGame() {
    Log::Info("CUPCAKE GAME END");
    HideTutorial();
    const Ref<SceneObject> cupcake = Scenes::Find("img_cup")->Copy(Parent());
    cupcake->name = "ResultObj";
    if (const auto group = cupcake->Get<SortingGroup>()) {
        group->SetEnabled(true);
        group->sortingLayer = "FX";
    }
    cupcake->SetPosition(FINISHED_PLACE);
    currentStepObj->SetActive(false);
    // From here on, OnPour and OnOven refuse touches.
    IsGameEnd = true;
    ActiveNextBtn(false);
    PlayEffect("next scene", 1);
}

// Binds the handler by the current step. The pour needs to know which cup was touched, the oven
// does not; in the cream step no handler is set, as the tools have their own.
void CupcakeGameManager::SetTouchReciever(Ref<TouchReciever> touchReciever) {
    if (game_step == 0)
        touchReciever->SetOnTouchBegin([this, touchReciever](Touch) { OnPour(touchReciever); });
    else if (game_step == 1)
        touchReciever->SetOnTouchBegin([this](Touch) { OnOven(); });
}

// The hints.

void CupcakeGameManager::ShowPressCheckHint(const char* counterKey) {
    const int shown = GameUtilities::HintsShown(counterKey);
    if (shown > 1)
        return;
    Later(HINT_DELAY, [this, counterKey, shown] {
        Store::SetInt(counterKey, shown + 1);
        const Vec3 check = okBtn->Position();
        tutorialAnim->SetPosition({check.x + TUTORIAL_GAB_X, check.y + TUTORIAL_GAB_Y, 0});
        ShowTutorial("tutorial_press_ok");
    });
}

void CupcakeGameManager::ShowNextBtn(bool shown) {
    ActiveNextBtn(shown);
    if (!shown)
        HideTutorial();
    else
        ShowPressCheckHint(Key::CUP_TUTORIAL_STEP5_OK);
}

// Index 0 waits 6 seconds for the first cup. Index 1 waits 7 and is started when the first pour
// begins; that pour takes 2.5 seconds, so the player has about 4.5 seconds to touch the second cup
// before the hint.
Routine CupcakeGameManager::CorPlayInduceAnim(int index) {
    co_await Seconds(index == 0 ? 6.0f : 7.0f);
    tutorialAnim->SetPosition({});
    ShowTutorial(index == 0 ? "tutorial_cup_touch" : "tutorial_cup_touch_R");
}

// Step 0: the pour.

void CupcakeGameManager::SetUpPour() {
    HideTutorial();
    ActiveNextBtn(false);
    trayLeftTR = currentStepObj->Child(0)->Get<TouchReciever>();
    trayRightTR = currentStepObj->Child(1)->Get<TouchReciever>();
    SetTouchReciever(trayLeftTR);
    SetTouchReciever(trayRightTR);
    stepAnim = currentStepObj->Child(2)->Get<Animator>();
    objController->SetPourPaste(PasteIndex());
    Later(HINT_DELAY, [this] { PlayEffect("notice", 1); });
    const int shown = GameUtilities::HintsShown(Key::CUP_TUTORIAL_STEP3);
    // The first two games show the hint after a second and count it; later games only get the
    // slower reminder.
    if (shown < 2) {
        Later(HINT_DELAY, [this, shown] {
            Store::SetInt(Key::CUP_TUTORIAL_STEP3, shown + 1);
            tutorialAnim->SetPosition({});
            ShowTutorial("tutorial_cup_touch");
        });
    } else {
        induceCor.Stop();
        induceCor = StartRoutine(CorPlayInduceAnim(0));
    }
}

void CupcakeGameManager::OnPour(Ref<TouchReciever> cup) {
    if (IsTouchBen || IsGameEnd)
        return;
    // Any cup not named "cup_L" counts as the right one. The right cup must be poured first, as
    // the left is refused until completedPour is set.
    const bool left = cup->Name() == "cup_L";
    if (left && !completedPour)
        return;
    // Blocks both cups during the pour. After the right cup the ban is lifted; after the left it
    // stays until the next step begins.
    IsTouchBen = true;
    cup->Child(0)->SetActive(false);
    // Without its collider a cup cannot be touched again, so each is poured once.
    if (const auto box = cup->Get<BoxCollider2D>())
        box->SetEnabled(false);
    // The animator is switched on before a state is played. Only the left pour names its state;
    // the right one runs whatever the animator starts with.
    stepAnim->SetActive(true);
    if (left)
        stepAnim->Play("03_bowl_pour_paste_L", 0);
    Later(POUR_SOUND_DELAY, [this] { PlayEffect("22pouring", 1); });
    HideTutorial();
    if (left) {
        induceCor.Stop();
    } else {
        induceCor.Stop();
        induceCor = StartRoutine(CorPlayInduceAnim(1));
    }
    if (const auto animator = cup->Get<Animator>())
        animator->SetEnabled(true);
    // The end of the pour: the left cup completes the step, while the right one makes the left
    // available.
    Later(POUR_SECONDS, [this, cup, left] {
        stepAnim->SetActive(false);
        const Vec3 at = cup->Position();
        if (left) {
            ActiveNextBtn(true);
            PlayEffect("topping applied", 1);
            ShowPressCheckHint(Key::CUP_TUTORIAL_STEP3_OK);
        } else {
            Scenes::Find("cup_L")->Child(0)->SetActive(true);
            PlayEffect("notice", 1);
            IsTouchBen = false;
        }
        PlayFx(Constant::FX_FIREWORKS_ONE, {at.x, at.y + FIREWORK_HEIGHT, 0}, true);
        if (!left)
            completedPour = true;
    });
}

// Step 1: the oven.

void CupcakeGameManager::SetUpOven() {
    PlayEffect("oven scene start", 1);
    mixSequence = 0;
    ActiveNextBtn(false);
    stepTouchReciever = Scenes::FindComponent<TouchReciever>();
    SetTouchReciever(stepTouchReciever);
    stepAnim = currentStepObj->Child(0)->Get<Animator>();
    objController->SetOvenPaste(PasteIndex());
    // The oven's hum and its hint start a second into the step. As with the pour, the first two
    // games show the hint at once and later ones wait for the reminder.
    Later(HINT_DELAY, [this] {
        ovenSoundCoroutine.Stop();
        ovenSoundCoroutine = StartRoutine(CorOvenSound());
        const int shown = GameUtilities::HintsShown(Key::CUP_TUTORIAL_STEP4);
        if (shown < 2) {
            Store::SetInt(Key::CUP_TUTORIAL_STEP4, shown + 1);
            tutorialAnim->SetPosition({});
            ShowTutorial("tutorial_oven");
        } else {
            corOverFinger.Stop();
            corOverFinger = StartRoutine(CorOvenReminder());
        }
    });
}

// Repeats the sound by playing it anew each time its length has passed. A missing clip counts as
// one second, so the loop still waits between rounds. The source is kept so that the end of baking
// can pause it.
Routine CupcakeGameManager::CorOvenSound() {
    while (true) {
        ovenAudioSorce = PlayEffect("in the oven", OVEN_SOUND_VOLUME);
        const auto clip = GetSound("in the oven");
        co_await Seconds(clip ? clip->Length() : 1);
    }
}

Routine CupcakeGameManager::CorOvenReminder() {
    co_await Seconds(OVEN_REMINDER_SECONDS);
    tutorialAnim->SetPosition({});
    ShowTutorial("tutorial_oven");
}

// Each accepted touch counts, and every second one raises the cups by a stage: touches 2 and 4
// move them, 1 and 3 do not. The reminder restarts with each touch, so it appears only after a
// pause.
void CupcakeGameManager::OnOven() {
    if (IsTouchBen || IsGameEnd || mixSequence >= MAX_OVEN_CNT)
        return;
    HideTutorial();
    corOverFinger.Stop();
    corOverFinger = StartRoutine(CorOvenReminder());
    if (mixSequence == 0)
        PlayVoice("09.cupcake_dough is getting fluffy");
    ++mixSequence;
    if (mixSequence % 2 == 0) {
        // The last touch has its own completion sound, so this one is skipped there.
        if (mixSequence != MAX_OVEN_CNT)
            PlayEffect("fluffy", 1);
        objController->SetOvenHeat();
        objController->SetOvenPasteSequence();
    }
    if (mixSequence < MAX_OVEN_CNT)
        return;
    // The loop is stopped first so that it cannot start the sound again; pausing then silences the
    // clip still playing.
    ovenSoundCoroutine.Stop();
    if (ovenAudioSorce)
        ovenAudioSorce->Pause();
    corOverFinger.Stop();
    HideTutorial();
    PlayFx(Constant::FX_FIREWORKS, {}, false);
    stepAnim->Play("04_gvt_will_wait_2", 0);
    ActiveNextBtn(true);
    PlayEffect("baked completed", 1);
    ShowPressCheckHint(Key::CUP_TUTORIAL_STEP4_OK);
}

// Step 2: the cream and the decoration.

void CupcakeGameManager::SetUpCream() {
    // The fireworks from the end of baking may still be there and are removed before the cream
    // step.
    if (const auto fireworks = Scenes::Find(std::string(Constant::FX_FIREWORKS) + "(Clone)"))
        fireworks->Destroy();
    HideTutorial();
    // Brings the check button back from its tapped animation to its resting one.
    okBtn->Rebind();
    okBtn->Play("btn_check", 0);
    objController->SetDecoCream();
    // The scroll hint is shown once only, and is recorded when it starts rather than when the step
    // opens.
    if (!GameUtilities::WasShown(Key::CUP_TUTORIAL_DECO)) {
        Later(HINT_DELAY, [this] {
            Store::SetInt(Key::CUP_TUTORIAL_DECO, 1);
            if (objController->m_scrollAnim)
                objController->m_scrollAnim->SetEnabled(true);
        });
    }
    if (const auto selector = Scenes::FindComponent<ChSelector>())
        selector->ActiveCh();
}

// The piping tool calls this on every drag event; the flag keeps the sound from starting again
// until 1.6 seconds have passed.
void CupcakeGameManager::PlayWhippedCream() {
    if (!isPlayedWhippingSound)
        StartRoutine(CorWhippedCream());
}

Routine CupcakeGameManager::CorWhippedCream() {
    isPlayedWhippingSound = true;
    PlayEffect("whipped cream", 1);
    co_await Seconds(WHIPPING_SECONDS);
    isPlayedWhippingSound = false;
}

void CupcakeGameManager::PlayWhppingComplete() {
    PlayEffect("star3", 1);
}

}
