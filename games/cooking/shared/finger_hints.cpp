/*
 * Moves a finger picture about to show a gesture: a tap, a drag, a there-and-back, a drag through
 * three points or a circle. A request stores its kind, and its points if it takes any, before
 * Allowed decides whether it plays now, so OnFrame can replay it once no press has come for a
 * while. The playing routine is held in m_tutorialCor, through which StopTutorial ends it. The
 * smaller components at the end run similar loops by themselves, without the replay timer.
 */
#include "games/cooking/shared/finger_hints.h"

#include <cmath>

namespace Quorbel::Cooking {
namespace {

constexpr Vec3 DRAW_CORRECTION{160, -100, 0};
constexpr Vec3 TOUCH_CORRECTION{90, 0, 0};

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// Where a tween moving the finger stops.
void PlaceFinger(const Ref<SceneObject>& finger, Vec3 at) {
    Tween::CancelOn(finger);
    finger->SetLocalPosition(at);
}

// Flips the object's own flag, so two pictures alternate only if they begin in opposite states;
// the tap routines set that up first.
void Toggle(const Ref<SceneObject>& object) {
    if (object)
        object->SetActive(!object->IsActiveSelf());
}

}

void FingerHint::OnCreate() {
    m_tutorialTime = Time::Now() + m_rules.firstReturnSeconds;
}

void FingerHint::OnFrame() {
    // A press puts the replay off anew: after one at second 20, nothing returns until the clock is
    // past 20 + RETURN_SECONDS.
    if (Input::MousePressed())
        m_tutorialTime = Time::Now() + RETURN_SECONDS;
    if (Time::Now() <= m_tutorialTime || IsShowing())
        return;
    // The saved points go back in unshifted, because the methods add the shift themselves. Were
    // shifted points saved, a shift of 10 would carry a tap at x = 100 to 110, then 120, and so on
    // with each replay.
    switch (m_tutoState) {
    case TutorialState::Touch:
        TouchTutorial(startSavePos, true);
        break;
    case TutorialState::Draw:
        DrawTutorial(startSavePos, endSavePos, true);
        break;
    case TutorialState::Pull:
        PullTutorial(startSavePos, endSavePos, true);
        break;
    case TutorialState::Loop:
        LoopDrawTutorial(startSavePos, endSavePos, true);
        break;
    case TutorialState::ThreeDrawTutorial:
        ThreeDrawTutorial(startSavePos, midSavePos, endSavePos, true);
        break;
    case TutorialState::Rotate:
        Begin(CorMix());
        break;
    case TutorialState::Source:
        CustomTuto(true);
        break;
    case TutorialState::None:
    case TutorialState::Check:
        break;
    }
}

void FingerHint::TouchTutorial(Vec3 touchPos, bool isWait) {
    if (IsShowing())
        return;
    // Saved before the Allowed check, so that a request turned down now can still be played later
    // by OnFrame.
    startSavePos = touchPos;
    m_tutoState = TutorialState::Touch;
    if (!Allowed(isWait))
        return;
    Place(touchPos + m_rules.touchShift);
    Begin(CorTouch(touchPos + m_rules.touchShift));
}

void FingerHint::DrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait) {
    if (IsShowing())
        return;
    startSavePos = startPos;
    endSavePos = endPos;
    m_tutoState = TutorialState::Draw;
    if (Allowed(isWait))
        Begin(CorDraw(startPos + m_rules.drawShift, endPos + m_rules.drawShift));
}

void FingerHint::PullTutorial(Vec3 startPos, Vec3 endPos, bool isWait) {
    if (IsShowing())
        return;
    startSavePos = startPos;
    endSavePos = endPos;
    m_tutoState = TutorialState::Pull;
    // The motion is the same as a draw's; the remembered state differs and sends the replay back
    // to this method.
    if (Allowed(isWait))
        Begin(CorDraw(startPos + m_rules.drawShift, endPos + m_rules.drawShift));
}

