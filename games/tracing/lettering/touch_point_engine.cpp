/*
 * Turns a single finger's position into progress along the strokes. Each step finds the tracing
 * point under the finger: the next point in order advances the stroke through Reach, and the last
 * one reached only draws the cursor on through Follow. currentLineDrawIndex and colliderIndex hold
 * the progress, and targetPoint sets the line that the cursor keeps to.
 */
#include "games/tracing/lettering/touch_point_engine.h"

#include "games/tracing/lettering/letter_manager.h"

namespace Quorbel::Lettering {
namespace {

constexpr float CURSOR_DEPTH = -7;

}

void LetterGameManager::OnStart() {
    letterUIMgr = Get<LetterUIManager>();
    if (!sequentialTracingTest)
        return;
    const auto& points = colliders[0].tracingPoints;
    for (int i = 1; i < points.Count(); ++i)
        points[i]->SetEnabled(false);
}

void LetterGameManager::OnStep() {
    if (Input::TouchCount() != 1)
        return;
    // A cancelled touch counts as ended, or the tool's sound would loop on with no finger down.
    if (Input::GetTouch(0).IsOver() && !isFirstTouch) {
        LetterManager::Find()->PauseTouchSound();
        isFirstTouch = true;
    }
    if (!cursor || !letterUIMgr || !letterUIMgr->GetStartAnimationIsDone())
        return;

    const Vec3 finger = PointerPosition();
    const Ref<Collider2D> hit = Physics2D::OverlapPoint(finger);
    const Ref<TracingPoint> point = hit && hit->Tag() == POINT_TAG ? hit->Get<TracingPoint>() : nullptr;
    if (!point)
        return;
    order = point->order;
    isGoal = point->isGoaled;
    isFinishGame = point->isFinishGame;
    // The index runs past the end once the last stroke is completed as a goal.
    if (!colliders.HasIndex(currentLineDrawIndex))
        return;

    // Orders count from 1 and the list from 0: with two points reached, the next has order 3 and
    // index 2. Strokes reuse the same orders, so Contains checks that the finger is in this
    // stroke's own point.
    if (order == colliderIndex + 1 && colliders[currentLineDrawIndex].tracingPoints[colliderIndex]->Contains(finger))
        Reach(*point, finger);
    else if (order == colliderIndex)
        Follow(*point, finger);
}

// Runs again on each step while the finger stays on the point, so collapseEvent's listeners must
// bear repeats.
void LetterGameManager::Follow(TracingPoint& point, Vec3 finger) {
    point.HideSprite();
    point.collapseEvent();
    MoveCursor(finger.x, finger.y, finger.z);
}

void LetterGameManager::Reach(TracingPoint& point, Vec3 finger) {
    const Ref<LetterManager> manager = LetterManager::Find();
    const auto& stroke = colliders[currentLineDrawIndex].tracingPoints;
    if (isFirstTouch && !Input::GetTouch(0).IsOver()) {
        manager->PlayToolTouchSound();
        isFirstTouch = false;
    }
    // Must come before Follow, which moves the cursor along the line to this target.
    targetPoint = stroke[colliderIndex]->Position();
    Follow(point, finger);
    if (sequentialTracingTest) {
        if (stroke.HasIndex(colliderIndex + 1))
            stroke[colliderIndex + 1]->SetEnabled(true);
        if (colliderIndex - 1 > 0)
            stroke[colliderIndex - 1]->SetEnabled(false);
    }

    if (isFinishGame) {
        manager->PlayGameEndingTouchSound();
        cursor->SetActive(false);
        gameMaster->SetGameEnd(true);
        // colliderIndex has not moved on, so the same point can be reached again on the next step;
        // clearing the flag keeps the ending from starting twice.
        point.isFinishGame = false;
    } else if (isGoal) {
        manager->PlayEndingTouchSound();
        for (const Ref<Collider2D>& collider : stroke)
            collider->SetEnabled(false);
        colliderIndex = 0;
        ++currentLineDrawIndex;
        point.isGoaled = false;
        point.startGuideEvent();
    } else {
        ++colliderIndex;
    }
}

void LetterGameManager::MoveCursor(float x, float y, float z) {
    const Vec3 foot = RearrangePosition(cursor->Position(), targetPoint, {x, y, z});
    if (!std::isnan(foot.x) && !std::isnan(foot.y))
        cursor->SetPosition(Vec3::Lerp(cursor->Position(), foot, 0.5f));
}

// Intersects the line with its perpendicular through the finger. From (0, 0) to (2, 2) with the
// finger at (2, 0), the slopes are 1 and -1, the biases 0 and 2, and the foot is (1, 1).
Vec3 LetterGameManager::RearrangePosition(Vec3 from, Vec3 target, Vec3 finger) {
    // A level or upright line would give a slope of zero or a division by zero, so the start is
    // nudged off it.
    if (target.x == from.x || target.y == from.y)
        from += Vec3(0.1f, 0.1f);
    const float m = (target.y - from.y) / (target.x - from.x), n = -1 / m;
    const float b1 = target.y - target.x * m, b2 = finger.y - finger.x * n;
    gradient = {m, n};
    bias = {b1, b2};
    return {(b1 - b2) / (n - m), (b1 * n - b2 * m) / (n - m), CURSOR_DEPTH};
}

}
