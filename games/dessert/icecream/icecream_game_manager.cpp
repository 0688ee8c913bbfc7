/*
 * Drives the ice cream game from the choice of flavour to the finished dessert, with game_step as
 * its state. Both kinds share steps 1 to 3 (flavour, blending, pouring); a cone goes on through 4
 * and 5 (lever, decoration), a cup through 6, 7 and 8 (freezing, scooping, decoration).
 * CorSetNextStep copies the step's template, the set-up code finds the objects in it and
 * SetTouchReciever attaches the handlers, one of which, or the check button, asks for the next
 * step. blenderAnim, stepTouchReciever and the hold timer are reused between steps, so a step must
 * set those it needs before its touches arrive.
 */
#include "games/dessert/icecream/icecream_game_manager.h"

namespace Quorbel::Dessert {
namespace {

using Key = PlayerPrefsKey;
using Constant = Base_Dessert_iceCream::CommonConstant;

constexpr float HINT_DELAY = 1;
constexpr float DRAG_DEPTH = 10;
constexpr float SCOOP_LOWEST = 0, SCOOP_HIGHEST = 4;
constexpr Vec3 FINISHED_PLACE = {5, -1.6f, 0};
constexpr float FINISHED_SCALE = 0.01f;
constexpr float LEVER_BAN_SECONDS = 1;
// All three count from the pull of the lever: the ice cream's state is asked for at 1 second, the
// firework comes at 3.5, and 5 is the delay handed on for the next step, which leaves the firework
// time to be seen.
constexpr float SOFT_DELAY = 1, LEVER_FIREWORK_DELAY = 3.5f, LEVER_NEXT_DELAY = 5;
constexpr Vec3 TUB_TWINKLE = {-1.57f, 1, 0}, CUP_TWINKLE = {3.9f, 1.2f, 0};
constexpr float TUB_TWINKLE_DELAY = 2, CUP_TWINKLE_DELAY = 2.5f;

/// The flavour whose states have no suffix, and the one whose pour states are spelt otherwise.
constexpr std::string_view PLAIN = "strawberry", RAINBOW = "rainbow";

}

void IcecreamGameManager::OnCreate() {
    instance = Ref<DessertGameFramework>(this);
}

// InitGame reads the sound data and the step templates without a check, so this load must have
// finished before it runs.
Task<> IcecreamGameManager::SetAddressableBundle() {
    m_iceCreamData = co_await LoadGameData<IceCreamData>(DataKey::ByIndex().LoggedAs("data address key : "));
    m_soundData = m_iceCreamData->GetSoundData();
    m_locSoundData = m_iceCreamData->GetLocSoundData();
    listMilkBody = m_iceCreamData->listMilkBody;
    const Ref<DessertGameData> common = m_iceCreamData->GetCommonData();
    common_locSoundData = common->GetCommonLocSoundData();
    common_soundData = common->GetCommonSoundData();
    common_effects = common->GetCommonEffects();
    endingPrefab = common->GetEndingPrefab();
}

void IcecreamGameManager::InitGame() {
    game_type = GAME_TYPE::ICECREAM;
    completedDeco = false;
    DessertGameFramework::InitGame();
    // The flavour and type of the last game must go. SelectIcecreamType ignores a call while a
    // type is recorded, so an old one would keep the blending step from ever moving on.
    Record().ice_selected_FruitName.clear();
    Record().ice_selected_IcecreamType.clear();
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip("icecream bgm"), Constant::SOUND_BGM_VOLUME);
    NextBtnAddListener();
    tutorialAnim->SetActive(false);
    ++game_step;
    SetNextStep(0);
}

// The step flow.

void IcecreamGameManager::SetNextStep(float delay) {
    HideTutorial();
    // The flag stays up until the routine has the new step ready, and meanwhile OnNextBtn ignores
    // presses.
    IsSetNext = true;
    StartRoutine(CorSetNextStep(delay));
}

