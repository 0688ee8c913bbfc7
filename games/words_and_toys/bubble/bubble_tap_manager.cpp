/*
 * Runs a round of the bubble toy and turns touches into taps. ExBubbleTapManager waits for the
 * intro to reach its start time, moves the camera to the play area, and then hands over to the
 * base logic, which spawns for fRunTimeSeconds, waits for the last bubble and stores the score.
 * For touches, hits remembers what each finger struck and touchObjs which objects are held, so an
 * object answers one finger at a time until that finger lifts.
 */
#include "games/words_and_toys/bubble/bubble_tap_manager.h"

#include "games/words_and_toys/bubble/bubble_tap_interactive.h"

namespace Quorbel::Kapo::BubbleTap {
namespace {

// World units the camera moves in a frame, and also how near to its goal it counts as arrived.
constexpr float CAMERA_STEP = 0.3f;
// How far through the intro animation the camera sets off, 0.88 being 88 percent. A type not
// listed leaves startGameTime as it was.
constexpr std::pair<const char*, float> START_TIMES[] = {
    {Variant::ALPHABET, 0.88f}, {Variant::BUG, 0.58f}, {Variant::HABIT, 0.76f}, {Variant::XMAS, 0.64f}};

float PlayAreaHeight() {
    return Scenes::Find("Background_Play")->Position().y;
}

}

void BubbleTapManager::SetPopBubbleCount(int count) {
    const std::lock_guard lock(_syncBubbleCount);
    _nPopBubbleCount = count;
}

void BubbleTapManager::InitGame() {
    _bubbleSpawnController = Scenes::FindComponent<BubbleSpawnController>();
    hits.Clear();
    for (int finger = 0; finger < nMaxTouchCount; ++finger)
        hits.Add(hitDummy);
    touchObjs.Clear();
    // Touches near the border are pulled inwards: on a screen 2560 wide, x is held between 256 and
    // 2432.
    screenBoundMin = Screen::Size() * 0.1f;
    screenBoundMax = Screen::Size() * 0.95f;
}

Routine BubbleTapManager::CorGameLogic() {
    _bubbleSpawnController->Init();
    for (float elapsed = 0; elapsed <= fRunTimeSeconds;) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    _bubbleSpawnController->StopSpawn();
    // Bubbles still on screen can be popped after spawning stops, so the score is stored only when
    // the last has retired.
    while (_bubbleSpawnController->IsEmptySpawnObj())
        co_await NextFrame();
    Store::SetInt(SCORE_KEY, nPopBubbleCount());
    Store::Save();
}

void BubbleTapManager::PrepareEnding(bool active) {
    endingObj->SetActive(active);
    gameObj->SetActive(!active);
    // Happens whether the ending is shown or hidden, so the score has to be stored before this
    // call.
    SetPopBubbleCount(0);
}

void BubbleTapManager::InputTouch() {
    if (Input::TouchCount() > nMaxTouchCount)
        return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            OnTouchBegin(touch);
        else if (touch.IsOver())
            OnTouchEnd(touch);
    }
}

void BubbleTapManager::OnTouchBegin(const Touch& touch) {
    if (!HasEntry(touch))
        return;
    const Vec3 point =
        Camera::Main()->ScreenToWorld({Math::Clamp(touch.position.x, screenBoundMin.x, screenBoundMax.x),
                                       Math::Clamp(touch.position.y, screenBoundMin.y, screenBoundMax.y), 0});
    // A ray without direction or length strikes only what lies at the point itself.
    hits[touch.fingerId] = hit = Physics2D::Raycast({point.x, point.y}, {}, 0);
    if (!hit)
        return;
    if (touchObjs.Contains(hit.collider->Owner())) {
        // Another finger already holds this object. Not recording the hit keeps this finger's lift
        // from releasing that hold.
        hits[touch.fingerId] = hitDummy;
        return;
    }
    touchObjs.Add(hit.collider->Owner());
    TouchBeginAction(touch);
}

void BubbleTapManager::TouchBeginAction(const Touch& touch) {
    if (const auto bubble = hits[touch.fingerId].collider->Get<BubbleTapInteractive>())
        bubble->TouchBeginEvent();
}

void BubbleTapManager::OnTouchEnd(const Touch& touch) {
    if (!HasEntry(touch) || !hits[touch.fingerId])
        return;
    touchObjs.Remove(hits[touch.fingerId].collider->Owner());
    // The shown number is refreshed when a finger that hit something lifts, not at the pop itself;
    // 7 reads "07".
    scoreText->text = Format("{:02}", nPopBubbleCount());
}

void ExBubbleTapManager::SetGameStart(bool started) {
    _isGameStart = started;
    if (started)
        InitGame();
}

void ExBubbleTapManager::InitGame() {
    BubbleTapManager::InitGame();
    const float y = PlayAreaHeight();
    const Vec2 screen = Screen::Size();
    // Averages the width's and the height's scaling against 2560 by 1440. At exactly that size a
    // play area at height 10 gives 9.7.
    const float height = (screen.x / 2560 * y - 0.3f + screen.y / 1440 * y - 0.3f) / 2;
    playVector = {0, Math::Clamp(height, 0.0f, 14.5f), -50};
}

void ExBubbleTapManager::SetGameType(const std::string& type) {
    for (const auto& [name, time] : START_TIMES) {
        if (type == name)
            startGameTime = time;
    }
    BubbleTapManager::SetGameType(type);
}

Routine ExBubbleTapManager::CorGameLogic() {
    const auto intro = Scenes::FindWithTag("BubbleIntro")->Child(0)->Get<Animator>();
    const auto camera = Scenes::Find("MainCamera");
    while (!_isGameStart) {
        // StepCamera moves the camera as well as testing it, so the order matters: nothing moves
        // until the intro is far enough along.
        if (intro->NormalizedTime() >= startGameTime && StepCamera(camera))
            SetGameStart(true);
        co_await NextFrame();
    }
    co_await BubbleTapManager::CorGameLogic();
}

bool ExBubbleTapManager::StepCamera(const Ref<SceneObject>& camera) const {
    const bool sinks = m_gameType == Variant::HABIT;
    const float goal = sinks ? PlayAreaHeight() + 0.5f : playVector.y;
    camera->SetPosition(Vec3::MoveTowards(camera->Position(), {playVector.x, goal, playVector.z}, CAMERA_STEP));
    const float height = camera->Position().y;
    // Arrival is tested from the side the camera comes from: sinking to 5.5 it is there below 5.8,
    // rising to 9.7 above 9.4.
    return sinks ? height < goal + CAMERA_STEP : height > goal - CAMERA_STEP;
}

}
