/*
 * Plays the sandwich's two pages, with the parts talking through named messages rather than direct
 * calls. On the bread page a tap picks the loaf, and a full stroke of the knife's slider sends
 * "CutBread"; the second cut brings up the check button. On the toast page a tap picks the print
 * and the lever starts the toasting, which ends by setting the manager's curStep to End. Bread and
 * print are kept in the shared manager, so the toast page and the finished sandwich can read what
 * was chosen earlier.
 */
#include "games/cooking/sandwich/sandwich_steps.h"

#include "games/cooking/shared/finger_hints.h"

#include <cmath>

namespace Quorbel::Cooking {
namespace {

// The pages use the result without testing it, so the manager must exist before any of them
// starts.
Ref<BaseGameManager> Game() {
    return *BaseGameManager::Instance;
}

void PauseHint() {
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->StopTutorial(false);
}

void EndHint() {
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->StopTutorial(true);
}

void SetPhase(SandwichTutoStepType phase) {
    SandwichManager::curStepType = phase;
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Trigger(const Ref<Animator>& animator, const std::string& trigger) {
    if (!animator)
        return;
    // The object is turned on first, so that the animator is active when the trigger reaches it.
    animator->Owner()->SetActive(true);
    animator->SetTrigger(trigger);
}

}

// The bread page.

void SelectBread::OnStart() {
    Msg::Add("SelectBread1", &SelectBread::Select1, this);
    Msg::Add("SelectBread2", &SelectBread::Select2, this);
    Msg::Add("CutBread", &SelectBread::CutBread, this);
    SetPhase(SandwichTutoStepType::SelectBread);
    tutoCor = StartRoutine(CorTapHint());
}

Routine SelectBread::CorTapHint() {
    while (true) {
        for (const Vec3 at : {WHITE_HINT, BLACK_HINT}) {
            if (PastaTutorial::Instance)
                PastaTutorial::Instance->TouchTutorial(at, false);
            co_await Seconds(HINT_SECONDS);
            PauseHint();
        }
    }
}

void SelectBread::Select1() {
    Choose(SandwichType::White, 1);
}

void SelectBread::Select2() {
    Choose(SandwichType::Black, 2);
}

void SelectBread::Choose(SandwichType bread, int index) {
    // The choice is made once: a second tap in the moment before the loaf comes would show both loaves.
    if (curSelectIdx != -1)
        return;
    StartRoutine(CorChoose(bread, index));
}

Routine SelectBread::CorChoose(SandwichType bread, int index) {
    Game()->PlayEffect("appear");
    // The loop has to stop before the hint is ended, or its next turn would bring the finger back
    // over the chosen bread.
    tutoCor.Stop();
    EndHint();
    Game()->curSelectSandwichType = bread;
    // This index counts from 1 in button order, white 1 and black 2, and is used less one for
    // btnSelects and breakSkeletons. SandwichType runs the other way, Black 0 and White 1, so the
    // two can't be swapped for each other.
    curSelectIdx = index;
    Show(btnSelects[index - 1], true);
    co_await Seconds(LOAF_DELAY);
    ShowLoaf();
}

void SelectBread::ShowLoaf() {
    breakSkeletons[curSelectIdx - 1]->Owner()->SetActive(true);
    Show(selectPanelBg, false);
    Show(selectPanel, false);
    Show(selectBreadBg, true);
    Show(breadPanel, true);
    Game()->Speak("03.sandwich_slice the bread");
    SetPhase(SandwichTutoStepType::SliceBread);
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->DrawTutorial(KNIFE_FROM, KNIFE_TO, false);
    Game()->PlayEffect("try to touch");
}

void SelectBread::CutBread() {
    PauseHint();
    // isCutSuccess is false while a cut's animation plays, so a stroke made in that time is
    // dropped and not counted. CorCut sets it again once the animation has ended.
    if (!isCutSuccess)
        return;
    isCutSuccess = false;
    ++cutCount;
    // Two cuts finish the loaf. A third stroke returns here with isCutSuccess left false, so later
    // ones stop at the test above.
    if (cutCount > 2)
        return;
    cutShowCor.Stop();
    if (cutCount == 2)
        Msg::Send("HideKnifeSli");
    cutShowCor = StartRoutine(CorCut(cutCount == 1 ? "animation1" : "animation2", cutCount == 2));
}

Routine SelectBread::CorCut(std::string animation, bool last) {
    co_await SkeletonAnimUtil::PlayAndWait(breakSkeletons[curSelectIdx - 1], animation);
    Msg::Send("SetKnifeSlider");
    Trigger(particleAnim, "framework");
    Game()->PlayEffect("last star");
    isCutSuccess = true;
    if (!last)
        co_return;
    SetPhase(SandwichTutoStepType::None);
    Game()->ShowCheckBtn();
    EndHint();
    co_await Seconds(DONE_LINE_DELAY);
    Game()->Speak("03.sandwich_press green when done");
}

// The knife.

void KnifeMove::OnStart() {
    knifeSli = Get<Slider>();
    Msg::Add("HideKnifeSli", &KnifeMove::HideKnifeSli, this);
    Msg::Add("SetKnifeSlider", &KnifeMove::SetKnifeSlider, this);
    knifeSli->onValueChanged.Add([this](float value) { OnValue(value); });
}

void KnifeMove::OnValue(float value) {
    PauseHint();
    if (value != 1) {
        Msg::Send("CutAndPlayAudio");
        return;
    }
    isOne = true;
    SetKnifeSlider();
}

// OnValue sets isOne just before it calls this, and it is cleared at once, so one full stroke
// sends one "CutBread". The message of the same name, which CorCut sends after its animation, does
// nothing unless isOne is set.
void KnifeMove::SetKnifeSlider() {
    if (!isOne)
        return;
    isOne = false;
    const Ref<Slider> knife = knifeSli;
    Tween::Value(this, knife->Value(), 0, 0.1f, [knife](float value) { knife->SetValue(value); });
    if (!successIsHideSelf)
        SetLocalPosition(LinePos);
    Msg::Send("CutBread");
    if (successIsHideSelf)
        SetActive(false);
}

// A stroke let go before the end starts over: a knife released at 0.7 goes back to 0, and no cut
// is made.
void KnifeMove::OnPointerUp(const PointerEvent&) {
    if (knifeSli && knifeSli->Value() != 1)
        knifeSli->SetValue(0);
}

// The toast page.

void ToastBreakManager::OnStart() {
    slider->onValueChanged.Add([this](float value) { OnLever(value); });
    for (int index = 0; index < 2; ++index)
        trs[index] = breadSlices[index]->LocalPosition();
    // The pictures are in SandwichType order, black first. The bread must have been chosen before
    // this page starts, as it is read once here.
    const Ref<Sprite> plain = breadSprs[int(Game()->curSelectSandwichType)];
    for (const Ref<SceneObject>& slice : breadSlices)
        slice->Get<Image>()->sprite = plain;
    Msg::Add("SelectGorvantiBrand", &ToastBreakManager::SelectGorvantiBrand, this);
    Msg::Add("SelectTollivexBrand", &ToastBreakManager::SelectTollivexBrand, this);
    Msg::Add("SelectNullBrand", &ToastBreakManager::SelectNullBrand, this);
    SetPhase(SandwichTutoStepType::Toast);
    tutoCor = StartRoutine(CorTapHint());
    Game()->Speak("03.sandwich_shall we choose");
}

Routine ToastBreakManager::CorTapHint() {
    while (true) {
        if (PastaTutorial::Instance)
            PastaTutorial::Instance->TouchTutorial(FIRST_PRINT_HINT, false);
        co_await Seconds(SelectBread::HINT_SECONDS);
        PauseHint();
        if (PastaTutorial::Instance)
            PastaTutorial::Instance->TouchTutorial(SECOND_PRINT_HINT, false);
        co_await Seconds(SelectBread::HINT_SECONDS);
        EndHint();
    }
}

void ToastBreakManager::SelectGorvantiBrand() {
    // A tap after the lever has locked is dropped. The finished sandwich takes its picture as
    // toasting starts, but CorCook reads the print only after the lights, so a change in between
    // would make the two differ.
    if (slider->IsInteractable())
        Choose(SandwichPrintingType::Gorvanti, selectable2);
}

void ToastBreakManager::SelectTollivexBrand() {
    if (slider->IsInteractable())
        Choose(SandwichPrintingType::Tollivex, selectable1);
}

void ToastBreakManager::SelectNullBrand() {
    Choose(SandwichPrintingType::None, selectable3);
}

void ToastBreakManager::Choose(SandwichPrintingType print, const Ref<SceneObject>& chosen) {
    StartRoutine(CorDrawHint());
    Game()->curSandwichPrintingType = print;
    // Here the index is the print's own number, None 0, Gorvanti 1 and Tollivex 2, unlike the
    // bread page's count from 1. It picks both the toasted picture and the spoken lines.
    curSelectIdx = int(print);
    // The chosen option shows its own object and hides its parent's image; the other two do the
    // reverse. Each choice sets all three, so changing one's mind leaves no old mark behind.
    for (const Ref<SceneObject>& option : {selectable3, selectable1, selectable2}) {
        option->SetActive(option == chosen);
        if (const Ref<Image> unchosen = option->Parent()->Get<Image>())
            unchosen->SetEnabled(option != chosen);
    }
}

Routine ToastBreakManager::CorDrawHint() {
    Game()->PlayEffect("flip");
    tutoCor.Stop();
    PauseHint();
    co_await Seconds(0.5f);
    Game()->Speak("03.sandwich_drag the button");
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->DrawTutorial(LEVER_FROM, LEVER_TO, false);
}

void ToastBreakManager::OnLever(float value) {
    // Each position is worked out from the resting place stored in OnStart, not from the last one,
    // so moving the lever back and forth adds no drift. At 0.5 the slices sit half of LEVER_TRAVEL
    // lower.
    for (int index = 0; index < 2; ++index)
        breadSlices[index]->SetLocalPosition(trs[index] - Vec3(0, LEVER_TRAVEL * value, 0));
    // The lever is written by code too: it toasts once, and is locked before anything else happens.
    if (value >= TOAST_AT && slider->interactable) {
        slider->interactable = false;
        StartToasting();
    }
}

void ToastBreakManager::StartToasting() {
    tutoCor.Stop();
    // The print is settled by now, so the finished sandwich can take its picture while the toast
    // is still cooking.
    Msg::Send("SetSandwichObjSpr");
    Game()->PlayEffect("toasting");
    EndHint();
    Show(smokeObj, true);
    StartRoutine(CorCook());
}

Routine ToastBreakManager::CorCook() {
    // The lights set the cooking time: each adds 0.8 seconds, and 0.6 follow the last. Three
    // lights would make 3 seconds before the toasted picture appears.
    for (const Ref<SceneObject>& light : lightObjs) {
        co_await Seconds(0.8f);
        Show(light, true);
        Game()->PlayEffect("light");
    }
    co_await Seconds(0.6f);
    Game()->PlayEffect("baked completed");
    const bool white = Game()->curSelectSandwichType == SandwichType::White;
    const Ref<Sprite> toasted = (white ? breadwhiteSuccessSprs : breadSuccessSprs)[curSelectIdx];
    for (const Ref<SceneObject>& slice : breadSlices)
        slice->Get<Image>()->sprite = toasted;
    Tween::MoveLocalY(makerObj, -2960, 0.1f).Eased(Ease::Linear);
    for (const Ref<SceneObject>& slice : breadSlices) {
        if (const Ref<Image> holder = slice->Parent()->Get<Image>())
            holder->SetEnabled(false);
    }
    const Ref<SceneObject> second = breadSlices[1];
    Tween::RotateLocalZ(second, 15, 0.3f);
    StartRoutine(CorSliceJump(breadSlices[0]));
    // The first move is awaited because the next one drives the same y. The turn runs alongside,
    // as it touches only the rotation.
    co_await Tween::MoveLocalY(second, -153, 0.2f);
    Tween::MoveLocalY(second, -1320, 0.2f);
    Tween::Scale(second, 1.2f, 0.3f);
    Game()->PlayEffect("showing result");
    slider->SetValue(0);
    Show(smokeObj, false);
    Trigger(particleAnim, "circle");
    SetPhase(SandwichTutoStepType::None);
    StartRoutine(CorClosing());
    SpeakSuccess();
}

Routine ToastBreakManager::CorSliceJump(Ref<SceneObject> slice) {
    co_await Seconds(0.05f);
    Tween::RotateLocalZ(slice, -15, 0.3f);
    co_await Tween::MoveLocalY(slice, -153, 0.2f);
    co_await Seconds(0.1f);
    Tween::MoveLocalY(slice, -1320, 0.2f);
    Tween::Scale(slice, 1.2f, 0.3f);
}

void ToastBreakManager::SpeakSuccess() {
    static const List<std::string> LINES[] = {
        {},
        {"03.sandwich_gorvanti bread", "03.sandwich_yay gorvanti"},
        {"03.sandwich_tollivex bread", "03.sandwich_yay tollivex"},
    };
    // Plain toast has an empty list at index 0, so nothing is spoken for it and no random pick is
    // made from an empty range.
    const List<std::string>& lines = LINES[curSelectIdx];
    if (!lines.Empty())
        Game()->Speak(lines[Random::Int(0, lines.Count())]);
}

Routine ToastBreakManager::CorClosing() {
    co_await Seconds(3);
    co_await SoundPlayer::Instance()->PlayAsync(Game()->GetLocalSound("02.taco_press button if done"), 1);
    // This is what releases OnGameLoop. It is written directly, without DoNextStep, and only after
    // the closing line has played to its end.
    Game()->curStep = SandwichStepType::End;
}

// The finished sandwich.

void SandwichObj::OnStart() {
    // An object marked isStartShow takes its picture at once from the choices made so far. Others
    // wait for the message that StartToasting sends.
    if (isStartShow)
        SetSpr();
    Msg::Add("SetSandwichObjSpr", &SandwichObj::SetSpr, this);
    Game()->PlayEffect("try to touch");
}

void SandwichObj::SetSpr() {
    const bool white = Game()->curSelectSandwichType == SandwichType::White;
    sandwichImg->sprite = (white ? sandwichWhiteSprs : sandwichSprs)[int(Game()->curSandwichPrintingType)];
}

// The drag handle.

void LineDragHandler::OnCreate() {
    dragObject = UiRect::Of(Owner());
    if (track)
        trackWidth = track->Size().x;
}

void LineDragHandler::OnPointerDown(const PointerEvent& event) {
    dragStartPosition = event.position;
    // Keeping the gap between handle and finger stops the handle from jumping to the touch. A
    // handle at 40 pressed at 100 gives -60, so a finger at 150 puts it at 90.
    dragOffset = dragObject->AnchoredPosition() - event.position;
}

void LineDragHandler::OnDrag(const PointerEvent& event) {
    if (isComplet)
        return;
    // The handle stays within the track: with a track of 500 and a handle of 100, x runs from 0 to
    // 400. COMPLETE_AT must not lie beyond that upper end, or the drag could not complete.
    const float x = std::fmax(0.0f, std::fmin(dragOffset.x + event.position.x, trackWidth - dragObject->Size().x));
    dragObject->SetAnchoredPosition({x, dragObject->AnchoredPosition().y});
    if (x < COMPLETE_AT) {
        Msg::Send("BreadSlicesMove");
        return;
    }
    // Set before the message goes out, this makes OnDrag ignore further movement, so "SmokeShow"
    // is not sent again by the same drag.
    isComplet = true;
    Msg::Send("SmokeShow");
}

}
