/*
 * Runs the cutting of one fruit, line by line. Enabling a line makes it the fruit's current one;
 * its handle then follows the finger along the path and leaves stamps under lineCollider until it
 * comes near the target. CheckTracingEnd passes that on to CorEndLine, which swaps the images and
 * calls back into ChangeLine. That shows the next line or, after the last, starts CorFinish, which
 * refills the shelf and destroys the fruit. The game's IsTouchBan and IsGameEnd hold up both the
 * touches and the check for the target.
 */
#include "games/tracing/fruit/cutting.h"

#include "games/tracing/fruit/shelf.h"
#include "games/tracing/fruit/tracing_habit_fruit_data.h"

namespace Quorbel::FruitTracing {
namespace {

Ref<TracingGameManager> Game() {
    return *TracingGameManager::Instance;
}

bool IsLocked() {
    return Game()->IsGameEnd || Game()->IsTouchBan;
}

// Replaces the camera's depth, so that stamps, trail and knife all get z 0.
Vec3 FingerPoint(const Ref<Camera>& camera) {
    return camera->ScreenToWorld(Input::MousePosition()).WithZ(0);
}

bool NameHas(const AnyObject& object, std::string_view word) {
    return object->name.find(word) != std::string::npos;
}

}

// The stamp becomes a child of fillParent, which is how ClearFillImage finds it later. matIndex
// has to lie within materials; the fruit sets it in OnStart.
void TracingDrawManager::DrawLine(const Ref<SceneObject>& fillParent) {
    fillImage->CopyAt(FingerPoint(mainCam), {}, fillParent)->Get<SpriteRenderer>()->material = materials[matIndex];
}

void TracingObjectController::OnStart() {
    if (TracingDrawManager::Instance)
        TracingDrawManager::Instance->matIndex = matIndex;
    anim = Get<Animator>();
    animObj = Child(0)->Get<Animator>();
    animFx = Child(1)->Get<Animator>();
    Child(1)->SetActive(false);
    soundIndex = Random::Int(1, 4);
    Game()->PlaySound_Start();
}

void TracingObjectController::CheckTracingEnd() {
    Game()->PlaySound_TracingDone();
    // Hiding the target also makes OnTouchDrag ignore the finger while the line is being ended.
    curLineController->target->SetActive(false);
    curLineController->StartRoutine(curLineController->CorEndLine([this] { ChangeLine(); }));
}

// Runs once for each finished line. With three lines the index goes 0, 1, 2, and the third call
// falls through to the ending.
void TracingObjectController::ChangeLine() {
    if (tracingLineIndex < listTracingLines.Count() - 1)
        return listTracingLines[++tracingLineIndex]->SetActive(true);

    Game()->PlaySound_TracingEnding();
    animObj->SetEnabled(true);
    Child(1)->SetActive(true);
    Child(Owner()->ChildCount() - 1)->SetActive(false);
    if (NameHas(this, "Carrot") || NameHas(this, "Cucumber"))
        animFx->SetBool("isCarrotCucumber", true);
    StartRoutine(CorFinish());
}

// Matches the whole object name, including the suffix: "Tracing_Kiwi(Clone)" gives FRUITS_KIWI,
// while "Tracing_Kiwi" would fall back to "apple".
std::string TracingObjectController::EndNameOf(const std::string& objectName) {
    using Names = TracingHabitSoundNames;
    static const Map<std::string, std::string> VOICES = {
        {"Tracing_Apple(Clone)", Names::FRUITS_APPLE},    {"Tracing_Kiwi(Clone)", Names::FRUITS_KIWI},
        {"Tracing_Orange(Clone)", Names::FRUITS_ORANGE},  {"Tracing_Carrot(Clone)", Names::FRUITS_CARROT},
        {"Tracing_Cucumber(Clone)", Names::FRUITS_CUS},   {"Tracing_Lemon(Clone)", Names::FRUITS_LEMON},
        {"Tracing_Mango(Clone)", Names::FRUITS_MANGO},    {"Tracing_Mushroom(Clone)", Names::FRUITS_MUSG},
        {"Tracing_Pineapple(Clone)", Names::FRUITS_PINE},
    };
    return VOICES.GetOr(objectName, "apple");
}

// The shelf is refilled before the fruit goes, so new fruits already fall while tracing_end plays
// for half a second. Destroying the owner comes last, since this routine runs on it.
Routine TracingObjectController::CorFinish() {
    co_await Seconds(0.5f);
    Game()->PlaySound_End01();
    co_await Seconds(2);
    Log::Info("object name {}", Name());
    Game()->PlaySound_EndWithName(EndNameOf(Name()));
    co_await Seconds(2.5f);

    Scenes::FindComponent<TracingHabitSelectionObjContainer>()->ResetChild();
    Game()->IsTouchBan = false;
    Game()->PlaySound_End02();
    anim->Play("tracing_end");
    co_await Seconds(0.5f);
    Owner()->Destroy();
}

void TracingLineController::OnEnable() {
    if (!tracingObj)
        tracingObj = Scenes::FindComponent<TracingObjectController>();
    // Has to be set before the knife reaches the target, as CheckTracingEnd ends whichever line is
    // stored here.
    tracingObj->curLineController = this;
    StartRoutine(CorAppear());
}

Routine TracingLineController::CorAppear() {
    Game()->PlaySound_Appear();
    if (lineAnim)
        lineAnim->SetTrigger("Appear");
    co_await Seconds(1.2f);
    Game()->PlaySound_ToolAppear();
    co_await Seconds(0.1f);
    if (lineAnim)
        lineAnim->SetEnabled(false);
    Game()->IsTouchBan = false;
}

// The traced line stays in view for a second before the images change. The completion comes last,
// half a second after the stamps are cleared, because it may bring up the next line.
Routine TracingLineController::CorEndLine(std::function<void()> completion) {
    co_await Seconds(1);
    listTracingLineImage[0]->SetActive(false);
    listTracingLineImage[1]->SetActive(true);
    handle->SetActive(false);
    ClearFillImage();
    co_await Seconds(0.5f);
    completion();
}

void TracingLineController::ClearFillImage() {
    for (const auto& child : lineCollider->Children()) {
        if (!NameHas(child, "Mask"))
            child->Destroy();
    }
}

void TracingLineController::ActiveAnim(bool active) {
    handleAnim->SetEnabled(active);
    targetAnim->SetEnabled(active);
}

void TracingHandleController::OnStart() {
    mainCam = Camera::Main();
    lineController = GetInParents<TracingLineController>();
    if (!tracingObject)
        tracingObject = Scenes::FindComponent<TracingObjectController>();
    touchReciever = Get<TouchReciever>();
    if (touchReciever) {
        touchReciever->SetOnTouchBegin([this](Touch) { OnTouchBegin(); })
            ->SetOnTouchDrag([this](Touch) { OnTouchDrag(); })
            ->SetOnTouchEnd([this](Touch) { OnTouchEnd(); });
    }
}

void TracingHandleController::OnTouchBegin() {
    if (IsLocked())
        return;
    lineController->ActiveAnim(false);
    soundCoroutine = StartRoutine(CorTouchSound());
    TracingDrawManager::Instance->DrawLine(lineController->lineCollider);
    Game()->fx_trace->SetActive(false);
    Game()->fx_trace->SetPosition(FingerPoint(mainCam));
}

void TracingHandleController::OnTouchDrag() {
    if (!lineController->target->IsActiveSelf() || IsLocked() || isTouchReset)
        return;
    soundCoroutine = StartRoutine(CorTouchSound());

    const Vec3 finger = FingerPoint(mainCam);
    // The distance is measured from the knife, not from the path, so a finger 1 unit or more ahead
    // of it counts as strayed too. The flag keeps the sound to once per stray.
    if (Vec2::Distance(finger, Position()) >= STRAY_DISTANCE) {
        Game()->PlaySound_TracingOut();
        isTouchReset = true;
        return;
    }
    Game()->fx_trace->SetActive(true);
    Game()->fx_trace->SetPosition(finger);
    // The cast has no direction and so tests the point under the finger; the mask has just bit 11
    // set, which leaves other layers out. Off the path there is no new stamp and no new move.
    if (Physics2D::Raycast(finger, {}, 10, 1 << PATH_LAYER)) {
        TracingDrawManager::Instance->DrawLine(lineController->lineCollider);
        // The move before has to end first, or two routines would set the position in the same
        // frame.
        moveCoroutine.Stop();
        moveCoroutine = StartRoutine(CorMove(finger));
    }
}

void TracingHandleController::OnTouchEnd() {
    if (IsLocked())
        return;
    lineController->ActiveAnim(true);
    isTouchReset = false;
}

Routine TracingHandleController::CorMove(Vec3 to) {
    constexpr float SECONDS = 0.01f;
    const Vec3 from = Position();
    // Time is added before the position is set, so a frame of 0.01 s or longer finishes the move
    // in a single step.
    for (float elapsed = 0; elapsed < SECONDS;) {
        elapsed += Time::Delta();
        SetPosition(Vec3::Lerp(from, to, elapsed / SECONDS));
        co_await NextFrame();
    }
}

// Drags start this again and again. The flag lets one sound through per half second and ends the
// other calls at once.
Routine TracingHandleController::CorTouchSound() {
    if (isTouchSoundPlayed)
        co_return;
    isTouchSoundPlayed = true;
    Game()->PlaySound_TracingTouch();
    co_await Seconds(0.5f);
    isTouchSoundPlayed = false;
}

void TracingHandleController::OnStep() {
    if (IsLocked() || isEndedLine || Vec2::Distance(Position(), lineController->target->Position()) > TARGET_DISTANCE)
        return;
    // Set before the call, because the knife is still near the target in the following frames and
    // would end the line again.
    isEndedLine = true;
    tracingObject->CheckTracingEnd();
}

}