Routine IcecreamGameManager::CorSetNextStep(float delay) {
    // A decoration step is left in two presses: the first swaps child 2 for child 3 and stays in
    // the step, the second finishes the game. completedDeco tells them apart.
    if (game_step == 5 || game_step == 8) {
        if (!completedDeco) {
            HideTutorial();
            currentStepObj->Child(2)->SetActive(false);
            currentStepObj->Child(3)->SetActive(true);
            // This way out skips the clearing at the end of the routine, so the flags are lowered
            // here; with IsSetNext still up the second press would be ignored.
            IsTouchBen = IsCollision = IsSetNext = false;
            completedDeco = true;
            co_return;
        }
        if ((game_step == 5 && !IsCup()) || (game_step == 8 && IsCup())) {
            FinishGame();
            co_return;
        }
    }
    // The framework's routine has to finish first, because the step number tested and used as an
    // index below is the one it leaves behind.
    co_await DessertGameFramework::CorSetNextStep(delay);
    // Step 4 is the cone's lever, so a cup goes from pouring straight to the freezer at 6.
    if (game_step == 4 && IsCup())
        game_step = 6;
    currentStepObj = m_iceCreamData->stepObjs[game_step]->Copy();
    if (game_step == 3)
        co_await CorSetUpPour();
    else
        SetUpStep();
    // The flags drop only after the handlers are attached. IsCollision may still be up from the
    // last step, for instance from the jug that was dropped on its target.
    IsSetNext = IsTouchBen = IsCollision = false;
    if (game_step == 4) {
        // The lever waits a moment, so that the tap which ended the pour does not pull it.
        IsTouchBen = true;
        StartRoutine(CorResetTouchBenWithDelay(LEVER_BAN_SECONDS));
    }
}

void IcecreamGameManager::SetUpStep() {
    const auto receiverOfScene = [] { return Scenes::FindComponent<TouchReciever>(); };
    const auto customer = [] {
        if (const auto selector = Scenes::FindComponent<ChSelector>())
            selector->ActiveCh();
    };
    switch (game_step) {
    case 1:
        canTuto = true;
        selectAnim = Scenes::Find("img_blender")->Get<Animator>();
        touchRecievers_Step2 = Scenes::Find("TouchRecieverContainer")->GetAllInChildren<TouchReciever>();
        for (const auto& button : touchRecievers_Step2)
            SetTouchReciever(button);
        glowCoroutine = StartRoutine(CorSelectGlow());
        break;
    case 2:
        canTuto = false;
        HideTutorial();
        ShowGauge(true);
        glowCoroutine.Stop();
        guideGVT = Scenes::Find("img_talk_gvt");
        ActiveNextBtn(false);
        objController = Scenes::FindComponent<Icecream_ObjController>();
        blenderAnim = Scenes::Find("img_blender_mix")->Get<Animator>();
        PlayBlenderAnim();
        // The clip is started and then held at speed 0, so the blender shows its first picture
        // until the button is pressed. PlayBlenderAnim also sets the length that the hold is
        // measured against.
        blenderAnim->speed = 0;
        stepTouchReciever = Scenes::Find("button_on")->Get<TouchReciever>();
        SetTouchReciever(stepTouchReciever);
        Later(HINT_DELAY, [this] { PlayLocalAudio("10.icecream_turn on the blender"); });
        ShowHintLater(Key::ICE_TUTORIAL_STEP2, "tutorial_touch_blender");
        break;
    case 4:
        leverAnim = currentStepObj->Child(0)->Get<Animator>();
        leverAnim->Play("ani_lever_highlight");
        blenderAnim = currentStepObj->Child(1)->Get<Animator>();
        blenderAnim->speed = 0;
        blenderAnim->Play(SoftState(Flavour()));
        stepTouchReciever = receiverOfScene();
        SetTouchReciever(stepTouchReciever);
        ShowHintLater(Key::ICE_TUTORIAL_STEP4_cone, "tutorial_lever");
        Later(HINT_DELAY, [this] { PlayAudio("icecream_try to touch"); });
        customer();
        break;
    case 6:
        ShowGauge(true);
        // ShowGauge comes first because it finds the inner image that SetGauge fills. The bar was
        // left full by the blending and is emptied here.
        SetGauge(0);
        blenderAnim = currentStepObj->Child(0)->Get<Animator>();
        freezeAnim = currentStepObj->Child(1)->Get<Animator>();
        blenderAnim->speed = freezeAnim->speed = 0;
        PlayFreezeAnim();
        // The freezer shares these two with the blender, which left the timer full and blendEnded
        // true. Without the reset its handlers would return at once and the step could not be
        // finished.
        curBlendAnimTime = 0;
        blendEnded = false;
        stepTouchReciever = receiverOfScene();
        SetTouchReciever(stepTouchReciever);
        ShowHintLater(Key::ICE_TUTORIAL_STEP4_CUP, "tutorial_freeze");
        break;
    case 7:
        ShowGauge(false);
        objController = Scenes::FindComponent<Icecream_ObjController>();
        objController->SetFrozenIcecream();
        stepTouchReciever = receiverOfScene();
        SetTouchReciever(stepTouchReciever);
        ShowHintLater(Key::ICE_TUTORIAL_STEP4_1_CUP, "tutorial_scratch");
        break;
    case 5:
    case 8:
        objController = Scenes::FindComponent<Icecream_ObjController>();
        objController->SetIcecreamForDeco();
        // The check button is on from the start, so the player may go on without picking a
        // decoration.
        ActiveNextBtn(true);
        // Unlike the hints of ShowHintLater, this one is shown a single time. The controller is
        // tested again inside the delay, as the step may be over by then.
        if (!GameUtilities::WasShown(Key::ICE_TUTORIAL_DECO)) {
            Later(HINT_DELAY, [this] {
                Store::SetInt(Key::ICE_TUTORIAL_DECO, 1);
                if (objController && objController->m_scrollAnim)
                    objController->m_scrollAnim->SetEnabled(true);
            });
        }
        customer();
        break;
    default:
        break;
    }
}

