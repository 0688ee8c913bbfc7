/*
 * Runs a chopper page through bus messages between components that hold no references to one
 * another. A good drop sends "StirVegetable"; the page plays the drop animation and, once enough
 * is in, offers the string by setting isClick. Dzcontroller or PullLinkFun then sends
 * "PullLinkClick", which the page takes only while isClick is set. Each pull locks the string
 * through "SetPressState" until PULL_SECONDS are over, and the last one brings the check button
 * instead of another pull.
 */
#include "games/cooking/taco/taco_chopper.h"

#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_page_support.h"
#include "games/cooking/taco/taco_scene_manager.h"

#include <algorithm>

namespace Quorbel::Cooking {
namespace {

using TacoPage::Game;

bool Has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

// The page.

void StirVegetablesMgr::OnStart() {
    AudioMgr::Instance()->PlayVoice("02.taco_lets chop");
    Game()->HideCheckBtn();
    TacoSceneManager::curStepType = TacoEveryStepType::PutVegetable;
    if (PastaTutorial::Instance)
        (*PastaTutorial::Instance)->ThreeDrawTutorial(DROP_HINT_FROM, DROP_HINT_MID, DROP_HINT_TO, false);
    Msg::Add("AddStirCount", &StirVegetablesMgr::AddStirCount, this);
    Msg::Add("PullLinkClick", &StirVegetablesMgr::PullLinkClick, this);
    Msg::Add("HideTuto", &StirVegetablesMgr::HideTuto, this);
    Msg::Add("StirVegetable", &StirVegetablesMgr::StirVegetable, this);
}

// The audio manager outlives the page, so a wait left behind here could make the next page's first
// "string pull" be ignored.
void StirVegetablesMgr::OnDestroy() {
    // The sound service is gone once the library is closing.
    if (const Ref<AudioMgr> audio = AudioMgr::Instance())
        audio->SetGetUpdatingEffectCorNull();
}

void StirVegetablesMgr::StirVegetable(std::string name) {
    ++vegetablePullCount;
    curVegetableName = name;
    // The chopper's animation for the vegetable, by how many came before it.
    struct Choice {
        const char* word;
        const char* first;
        const char* second;
        const char* later;
    };
    // The first vegetable in decides the pair: tomato then onion plays "fanqie#1" and "fanqie#2",
    // onion then tomato plays "yangcong#2" and "yangcong#1". A row matches when the object's name
    // contains its word, as "onionsObj" contains "onion".
    static constexpr Choice CHOICES[] = {
        {"tomato", "fanqie#1", "yangcong#1", nullptr},
        {"onion", "yangcong#2", "fanqie#2", nullptr},
        {"vegetable", "shengcai", "shengcai", "shengcai"},
    };
    for (const Choice& choice : CHOICES) {
        if (!Has(name, choice.word))
            continue;
        const char* animation = vegetablePullCount == 1   ? choice.first
                                : vegetablePullCount == 2 ? choice.second
                                                          : choice.later;
        // A third tomato or onion has no animation: it is counted in vegetablePullCount, but
        // pullCount stays and no new wait starts.
        if (animation)
            PlayAgitatorSkeleton(animation);
        return;
    }
}

void StirVegetablesMgr::PlayAgitatorSkeleton(const std::string& aniName) {
    ++pullCount;
    // A drop before DROP_SECONDS are over replaces the wait of the drop before it, so the string
    // is offered once, timed from the later drop.
    WaitAgitatorAnimEndCor.Stop();
    WaitAgitatorAnimEndCor = StartRoutine(WaitAgitatorAnimEnd(aniName));
}

Routine StirVegetablesMgr::WaitAgitatorAnimEnd(std::string aniName) {
    // The sound follows the animation, not the vegetable just dropped.
    const char* sound = Has(aniName, "fanqie") ? "put tomato" : Has(aniName, "yangcong") ? "put onion" : "put lettuce";
    StartRoutine(PlayPullSound(sound));
    SkeletonAnimUtil::Play(agitator, aniName, false);
    co_await Seconds(DROP_SECONDS);
    AudioMgr::Instance()->PlayEffect("cover");
    // Tomato and onion need two animations before the string appears; the lettuce is alone on its
    // page, so one is enough.
    if (pullCount > 1 || agitator->AnimationName(0) == "shengcai") {
        Show(pullLink, true);
        Show(pulllinkLight, true);
        isClick = true;
        ShowPullLinkTuto();
    }
}

Routine StirVegetablesMgr::PlayPullSound(std::string name) {
    co_await NextFrame();
    AudioMgr::Instance()->PlayEffect(name, false);
}

void StirVegetablesMgr::ShowPullLinkTuto() {
    TacoSceneManager::curStepType = TacoEveryStepType::StirOnionAndTomato;
    if (PastaTutorial::Instance)
        (*PastaTutorial::Instance)->PullTutorial(PULL_HINT_FROM, PULL_HINT_TO, false);
    AudioMgr::Instance()->PlayVoice(Has(curVegetableName, "vegetable") ? "02.taco_pull string" : "02.taco_grab string");
}

void StirVegetablesMgr::HidePullLinkTuto() {
    TacoPage::PauseHint();
}

void StirVegetablesMgr::HideTuto() {
    TacoPage::EndHint();
}

void StirVegetablesMgr::PullLinkClick() {
    // One gesture can send this message twice, from PullLinkFun and from Dzcontroller. The first
    // clears isClick below, so the second is not counted as a pull.
    if (!isClick)
        return;
    AudioMgr::Instance()->PlayUpdatingEffect("string pull", false);
    HidePullLinkTuto();
    Show(pulllinkLight, false);
    isClick = false;
    ++stirCount;
    // Locks the string itself as well, so that it does not stretch while the chopper works.
    Msg::Send("SetPressState", false);
    StartRoutine(PlayPullLinkSkeletonIenum());
}

Routine StirVegetablesMgr::PlayPullLinkSkeletonIenum() {
    TacoPage::PauseHint();
    // Runs beside the wait below: the chopping starts 0.2 seconds after the pull, and the string
    // is freed or put away at 2.6.
    StartRoutine(PlayAgitatorIenum());
    co_await Seconds(PULL_SECONDS);
    Show(pulllinkLight, true);
    if (stirCount < PULLS) {
        isClick = true;
        Msg::Send("SetPressState", true);
    } else {
        isClick = false;
        Msg::Send("SetPressState", false);
        Show(pulllinkLight, false);
    }
}

Routine StirVegetablesMgr::PlayAgitatorIenum() {
    co_await Seconds(CHOP_DELAY);
    // The two pulls play "jiaosui1" and then "jiaosui2". PullLinkClick refuses pulls until
    // PULL_SECONDS are over, so it cannot raise the count during the delay above.
    SkeletonAnimUtil::Play(agitator, Format("jiaosui{}", stirCount), false);
    if (stirCount < PULLS)
        co_return;
    isClick = false;
    // Only the last pull gets this far. The check button comes 2 seconds after it (0.2 + 1.8),
    // ahead of the string's own 2.6.
    co_await Seconds(DONE_DELAY);
    DoParticle("circle");
    TacoPage::PauseHint();
    Game()->ShowCheckBtn();
    TacoSceneManager::curStepType = TacoEveryStepType::None;
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    audio->PlayEffect("done cutting");
    co_await audio->PlayVoiceWait(Has(curVegetableName, "vegetable") ? "02.taco_lettuce ready"
                                                                     : "02.taco_onion tomato ready");
    StartRoutine(ShowTipsVoice());
}

Routine StirVegetablesMgr::ShowTipsVoice() {
    co_await Seconds(TIPS_DELAY);
    AudioMgr::Instance()->PlayVoice("03.sandwich_press green when done");
}

void StirVegetablesMgr::DoParticle(const std::string& name) {
    if (!particleAnim)
        return;
    particleAnim->Owner()->SetActive(true);
    particleAnim->SetTrigger(name);
}

// A vegetable.

void VegetableDragOrBack::OnStart() {
    curLayer = Owner()->SiblingIndex();
}

void VegetableDragOrBack::OnBeginDrag(const PointerEvent&) {
    // A second finger on a thing already dragged leaves its place as it was: taken from mid-air, the place would be
    // where the thing is let go, and it could come to rest there, over the tortilla, looking placed when it is not.
    if (!m_dragging)
        startPosition = Owner()->Position();
    m_dragging = true;
}

void VegetableDragOrBack::OnDrag(const PointerEvent& event) {
    // Counted from the place read at start, so repeated drag events do not raise it further: from
    // 3 it goes to 5 and stays there until let go.
    Owner()->SetSiblingIndex(curLayer + 2);
    Owner()->SetPosition(Vec3(event.position, 0));
    Msg::Send("PlayDragAudio");
}

void VegetableDragOrBack::OnOverlapBegin(Ref<Collider2D> other) {
    isCorrectPosition = other->Owner()->name == collisionName;
}

void VegetableDragOrBack::OnOverlapEnd(Ref<Collider2D>) {
    isCorrectPosition = false;
}

void VegetableDragOrBack::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
    Owner()->SetSiblingIndex(curLayer);
    // Sent before the place is checked, so a wrong drop ends the hint too.
    Msg::Send("HideTuto");
    if (!isCorrectPosition) {
        Owner()->SetPosition(startPosition);
        return;
    }
    if (isHideSelf)
        Owner()->SetActive(false);
    Msg::Send("StirVegetable", Owner()->name);
    Msg::Send("ObjPlacing");
    Msg::Send("SandwichCovered");
}

void VegetableDragOrBack::OnPointerClick(const PointerEvent&) {
    static const Map<std::string, std::string> NAMES = {
        {"onionsObj", "02.taco_onion"}, {"tomatoObj", "02.taco_tomato"}, {"vegetablesObj", "02.taco_lettuce"}};
    if (const std::string* line = NAMES.Find(Owner()->name))
        AudioMgr::Instance()->PlayVoice(*line);
}

// The swipe.

void PullLinkFun::OnFrame() {
    if (Input::MousePressed())
        startPos = Input::MousePosition();
    if (!Input::MouseReleased())
        return;
    endPos = Input::MousePosition();
    // Only the two ends of the swipe count, and a slant is allowed: from (100, 100) to (260, 250)
    // is about 219 pixels, over the default 200, and ends to the right of its start.
    if ((endPos - startPos).Length() > swipeDistanceThreshold && endPos.x > startPos.x)
        Msg::Send("PullLinkClick");
}

// The string.

void Dzcontroller::OnStart() {
    Msg::Add("SetPressState", &Dzcontroller::SetPressState, this);
    FindCanvas();
}

void Dzcontroller::FindCanvas() {
    if (canvas)
        return;
    if (const Ref<SceneObject> found = Scenes::Find("Canvas"))
        canvas = found->Get<Canvas>();
}

void Dzcontroller::SetPressState(bool state) {
    isCanPress = state;
    SetFingerLineRaycast(state);
}

void Dzcontroller::SetFingerLineRaycast(bool state) {
    if (const Ref<Graphic> line = fingerLine->Get<Graphic>())
        line->raycastTarget = state;
}

void Dzcontroller::OnFrame() {
    if (Input::MouseHeld()) {
        if (!isCanPress) {
            isPress = false;
            return;
        }
        isPress = true;
        touchPos = Vec3(Input::MousePosition(), 0);
        fingerLine->Owner()->SetActive(true);
        // Once stretched to MAX_LENGTH the string stops following the finger, even back towards
        // its start, until the spring has shortened it.
        if (fingerLine->Size().x < MAX_LENGTH) {
            isSendEvent = true;
            UpdateFingerLine(start->Owner()->Position());
        }
        return;
    }
    isPress = false;
    // Set while a hold stretches the string and cleared after the release, so each hold sends one
    // pull and starts one spring.
    if (!isSendEvent)
        return;
    Msg::Send("PullLinkClick");
    SetFingerLineRect();
    isSendEvent = false;
}

void Dzcontroller::UpdateFingerLine(Vec3 startPos) {
    if (!isCanPress)
        return;
    Vec3 from, to;
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    if (canvas && canvas->mode == CanvasMode::Overlay) {
        from = startPos;
        to = touchPos;
    } else if (canvas && canvas->mode == CanvasMode::Camera && camera) {
        // The fixed end goes through the screen and back, onto the canvas's plane, as the finger does.
        const float depth = camera->WorldToScreen(canvas->Owner()->Position()).z;
        const Vec3 screen = camera->WorldToScreen(startPos);
        from = camera->ScreenToWorld({screen.x, screen.y, depth});
        to = camera->ScreenToWorld({touchPos.x, touchPos.y, depth});
    }
    // With the pivot on the left edge, the position below is that of the fixed end, and a greater
    // width grows away from it.
    fingerLine->SetPivot({0, 0.5f});
    fingerLine->Owner()->SetPosition(from);
    fingerLine->SetWidth(GetDistance(from, to));
}

void Dzcontroller::SetFingerLineRect() {
    // The tween runs on after this call, so its callback holds its own reference to the string's
    // picture instead of using this component.
    const Ref<UiRect> line = fingerLine;
    Tween::Value(line->Owner(), line->Size().x, REST_LENGTH, SPRING_SECONDS,
                 [line](float width) { line->SetWidth(width); });
}

float Dzcontroller::GetDistance(Vec3 startPos, Vec3 endPos) const {
    const float scale = canvas ? canvas->Owner()->LocalScale().x : 1;
    // Dividing by the canvas's scale turns the distance into canvas units: at scale 1.5, 300 gives
    // 200, while 600 gives 400 and is cut to 300.
    return std::min((endPos - startPos).Length() / scale, MAX_LENGTH);
}

}