void FingerHint::LoopDrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait) {
    if (IsShowing())
        return;
    startSavePos = startPos;
    endSavePos = endPos;
    m_tutoState = TutorialState::Loop;
    if (Allowed(isWait))
        Begin(CorLoop(startPos + LOOP_SHIFT, endPos + LOOP_SHIFT));
}

void FingerHint::ThreeDrawTutorial(Vec3 startPos, Vec3 midPos, Vec3 endPos, bool isWait) {
    if (IsShowing())
        return;
    startSavePos = startPos;
    midSavePos = midPos;
    endSavePos = endPos;
    m_tutoState = TutorialState::ThreeDrawTutorial;
    if (Allowed(isWait))
        Begin(CorThree(startPos + m_rules.drawShift, midPos + m_rules.drawShift, endPos + m_rules.drawShift));
}

void FingerHint::MixTutorial(bool isWait) {
    // There is no IsShowing check here, unlike in the taps and drags: an allowed circle replaces a
    // hint that is already running.
    m_tutoState = TutorialState::Rotate;
    if (!Allowed(isWait))
        return;
    // The circle takes the finger over; a hint left running beside it would pull the finger back each frame, and
    // nothing could stop it any more.
    m_tutorialCor.Stop();
    Begin(CorMix());
}

// Shows a canvas of its own and starts no routine, so StopTutorial hides that canvas whether or
// not a routine is held.
void FingerHint::CustomTuto(bool isWait) {
    m_tutoState = TutorialState::Source;
    if (Allowed(isWait))
        Show(CustomTutoCanvas, true);
}

void FingerHint::StopTutorial(bool isCheck) {
    // With true the gesture is forgotten, and OnFrame has nothing to replay in the None state.
    // With false the state and points stay, and the hint can return after the wait.
    if (isCheck) {
        m_tutoState = TutorialState::None;
        // The routine stops before the pictures are hidden; a tap left running would show them
        // again at its next flip.
        m_tutorialCor.Stop();
        Show(Touch, false);
        Show(NoneTouch, false);
        SetLocalScale(STOPPED_SCALE);
        startSavePos = endSavePos = Vec3::ZERO;
    }
    Show(CustomTutoCanvas, false);
    if (m_tutorialCor) {
        m_tutorialCor.Stop();
        m_tutorialCor = {};
        Show(Touch, false);
        Show(NoneTouch, false);
    }
}

// Moves nothing, just returns the shifted point: (100, 50, 0) becomes (260, -50, 0) for a drag and
// (190, 50, 0) for a touch.
Vec3 FingerHint::FingerCorrection(Vec3 Pos, bool isDraw) {
    return Pos + (isDraw ? DRAW_CORRECTION : TOUCH_CORRECTION);
}

void FingerHint::Begin(Routine routine) {
    m_tutorialCor = StartRoutine(std::move(routine));
}

void FingerHint::ShowLifted() {
    Show(NoneTouch, true);
    Show(Touch, false);
}

void FingerHint::Place(Vec3 position) {
    PlaceFinger(Owner(), position);
}

Routine FingerHint::CorTouch(Vec3 at) {
    Place(at);
    ShowLifted();
    while (true) {
        co_await Seconds(TAP_SECONDS);
        Toggle(NoneTouch);
        Toggle(Touch);
    }
}

Routine FingerHint::CorDraw(Vec3 from, Vec3 to) {
    return DragLoop(Owner(), NoneTouch, Touch, from, to, m_rules.dragRestSeconds);
}

// Takes the finger and its pictures as arguments so that components outside FingerHint can use it
// too. It never ends by itself; whoever starts it has to stop it.
Routine DragLoop(Ref<SceneObject> finger, Ref<SceneObject> lifted, Ref<SceneObject> pressing, Vec3 from, Vec3 to,
                 float restSeconds) {
    PlaceFinger(finger, from);
    Show(lifted, true);
    Show(pressing, false);
    co_await NextFrame();
    while (true) {
        PlaceFinger(finger, from);
        co_await Seconds(restSeconds);
        Tween::MoveLocal(finger, to, 1);
        // The move takes 1 s, so the finger rests 0.3 s at the end before it jumps back. With a
        // restSeconds of 0.2 a round lasts about 1.5 s.
        co_await Seconds(1.3f);
        co_await NextFrame();
    }
}