// Child 0 of the step holds the cone's scene and child 1 the cup's. The one not needed is
// destroyed, so that the searches by name and type further down can only meet the chosen one.
Routine IcecreamGameManager::CorSetUpPour() {
    dim->SetActive(false);
    ShowGauge(false);
    // The firework that ended the blending is looked up by the name its copy carries, and removed
    // before the pouring begins.
    if (const auto fireworks = Scenes::Find(std::string(Constant::FX_FIREWORKS) + "(Clone)"))
        fireworks->Destroy();
    Ref<SceneObject> pouring;
    if (!IsCup()) {
        pouring = currentStepObj->Child(0);
        pouring->SetActive(true);
        blenderAnim = pouring->Child(0)->Get<Animator>();
        fillAnim = pouring->Child(2)->Get<Animator>();
        glowObj = Scenes::Find("img_tub_glow");
        currentStepObj->Child(1)->Destroy();
        ShowHintLater(Key::ICE_TUTORIAL_STEP3_cone, "tutorial_cone_pour_milk");
    } else {
        pouring = currentStepObj->Child(1);
        blenderAnim = pouring->Child(0)->Child(0)->Get<Animator>();
        fillAnim = pouring->Child(1)->Get<Animator>();
        // The cup has no glow of its own.
        glowObj = nullptr;
        currentStepObj->Child(0)->Destroy();
        ShowHintLater(Key::ICE_TUTORIAL_STEP3_cup, "tutorial_cup_pour_milk");
    }
    // The searches below go over the whole scene, so they wait a frame until the destroyed half is
    // out of the way.
    co_await NextFrame();
    pouring->SetActive(true);
    const int flavour = GameUtilities::GetIcecreamFruitIndex(Flavour());
    // A flavour beyond the end of the list leaves the jug with the picture it has in the template.
    if (const auto jug = pouring->GetInChildren<Icecream_ObjController>(); jug && flavour < listMilkBody.Count())
        jug->SetMilkBody(listMilkBody[flavour]);
    blenderShadow = Scenes::Find("img_shadow");
    stepTouchReciever = Scenes::FindComponent<TouchReciever>();
    SetTouchReciever(stepTouchReciever);
    Later(HINT_DELAY, [this] { PlayAudio("icecream_try to touch"); });
}

