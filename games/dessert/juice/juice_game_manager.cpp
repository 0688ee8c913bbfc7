/*
 * Runs the juice game as three steps, each started by SetNextStep: choosing two fruits, pouring,
 * and decorating. CorSetNextStep raises game_step, waits, and hands over to the routine of that
 * step; a further call during decoration ends the game instead. The fruit toggles set in OnFruit
 * decide the mix, the pour and the finished juice through GetMixedFruitIndex, so they must stay
 * unchanged after the lever moves. IsTouchBen and leverPressed keep touches out while animations
 * and delayed calls are pending.
 */
#include "games/dessert/juice/juice_game_manager.h"

namespace Quorbel::Dessert {
namespace {

using Key = PlayerPrefsKey;
using Constant = DessertCommonConstant;

constexpr float BGM_VOLUME = 0.125f;
constexpr float TOUCHPAD_DELAY = 0.5f, BTN_TUTORIAL_SECONDS = 3.75f;
constexpr float HINT_FINGER_SECONDS = 10;
constexpr float CANCEL_HIDE_SECONDS = 1.25f, FRUIT_VOICE_DELAY = 0.35f, LEVER_DELAY = 1.23f, TOUCH_BAN_SECONDS = 1.3f;
constexpr float MIX_DELAY = 0.5f, MIX_SECONDS = 5;
constexpr float SLIDE_SECONDS = 1, POUR_SOUND_DELAY = 0.2f, DELICIOUS_DELAY = 3.5f, POUR_SECONDS = 6;
constexpr float SCROLL_DEMO_DELAY = 1;
constexpr Vec3 RESULT_PLACE = {5, -2.2f, 0};
constexpr float RESULT_SCALE = 0.01f;
/// Where the button tutorial leaves the four fruit buttons.
constexpr std::array<Vec3, 4> BUTTON_PLACES = {Vec3{-2.98f, 0.68f, 0}, Vec3{-1.015f, 0.68f, 0}, Vec3{0.96f, 0.68f, 0},
                                               Vec3{2.91f, 0.68f, 0}};

/// The fruit's effect comes a little after the drop sound: sooner for the lemon, softer for the kiwi.
float FruitSoundDelay(int fruit) {
    return fruit == 1 ? 0.225f : 0.345f;
}

float FruitSoundVolume(int fruit) {
    return fruit == 2 ? 0.5f : 1;
}

// Acts only on a source that is still playing, so a null or finished one is left as it is.
void CutVoice(const Ref<SoundSource>& source) {
    if (source && source->IsPlaying()) {
        source->Pause();
        source->SetClip(nullptr);
    }
}

}

void JuiceGameManager::InitGame() {
    game_type = GAME_TYPE::JUICE;
    DessertJuiceGameFramework::InitGame();
    // OnFruit writes a name only into an empty slot, so names left from an earlier game would keep
    // the new choice from being recorded.
    Record().juice_selected_FruitName_1.clear();
    Record().juice_selected_FruitName_2.clear();
    SoundPlayer::Instance()->PlayBGM(m_dessertData->GetSoundData()->GetBGMClip("juice bgm"), BGM_VOLUME);
    nextBtn->onClick.Add([this] { SetNextStep(0); });
    currentStepObj = stepObjs[0];
    currentStepObj->SetActive(true);
    if (tutorial_juice_deco)
        tutorial_juice_deco->SetActive(false);
    SetNextStep(0);
}

void JuiceGameManager::SetNextStep(float delay) {
    // A hint still counting down belongs to the step being left.
    corFinger.Stop();
    StartRoutine(CorSetNextStep(delay));
}

Routine JuiceGameManager::CorSetNextStep(float delay) {
    IsTouchBen = true;
    // Tested before game_step goes up, so the check button pressed during decoration ends the game
    // rather than opening a step 3. This branch returns without lifting the touch ban.
    if (game_step == 2) {
        DisableTutorial();
        Log::Info("JUICE GAME END");
        if (const auto juice = Scenes::Find("juice_parent")) {
            // The copy hangs under the manager's own parent and is made before the step object is
            // destroyed, so the decorated juice outlasts the step.
            const Ref<SceneObject> result = juice->Copy(Parent());
            result->name = "ResultObj";
            result->SetPosition(RESULT_PLACE);
            result->SetLocalScale(RESULT_SCALE);
        }
        currentStepObj->Destroy();
        // OnGameLoop in the framework waits for this flag, so setting it lets the outro and the
        // ending follow.
        IsGameEnd = true;
        ActiveNextBtn(false);
        PlayEffect("ok button", 1);
        PlayEffect("next scene", 1);
        co_return;
    }
    // Raised before the wait, so during the delay the rest of the class already sees the new step.
    // After the lever, for example, game_step is 1 through the five seconds of mixing.
    ++game_step;
    co_await Seconds(delay);
    if (game_step == 0) {
        co_await CorFruitTutorial();
        SetUpFruits();
    } else if (game_step == 1) {
        co_await CorPour();
    } else if (game_step == 2) {
        co_await CorDecoration();
    }
    ResetTouchBen();
}

// Step 0: the fruits.

Routine JuiceGameManager::CorFruitTutorial() {
    // Fetched before the early return below, because OnFruit uses tutorial_lever without a null
    // check even when the button tutorial is not played.
    tutorial_lever = currentStepObj->Child(1)->Get<Animator>();
    audioSource = PlayVoice("08.juice_lets pick ");
    if (GameUtilities::WasShown(Key::JUICE_TUTORIAL_BTN))
        co_return;
    co_await Seconds(TOUCHPAD_DELAY);
    touchPad->SetActive(true);
    tutorial_btn = currentStepObj->Get<Animator>();
    if (!tutorial_btn)
        co_return;
    // Saved before the clip plays, so a tutorial that is left halfway still counts as shown.
    Store::SetInt(Key::JUICE_TUTORIAL_BTN, 1);
    btnTrans.Clear();
    for (const char* name : {"btn_strawberry", "btn_lemon", "btn_kiwi", "btn_blueberry"})
        btnTrans.Add(Scenes::Find(name));
    // The touch ban doubles as the signal the loop waits on: BtnTutoEnd clears it when the clip
    // ends, and otherwise the loop gives up after 3.75 seconds.
    IsTouchBen = true;
    tutorial_btn->SetEnabled(true);
    tutorial_lever->SetActive(true);
    float waited = 0;
    while (IsTouchBen && waited <= BTN_TUTORIAL_SECONDS) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    IsTouchBen = false;
    tutorial_btn->SetEnabled(false);
    tutorial_lever->SetActive(false);
}

void JuiceGameManager::BtnTutoEnd() {
    // Bounded by both lists, so with btnTrans still empty no button is moved.
    for (int i = 0; i < btnTrans.Count() && i < int(BUTTON_PLACES.size()); ++i)
        btnTrans[i]->SetLocalPosition(BUTTON_PLACES[i]);
    IsTouchBen = false;
    touchPad->SetActive(false);
}

void JuiceGameManager::SetUpFruits() {
    listFruitAnim.Clear();
    for (const auto& fruit : Scenes::Find("01_ingredient")->Children())
        listFruitAnim.Add(fruit->Get<Animator>());
    listFruitToggle.Clear();
    listFruitTR.Clear();
    // Both lists get one entry per fruit up front, because the loop over the receivers writes
    // listFruitTR by index.
    for (int i = 0; i < listFruitAnim.Count(); ++i) {
        listFruitToggle.Add(false);
        listFruitTR.Add(nullptr);
    }
    // The fruit buttons come first and the lever last, so that each button's place in the search is its fruit's.
    const auto receivers = Scenes::Find("machine_body")->GetAllInChildren<TouchReciever>();
    for (int i = 0; i < receivers.Count(); ++i) {
        if (receivers[i]->Name().find("btn") != std::string::npos) {
            listFruitTR[i] = receivers[i];
        } else {
            stepTouchReciever = receivers[i];
            leverAnim = receivers[i]->Get<Animator>();
        }
        // The lever goes through here too but gets no handler, since SetTouchReciever turns away
        // names without "btn_"; SelectedFruitEnd moves the lever instead.
        SetTouchReciever(receivers[i]);
    }
    stepAnim = Scenes::Find("juice_machine_pos")->Get<Animator>();
    HintFinger();
}

void JuiceGameManager::SetTouchReciever(Ref<TouchReciever> touchReciever) {
    if (game_step != 0 || touchReciever->Name().find("btn_") == std::string::npos)
        return;
    // Dropping four characters leaves the fruit's name, "btn_kiwi" giving "kiwi", so the prefix
    // must stand at the start. The index found here must match the fruit's place in listFruitAnim
    // and listFruitTR.
    const int fruit = GameUtilities::GetJuiceFruitIndex(touchReciever->Name().substr(4));
    touchReciever->SetOnTouchBegin([this, fruit](Touch) { OnFruit(fruit); });
}

void JuiceGameManager::OnFruit(int index) {
    if (IsTouchBen || IsGameEnd || leverPressed)
        return;
    HintFinger();
    DessertRecord& record = Record();
    const std::string name = GameUtilities::GetJuiceFruitName(index);
    const Ref<SceneObject> button = listFruitTR[index]->Owner();
    const Ref<Animator> fruit = listFruitAnim[index];
    if (listFruitToggle[index]) {
        // Only the slot holding this fruit is emptied, and the next pick takes the first empty
        // one. After A and B are chosen, cancelling A and picking C leaves C in the first slot and
        // B in the second.
        for (std::string* chosen : {&record.juice_selected_FruitName_1, &record.juice_selected_FruitName_2}) {
            if (*chosen == name)
                chosen->clear();
        }
        IsTouchBen = true;
        --selectedFruitCnt;
        listFruitToggle[index] = false;
        Tween::MoveLocalY(button, BTN_POSY_UP, BTN_ANIM_TIME);
        fruit->Play("cancel_" + name);
        // Hidden after 1.25 seconds, just inside the 1.3-second touch ban, so the fruit cannot be
        // picked again and then vanish through this late call.
        Later(CANCEL_HIDE_SECONDS, [fruit] { fruit->SetActive(false); });
        CutVoice(audioSource);
        PlayEffect("redofruits", 1);
        PlayEffect("backward", 1);
        leverAnim->Play("New State");
        tutorial_lever->SetActive(false);
        tutorial_lever->SetEnabled(false);
    } else if (selectedFruitCnt >= 2) {
        // A refused third fruit changes no state and starts no ban, so a chosen fruit can be
        // cancelled right away.
        PlayEffect("fail", 1);
        return;
    } else {
        IsTouchBen = true;
        ++selectedFruitCnt;
        listFruitToggle[index] = true;
        Tween::MoveLocalY(button, 0, BTN_ANIM_TIME);
        fruit->SetActive(true);
        fruit->Play("drop_" + name);
        if (record.juice_selected_FruitName_1.empty())
            record.juice_selected_FruitName_1 = name;
        else if (record.juice_selected_FruitName_2.empty())
            record.juice_selected_FruitName_2 = name;
        PlayEffect("drop fruits", 1);
        Later(FruitSoundDelay(index), [this, name, index] { PlayEffect(name, FruitSoundVolume(index)); });
        Later(FRUIT_VOICE_DELAY, [this, name] {
            CutVoice(audioSource);
            audioSource = PlayVoice("08.juice_" + name);
        });
        if (selectedFruitCnt == 2) {
            // The lever hint shows while the saved count is 0 or 1, and shownTutorial limits it to
            // once a game even if fruits are cancelled and picked again.
            const int shown = GameUtilities::HintsShown(Key::JUICE_TUTORIAL_LEVER);
            if (shown <= 1 && !shownTutorial) {
                shownTutorial = true;
                Store::SetInt(Key::JUICE_TUTORIAL_LEVER, shown + 1);
                tutorial_lever->SetActive(true);
                tutorial_lever->SetEnabled(true);
            }
            Later(LEVER_DELAY, [this] {
                if (audioSource)
                    audioSource = PlayVoice("08.juice_press the btn");
                // The ban from this pick would otherwise run until 1.3 seconds, and
                // SelectedFruitEnd, called at 1.23, does nothing while it holds.
                ResetTouchBen();
                SelectedFruitEnd();
            });
        }
    }
    Later(TOUCH_BAN_SECONDS, [this] { ResetTouchBen(); });
}

void JuiceGameManager::SelectedFruitEnd() {
    // Checked again because this runs from a delayed call. An open hint popup also stops it here,
    // leaving both fruits chosen and the lever unmoved.
    if (selectedFruitCnt < 2)
        return;
    corFinger.Stop();
    HideHintFinger();
    if (IsTouchBen || IsGameEnd || Scenes::Find("hintPopup"))
        return;
    IsTouchBen = true;
    // Keeps OnFruit shut even when the pick's own ban timer fires shortly after this, and stops
    // HintFinger from starting a new countdown.
    leverPressed = true;
    leverAnim->Play("machine_lever");
    Later(MIX_DELAY, [this] { PlayMixAnim(); });
    // Counted from the lever, not from the mix: the mix starts at 0.5 seconds, which leaves it 4.5
    // before the pour.
    SetNextStep(MIX_SECONDS);
    tutorial_lever->SetActive(false);
    CutVoice(audioSource);
    PlayEffect("level", 1);
    Later(MIX_DELAY, [this] { PlayEffect("blender", 1); });
}

// Works from the toggles, so the order of picking does not matter. Lemon (1) and blueberry (3)
// match the fifth pair and give 5; kiwi and blueberry match none and fall through to 6, as does an
// unfinished choice.
int JuiceGameManager::GetMixedFruitIndex() const {
    const auto chosen = [this](int fruit) { return fruit < listFruitToggle.Count() && listFruitToggle[fruit]; };
    constexpr std::array<std::pair<int, int>, 5> PAIRS = {{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}}};
    for (std::size_t i = 0; i < PAIRS.size(); ++i) {
        if (chosen(PAIRS[i].first) && chosen(PAIRS[i].second))
            return int(i) + 1;
    }
    return 6;
}