Routine FingerHint::CorLoop(Vec3 from, Vec3 to) {
    ShowLifted();
    co_await NextFrame();
    while (true) {
        // Cancels what may be left of the way back and sets the exact start, so that small errors
        // do not add up over the rounds.
        Place(from);
        Tween::MoveLocal(Owner(), to, 0.7f);
        co_await Seconds(0.7f);
        Tween::MoveLocal(Owner(), from, 0.7f);
        co_await Seconds(0.7f);
        co_await NextFrame();
    }
}

Routine FingerHint::CorThree(Vec3 from, Vec3 mid, Vec3 to) {
    Place(from);
    ShowLifted();
    co_await NextFrame();
    while (true) {
        Place(from);
        co_await Seconds(0.2f);
        Tween::MoveLocal(Owner(), mid, 1);
        co_await Seconds(0.8f);
        // The way to the middle is cut short here, so that one tween moves the finger at a time.
        Tween::CancelOn(Owner());
        Tween::MoveLocal(Owner(), to, 0.25f);
        // The last leg takes 0.25 s, which leaves 0.75 s of rest; a round lasts about 2 s.
        co_await Seconds(1);
        co_await NextFrame();
    }
}

Routine FingerHint::CorMix() {
    ShowLifted();
    float angle = 0;
    while (true) {
        Place(
            {CIRCLE_RADIUS * std::cos(angle) + CIRCLE_MIDDLE.x, CIRCLE_RADIUS * std::sin(angle) + CIRCLE_MIDDLE.y, 0});
        // Scaled by the frame time, so the pace does not depend on the frame rate: at 2 radians
        // per second a circle takes about 3.1 s.
        angle += m_rules.circleRadiansPerSecond * Time::Delta();
        co_await NextFrame();
    }
}

void PastaTutorial::OnCreate() {
    // Without the base call the wait before the first replay would not be set.
    FingerHint::OnCreate();
    // The first one created stays the Instance that the check button stops; a later one does not
    // replace it while it is set.
    if (!Instance)
        Instance = Ref<PastaTutorial>(this);
}

void TutorialController::OnCreate() {
    image = Get<Image>();
}

void TutorialController::OnStart() {
    StartRoutine(corTutoAnim());
}

Routine TutorialController::corTutoAnim() {
    if (!image || tutoImages.Count() < 2)
        co_return;
    image->sprite = tutoImages[0];
    while (true) {
        co_await Seconds(FLIP_SECONDS);
        image->sprite = tutoImages[1];
        co_await Seconds(FLIP_SECONDS);
        image->sprite = tutoImages[0];
    }
}

Routine TutorialController::corTutoMove() {
    // Read once, before any move, so each round returns to the same height. From y = 50 with a
    // MOVE_DISTANCE of 100, the slide ends at -50 or up to one frame's step below it.
    const float startY = LocalPosition().y;
    while (true) {
        while (startY - LocalPosition().y < MOVE_DISTANCE) {
            const Vec3 at = LocalPosition();
            SetLocalPosition({at.x, at.y - MOVE_SPEED * Time::Delta(), 0});
            co_await NextFrame();
        }
        co_await Seconds(0.5f);
        SetLocalPosition(LocalPosition().WithY(startY));
    }
}

void SandwichFingerTotu::OnEnable() {
    StartRoutine(CorTap());
}

Routine SandwichFingerTotu::CorTap() {
    Show(NoneTouch, true);
    Show(Touch, false);
    while (true) {
        co_await Seconds(FingerHint::TAP_SECONDS);
        Toggle(NoneTouch);
        Toggle(Touch);
    }
}

void TacoFingerTotu::OnStart() {
    startPos = LocalPosition();
}

void TacoFingerTotu::OnEnable() {
    // No pressing picture is given; Show passes over an empty reference, so the lifted one stays
    // through the whole drag.
    StartRoutine(DragLoop(Owner(), NoneTouch, {}, startPos, endPos, 0.2f));
}

}