void IcecreamGameManager::FinishGame() {
    Log::Info(IsCup() ? "CUP GAME END" : "CONE GAME END");
    HideTutorial();
    // The ice cream is copied before the step object is destroyed, so that the finished one
    // outlasts the step it was made in.
    const Ref<SceneObject> icecream = Scenes::Find("icecream_parent")->Copy();
    if (const auto group = icecream->Get<SortingGroup>())
        group->SetEnabled(true);
    icecream->SetPosition(FINISHED_PLACE);
    icecream->SetLocalScale(FINISHED_SCALE);
    currentStepObj->Destroy();
    IsGameEnd = true;
    ActiveNextBtn(false);
    PlayCommonAudio("next scene", 1);
}

// The handlers are chosen by game_step, so the step number must be final before this is called.
// The decoration steps get none here: their shelf items answer taps through their own OnBegin.
void IcecreamGameManager::SetTouchReciever(Ref<TouchReciever> touchReciever) {
    // ReturnJug puts the jug back at this place, so it has to be noted before the first drag.
    m_startPos = touchReciever->Position();
    // Wraps a handler that needs no touch data into the form the receiver calls.
    const auto each = [this](void (IcecreamGameManager::*handler)()) {
        return [this, handler](Touch) { (this->*handler)(); };
    };
    switch (game_step) {
    case 1:
        touchReciever->SetOnTouchBegin([this, touchReciever](Touch) { OnSelectFruit(touchReciever); });
        break;
    case 2:
        touchReciever->SetOnTouchBegin(each(&IcecreamGameManager::OnBlenderPress))
            ->SetOnTouchDrag(each(&IcecreamGameManager::OnBlenderHold))
            ->SetOnTouchEnd(each(&IcecreamGameManager::OnBlenderRelease));
        break;
    case 3:
        touchReciever->SetOnTouchBegin(each(&IcecreamGameManager::OnJugLift))
            ->SetOnTouchDrag([this](Touch touch) { OnJugDrag(touch); })
            ->SetOnTouchEnd(each(&IcecreamGameManager::OnJugDrop));
        break;
    case 4:
        touchReciever->SetOnTouchBegin(each(&IcecreamGameManager::OnLever));
        break;
    case 6:
        touchReciever->SetOnTouchBegin(each(&IcecreamGameManager::OnFreezerPress))
            ->SetOnTouchDrag(each(&IcecreamGameManager::OnFreezerHold))
            ->SetOnTouchEnd(each(&IcecreamGameManager::OnFreezerRelease));
        break;
    case 7:
        touchReciever->SetOnTouchBegin(each(&IcecreamGameManager::OnScoopGrip))
            ->SetOnTouchDrag(each(&IcecreamGameManager::OnScoopScrape))
            ->SetOnTouchEnd([this](Touch) {
                if (!StepBlocked())
                    IsScoopTouched = false;
            });
        break;
    default:
        break;
    }
}

// The choice of cone or cup, and the hints.

void IcecreamGameManager::SetType() {
    // The choice falls at the end of the blending, just before the first step that differs by
    // type. Any key other than "cup" gives a cone.
    SelectIcecreamType(*RunGameSetting::ResKey == "cup" ? "cup" : "cone");
}

void IcecreamGameManager::SelectIcecreamType(const std::string& icecreamType) {
    // Only the first choice counts; a repeated call must not start a second change of step.
    if (!Record().ice_selected_IcecreamType.empty())
        return;
    Record().ice_selected_IcecreamType = icecreamType;
    SetNextStep(0.1f);
}

void IcecreamGameManager::HintFinger(bool active) {
    if (const auto hint = Scenes::Find("hintBtn"); hint && hint->ChildCount() > 0)
        hint->Child(0)->SetActive(active);
}