void JuiceGameManager::PlayMixAnim() {
    for (const auto& fruit : listFruitAnim)
        fruit->SetActive(false);
    // The animator needs a trigger for each result, mix_1 to mix_6; PlayPourAnim asks the same of
    // the cup with pour_1 to pour_6.
    stepAnim->SetTrigger(Format("mix_{}", GetMixedFruitIndex()));
}

// The hints.

void JuiceGameManager::HideHintFinger() {
    if (const auto hint = Scenes::Find("hintBtn"); hint && hint->ChildCount() > 0)
        hint->Child(0)->SetActive(false);
}

void JuiceGameManager::HintFinger() {
    // Each call hides the finger and restarts the ten seconds, so it appears only after that long
    // without a fruit being touched.
    HideHintFinger();
    corFinger.Stop();
    if (game_step <= 1 && !leverPressed)
        corFinger = StartRoutine(CorHintFinger());
}

Routine JuiceGameManager::CorHintFinger() {
    co_await Seconds(HINT_FINGER_SECONDS);
    if (const auto hint = Scenes::Find("hintBtn"); hint && hint->ChildCount() > 0)
        hint->Child(0)->SetActive(true);
    if (tutorial_lever)
        tutorial_lever->SetActive(false);
}

void JuiceGameManager::DisableTutorial() {
    if (tutorial_juice_deco)
        tutorial_juice_deco->SetActive(false);
}