void IcecreamGameManager::ShowSelectTuto() {
    // canTuto is up only during the flavour step, and shownTuto keeps a clip that asks repeatedly
    // to one hint. The stored counter goes 0, 1, 2, and at 2 the hint no longer appears.
    if (!canTuto || shownTuto)
        return;
    shownTuto = true;
    const int shown = GameUtilities::HintsShown(Key::ICE_TUTORIAL_STEP1_2);
    if (shown > 1)
        return;
    Store::SetInt(Key::ICE_TUTORIAL_STEP1_2, shown + 1);
    ShowTutorial("tutorial_select_fruit");
}

// The step is remembered when the hint is ordered. A player who has moved on within the second
// sees no hint, and the counter is not used up; otherwise the hint comes the first two times.
void IcecreamGameManager::ShowHintLater(const char* counterKey, const char* state) {
    const int step = game_step;
    Later(HINT_DELAY, [this, counterKey, state, step] {
        const int shown = GameUtilities::HintsShown(counterKey);
        if (step != game_step || shown > 1)
            return;
        Store::SetInt(counterKey, shown + 1);
        ShowTutorial(state);
    });
}

// The check button and the gauge.

void IcecreamGameManager::NextBtnAddListener() {
    nextBtn->onClick.Add([this] { OnNextBtn(); });
}

void IcecreamGameManager::OnNextBtn() {
    if (IsSetNext)
        return;
    IsSetNext = true;
    HideTutorial();
    // The first press in a decoration step only changes the shelf, so the button does not play its
    // tap clip for it.
    const bool firstDecoPress = (game_step == 5 || game_step == 8) && !completedDeco;
    if (!firstDecoPress)
        okBtn->Play("btn_check_tap", 0);
    PlayCommonAudio("ok button", 1);
    SetNextStep(0);
}

// Besides showing or hiding the gauge this finds its inner image; until it has run once, SetGauge
// does nothing.
void IcecreamGameManager::ShowGauge(bool shown) {
    gauge = coreUICanvas->Child(3);
    gauge->SetActive(shown);
    gauge_inner = gauge->Child(0)->Get<Image>();
}

void IcecreamGameManager::SetGauge(float share) {
    if (gauge_inner)
        gauge_inner->SetFillAmount(share);
}

// The flavour.

void IcecreamGameManager::OnSelectFruit(Ref<TouchReciever> button) {
    if (StepBlocked())
        return;
    HintFinger(false);
    HideTutorial();
    const auto renderer = button->Get<SpriteRenderer>();
    // A second tap on the chosen flavour changes nothing. Going on would only replay its clip and
    // voice.
    if (renderer == selectedFruitSR)
        return;
    // The old plate gets its fruit back before fruitBackup is overwritten with the new one; in the
    // other order the old picture would be lost.
    ResetFruitSprite();
    selectedFruitSR = renderer;
    fruitBackup = renderer->sprite;
    renderer->sprite = emptyPlate;
    selectAnim->Play(button->Name(), 0);
    if (const auto glow = button->Child(0)->Get<Animator>()) {
        glow->Rebind();
        glow->Play("New State", 0);
    }
    // Button names must begin with "select_": "select_strawberry" is recorded as "strawberry". The
    // same full name is also the state played on the blender.
    const std::string flavour = button->Name().substr(std::string_view("select_").size());
    Record().ice_selected_FruitName = flavour;
    PlayAudio("topping applied");
    // The flavour is captured by value, so the voice names the button that was tapped even if
    // another is chosen before the delay is over.
    Later(VOICE_TERM, [this, flavour] {
        if (audioSource && audioSource->IsPlaying())
            audioSource->Stop();
        PlayLocalAudio("10.icecream_" + flavour);
    });
    ActiveNextBtn(true);
    if (const auto hint = Scenes::Find("HintCanvas"))
        hint->SetActive(false);
}

void IcecreamGameManager::ResetFruitSprite() {
    if (selectedFruitSR)
        selectedFruitSR->sprite = fruitBackup;
}

Routine IcecreamGameManager::CorSelectGlow() {
    co_await Seconds(1);
    const int index = Random::Int(0, 6);
    // An index with no button behind it simply means that nothing glows.
    if (index < touchRecievers_Step2.Count()) {
        const Ref<TouchReciever> button = touchRecievers_Step2[index];
        const auto renderer = button->Get<SpriteRenderer>();
        if (!renderer->sprite || renderer->sprite->name != "btn_press") {
            const auto glow = button->Child(0)->Get<Animator>();
            glow->Rebind();
            glow->Play("02_select_glow", 0);
        }
    }
    co_await Seconds(1);
}

// The blender.

void IcecreamGameManager::PlayBlenderAnim() {
    // The clip's length is looked up by the flavour's state name; if no clip has that name, the
    // earlier length is kept. Play is skipped when the state is already running, so a new press
    // goes on from where the last release stopped.
    const std::string state = BlendState(Flavour());
    if (const auto clip = blenderAnim->Clips().Find([&](const auto& clip) { return clip->name == state; }))
        blendAnimTime = clip->length;
    if (!blenderAnim->IsInState(state))
        blenderAnim->Play(state);
}

void IcecreamGameManager::OnBlenderPress() {
    if (StepBlocked() || blendEnded)
        return;
    HideTutorial();
    objController->SetBlenderBtn(true);
    PlayAudio("blender on");
    // The running noise follows the switch-on sound after a short gap, unless the blending has
    // ended by then.
    Later(VOICE_TERM, [this] {
        if (!blendEnded)
            ResumeOrPlay(blenderSource, "blender");
    });
    PlayBlenderAnim();
    blenderAnim->speed = 1;
    if (guideGVT && guideGVT->IsActiveSelf())
        guideGVT->SetActive(false);
}

void IcecreamGameManager::OnBlenderHold() {
    if (StepBlocked() || blendEnded)
        return;
    // The noise is started again whenever it runs out while the button is still held.
    if (blenderSource && !blenderSource->IsPlaying())
        blenderSource = PlayAudio("blender");
    HideTutorial();
    // HoldFills moves the timer forward, so it is called once per drag and its answer kept for the
    // test below.
    const bool full = HoldFills();
    if (!playedBlenderSound && curBlendAnimTime >= BLEND_SOUND_SHARE * blendAnimTime) {
        playedBlenderSound = true;
        PlayAudio("select completed");
    }
    if (!full)
        return;
    // Set before anything else, so that the release which follows the full hold is ignored and no
    // further drag can end the step a second time.
    blendEnded = true;
    LetGo(blenderSource);
    PlayFx(Constant::FX_FIREWORKS, {}, false);
    blenderAnim->speed = 0;
    Later(VOICE_TERM, [this] {
        ShowGauge(false);
        SetType();
    });
}

// Only the clip and the sound stop. The timer and the gauge keep their values, so the blending can
// be done in several short holds.
void IcecreamGameManager::OnBlenderRelease() {
    if (StepBlocked() || blendEnded)
        return;
    objController->SetBlenderBtn(false);
    blenderAnim->speed = 0;
    LetGo(blenderSource);
}

// The jug.

void IcecreamGameManager::OnJugLift() {
    HideTutorial();
    if (blenderShadow)
        blenderShadow->SetActive(false);
}

void IcecreamGameManager::OnJugDrag(const Touch& touch) {
    if (!StepBlocked()) {
        HideTutorial();
        // The jug hangs below the touch point, so the finger does not cover it.
        DragObj(stepTouchReciever->Owner(), {touch.position.x, touch.position.y - JUG_BELOW_FINGER, DRAG_DEPTH});
    } else {
        ReturnJug();
    }
}

void IcecreamGameManager::OnJugDrop() {
    if (StepBlocked())
        return;
    // IsCollision is raised and lowered by the jug's own overlap handlers. A drop beside the
    // target sends the jug home, and the player may try again.
    if (!IsCollision)
        return ReturnJug();
    // A jug that has begun to pour must not be picked up again; the ban holds until the next step
    // is set up.
    IsTouchBen = true;
    blenderAnim->SetEnabled(true);
    const std::string& flavour = Flavour();
    if (!IsCup()) {
        PlayAudio("pouring milk");
        blenderAnim->Play(PourState(flavour, false), 0);
        if (fillAnim)
            fillAnim->Play(FillState(flavour, false), 0);
        if (const auto star = Scenes::Find("img_machine_star"))
            star->Get<Animator>()->SetEnabled(true);
        if (glowObj)
            glowObj->SetActive(false);
        Later(TUB_TWINKLE_DELAY, [this] { PlayFx(Constant::FX_CIRCLE_TWINKLE, TUB_TWINKLE, true); });
    } else {
        PlayAudio("pour");
        blenderAnim->Play(PourState(flavour, true), 0);
        fillAnim->Play(FillState(flavour, true), 0);
        Later(CUP_TWINKLE_DELAY, [this] { PlayFx(Constant::FX_CIRCLE_TWINKLE_2, CUP_TWINKLE, true); });
    }
    SetNextStep(STEP4_DELAY);
}