// Step 1: the pour.

Routine JuiceGameManager::CorPour() {
    Tween::MoveLocalY(currentStepObj, STEP_OBJ_POSY_UP, SLIDE_SECONDS);
    PlayEffect("slide down", 1);
    pourAnim = Scenes::Find("juice_cup_pos")->Get<Animator>();
    // From here stepAnim is the lever and no longer the machine, so the call after the slide hides
    // the lever.
    stepAnim = leverAnim;
    co_await Seconds(SLIDE_SECONDS);
    stepAnim->SetActive(false);
    PlayPourAnim();
    co_await Seconds(POUR_SECONDS);
    // Pouring takes no touch, so the routine itself asks for the next step.
    SetNextStep(0);
}

void JuiceGameManager::PlayPourAnim() {
    pourAnim->SetTrigger(Format("pour_{}", GetMixedFruitIndex()));
    Later(POUR_SOUND_DELAY, [this] { PlayEffect("pour juice", 1); });
    Later(DELICIOUS_DELAY, [this] { audioSource = PlayVoice("08.juice_looks delicious"); });
}

// Step 2: the decoration.

Routine JuiceGameManager::CorDecoration() {
    corFinger.Stop();
    HideHintFinger();
    PlayEffect("next scene", 1);
    // Runs beside this routine, so the step objects are swapped one second into the transition.
    StartRoutine(CorTransition());
    co_await Seconds(1);
    currentStepObj->SetActive(false);
    co_await NextFrame();
    currentStepObj = stepObjs[1];
    currentStepObj->SetActive(true);
    // Gives the new step a frame to come alive before its components are searched for.
    co_await NextFrame();
    if (const auto selector = Scenes::FindComponent<ChSelector>())
        selector->ActiveCh();
    objController = Scenes::FindComponent<Juice_ObjController>();
    // The mixed index counts from 1 and the list from 0: kiwi with blueberry, 6, shows
    // listJuice[5].
    objController->SetJuice(GetMixedFruitIndex() - 1);
    objController->PlayGlow();
    ActiveNextBtn(true);
    if (!GameUtilities::WasShown(Key::JUICE_TUTORIAL_DECO)) {
        Store::SetInt(Key::JUICE_TUTORIAL_DECO, 1);
        // The shelf is looked up when the delay ends rather than captured now, so nothing happens
        // if it is gone by then.
        Later(SCROLL_DEMO_DELAY, [] {
            if (const auto shelf = Scenes::FindComponent<Juice_ObjController>(); shelf && shelf->m_scrollAnim)
                shelf->m_scrollAnim->SetEnabled(true);
        });
    }
}

}