void IcecreamGameManager::ReturnJug() {
    stepTouchReciever->SetPosition(m_startPos);
    if (blenderShadow)
        blenderShadow->SetActive(true);
    if (glowObj)
        glowObj->SetActive(true);
}

// The soft-serve lever.

void IcecreamGameManager::OnLever() {
    if (StepBlocked())
        return;
    HideTutorial();
    PlayAudio("icecream machine");
    // One pull is enough: the ban goes up before the clips start, so further taps cannot order a
    // second firework or step change.
    IsTouchBen = true;
    if (const auto glow = Scenes::Find("lever_glow"))
        glow->Get<Animator>()->SetEnabled(false);
    leverAnim->Play("ani_lever", 0);
    leverAnim->Child(0)->Child(1)->SetActive(false);
    // Step set-up froze this animator on the first picture of the soft ice cream; from here it may
    // run.
    blenderAnim->speed = 1;
    StartRoutine(CorPlaySoftAnim(SOFT_DELAY));
    Later(LEVER_FIREWORK_DELAY, [this] {
        PlayFx(Constant::FX_FIREWORKS_ONE, {}, true);
        PlayAudio("select completed");
    });
    SetNextStep(LEVER_NEXT_DELAY);
}

Routine IcecreamGameManager::CorPlaySoftAnim(float delay) {
    co_await Seconds(delay);
    blenderAnim->Play(SoftState(Flavour()));
}

// The freezer.

void IcecreamGameManager::PlayFreezeAnim() {
    const std::string state = FreezeState(Flavour());
    // The hold is timed by the animator's first clip, whatever the flavour, while the state to
    // play is picked by flavour.
    const List<Ref<AnimationClip>> clips = blenderAnim->Clips();
    if (!clips.Empty())
        blendAnimTime = clips[0]->length;
    if (!blenderAnim->IsInState(state))
        blenderAnim->Play(state);
}

void IcecreamGameManager::OnFreezerPress() {
    if (StepBlocked() || blendEnded)
        return;
    ResumeOrPlay(cupAS, "freezing");
    HideTutorial();
    freezeAnim->speed = blenderAnim->speed = 1;
    PlayFreezeAnim();
}

void IcecreamGameManager::OnFreezerHold() {
    if (StepBlocked() || blendEnded)
        return;
    HideTutorial();
    if (!HoldFills())
        return;
    // The source is given up without a pause, so the freezing sound is not cut off by the change
    // of step.
    cupAS = nullptr;
    blendEnded = true;
    blenderAnim->speed = 0;
    SetNextStep(0);
}

void IcecreamGameManager::OnFreezerRelease() {
    if (StepBlocked() || blendEnded)
        return;
    // The source is kept and only paused, so that ResumeOrPlay can carry on with the same sound at
    // the next press.
    if (cupAS)
        cupAS->Pause();
    freezeAnim->speed = blenderAnim->speed = 0;
}

// The scoop.

void IcecreamGameManager::OnScoopGrip() {
    if (StepBlocked())
        return;
    HideTutorial();
    // CorSetScoopLine clears this grip at every change of line, so a finger that stays down does
    // not scrape the next line until it is lifted and set down again.
    IsScoopTouched = true;
}

void IcecreamGameManager::OnScoopScrape() {
    if (StepBlocked())
        return;
    HideTutorial();
    // The scoop moves only while it lies on its current line and has been gripped.
    if (!IsCollision || !IsScoopTouched)
        return;
    const Ref<SceneObject> scoop = stepTouchReciever->Owner();
    DragObj(scoop);
    // The drag follows the finger freely, so the place is corrected at once: x is fixed to the
    // line, and y is held between 0 and 4. A finger at y = 5.2 leaves the scoop at 4, one at -1
    // leaves it at 0.
    scoop->SetPosition({objController->scoopPosX, Math::Clamp(scoop->Position().y, SCOOP_LOWEST, SCOOP_HIGHEST), 0});
    if (objController->scoop)
        objController->scoop->InstantiateMaskObj();
    // Drags arrive far more often than the sound should; the flag lets it start at most once a
    // second.
    if (!isPlayingScratch) {
        isPlayingScratch = true;
        StartRoutine(CorPlayScratchSound());
    }
}

Routine IcecreamGameManager::CorPlayScratchSound() {
    PlayAudio("scratch");
    co_await Seconds(1);
    isPlayingScratch = false;
}

void IcecreamGameManager::PlayScoopSound() {
    PlayAudio("scoop cup");
}

// Sounds and states.

bool IcecreamGameManager::HoldFills() {
    // Adds one frame's time at each call, so it must run once per frame of the hold. If the target
    // is 4 seconds, 1 second of holding fills a quarter of the gauge. blendAnimTime has to be set
    // by PlayBlenderAnim or PlayFreezeAnim beforehand.
    curBlendAnimTime += Time::Delta();
    SetGauge(curBlendAnimTime / (BLEND_END_SHARE * blendAnimTime));
    return curBlendAnimTime >= BLEND_END_SHARE * blendAnimTime;
}

// The source is taken by reference, so a newly started one is stored in the caller's field for the
// next pause or resume.
void IcecreamGameManager::ResumeOrPlay(Ref<SoundSource>& source, const std::string& audioName) {
    if (source)
        source->Resume();
    else
        source = PlayAudio(audioName);
}

void IcecreamGameManager::LetGo(Ref<SoundSource>& source) {
    // A paused and emptied source goes back to the pool: the next press takes a new one.
    if (source) {
        source->Pause();
        source->SetClip(nullptr);
        source = nullptr;
    }
}

// Gives null while no sound data is loaded, so whoever keeps the result has to test it before use.
Ref<SoundSource> IcecreamGameManager::PlayAudio(const std::string& audioName) {
    return m_soundData ? SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(audioName), 1) : nullptr;
}

Ref<SoundSource> IcecreamGameManager::PlayLocalAudio(const std::string& audioName) {
    return m_locSoundData ? SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(audioName), 1) : nullptr;
}

// The names must match the animator's states letter for letter, odd spellings included. For a cup,
// "strawberry" gives "03_blender_pour_scoop" and "rainbow" gives "03_blend_poor_scoop_rainbow";
// other flavours are added at the end.
std::string IcecreamGameManager::PourState(const std::string& flavour, bool cup) {
    if (flavour == PLAIN)
        return cup ? "03_blender_pour_scoop" : "03_blender_pour";
    if (flavour == RAINBOW)
        return cup ? "03_blend_poor_scoop_rainbow" : "03_blend_poor_rainbow";
    return (cup ? "03_blender_pour_scoop_" : "03_blender_pour_") + flavour;
}

// Here no flavour is an exception: a strawberry cone gives "soft_fill_strawberry".
std::string IcecreamGameManager::FillState(const std::string& flavour, bool cup) {
    return (cup ? "scoop_fill_" : "soft_fill_") + flavour;
}

// Only the plain flavour goes without a suffix; rainbow follows the common rule and gives
// "make_soft_icecream_rainbow".
std::string IcecreamGameManager::SoftState(const std::string& flavour) {
    return flavour == PLAIN ? "make_soft_icecream" : "make_soft_icecream_" + flavour;
}

std::string IcecreamGameManager::FreezeState(const std::string& flavour) {
    return flavour == PLAIN ? "freeze_icecream" : "freeze_icecream_" + flavour;
}

}
