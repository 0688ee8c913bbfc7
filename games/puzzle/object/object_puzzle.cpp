/*
 * Moves the parts of a picture between their homes and their outlines. A part starts on its
 * outline, flies home, and when touched has the manager switch on the one outline collider that
 * belongs to it. Overlaps are ignored while the part is in hand; after release it has a tenth of a
 * second to be accepted by OnOverlapStay before CorRelease sends it home.
 */
#include "games/puzzle/object/object_puzzle.h"

#include "games/puzzle/object/object_puzzle_manager.h"

namespace Quorbel::ObjectParts {
namespace {

constexpr float HOME_SCALE = 0.7f;
constexpr float RELEASE_SECONDS = 0.1f;

Ref<ObjectPuzzleManager> Manager() {
    return *ObjectPuzzleManager::Instance;
}

}

void TargetPuzzle::OnCreate() {
    boxCol = Get<BoxCollider2D>();
    // Four fifths of the outline: a width of 200 gives 160, so a part must come further in before
    // the two overlap.
    boxCol->size = Get<UiRect>()->Size() * 0.8f;
    boxCol->SetEnabled(false);
}

void ObjectPuzzle::OnCreate() {
    boxCol = Get<BoxCollider2D>();
    boxCol->size = Get<UiRect>()->Size();
    // The template pose must be read before the part is put onto its outline, or its home would be
    // lost.
    oldPos = LocalPosition();
    oldRotate = Owner()->LocalEuler().z;
    SetLocalPosition(targetObj->LocalPosition());
    Owner()->SetLocalRotation({});
    SetLocalScale(1);
}

void ObjectPuzzle::OnStart() {
    Get<Image>()->color = {1, 1, 1, 0};
    StartRoutine(CorIntro());
}

Routine ObjectPuzzle::CorIntro() {
    boxCol->SetEnabled(false);
    co_await Seconds(1);
    Owner()->SetLocalEuler({0, 0, oldRotate});
    while (Vec3::Distance(LocalPosition(), oldPos) > 10) {
        const float step = Time::Delta() * introSpeed;
        SetLocalScale(LocalScale().x > HOME_SCALE ? LocalScale().x - step : HOME_SCALE);
        // Each frame covers a share of the way left: at 60 frames a second and the default speed
        // of 7 about 0.117, so 100 units shrink to about 88. The steps get ever smaller, so the
        // loop stops within 10 units and GoHome sets the exact pose.
        SetLocalPosition(LocalPosition() + (oldPos - LocalPosition()) * step);
        co_await NextFrame();
    }
    GoHome();
    boxCol->SetEnabled(true);
    Get<Image>()->color = Color::WHITE;
}

void ObjectPuzzle::GoHome() {
    SetLocalPosition(oldPos);
    SetLocalScale(HOME_SCALE);
    Owner()->SetLocalEuler({0, 0, oldRotate});
}

void ObjectPuzzle::TouchBegenEvent() {
    if (isCorrect)
        return;
    QBSoundManager::Instance()->PlaySound(Manager()->puzzleClip);
    isTouched = true;
    Manager()->SelectPuzzle(puzzleIdx);
    StartRoutine(CorGrow());
    Owner()->SetLocalRotation({});
    TollivexBaseInterative::TouchBegenEvent();
}

Routine ObjectPuzzle::CorGrow() {
    while (LocalScale().x < 1) {
        SetLocalScale(LocalScale().x + Time::Delta() * scaleSpeed);
        co_await NextFrame();
    }
    SetLocalScale(1);
}

// With several fingers down, the dispatcher can send moves and an end for a part that was never picked up.
void ObjectPuzzle::TouchMovedEvent() {
    if (isTouched && !isCorrect)
        TollivexBaseInterative::TouchMovedEvent();
}

void ObjectPuzzle::TouchEndedEvent() {
    if (isTouched)
        StartRoutine(CorRelease());
}

Routine ObjectPuzzle::CorRelease() {
    // This falls before the wait, since OnOverlapStay accepts a part only when it is no longer
    // held.
    isTouched = false;
    co_await Seconds(RELEASE_SECONDS);
    if (isCorrect)
        co_return;
    QBSoundManager::Instance()->PlaySound(Manager()->wrongClip);
    Manager()->DeActivateTargetPuzzle();
    GoHome();
}

void ObjectPuzzle::OnOverlapStay(Ref<Collider2D> other) {
    const Ref<TargetPuzzle> target = other->Get<TargetPuzzle>();
    if (target && target->GetTargetIdx() == puzzleIdx && !isTouched)
        DoCorrect(target);
}

void ObjectPuzzle::DoCorrect(const Ref<TargetPuzzle>& target) {
    QBSoundManager::Instance()->PlaySound(Manager()->rightClip);
    isCorrect = true;
    Manager()->DoCorrect(target->GetTargetIdx());
    Manager()->DeActivateTargetPuzzle();
    Owner()->Destroy();
}

// With the default count this takes 3 * 1.5 + 0.5 = 5 seconds.
Routine PuzzleObjEndingMotion::CorAnim() {
    for (int i = 0; i < animCnt; ++i) {
        anim->SetTrigger("anim");
        co_await Seconds(1.5f);
    }
    co_await Seconds(0.5f);
}

void PuzzleObjEndingMotion::OnFrame() {
    if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began)
        return;
    const Ref<Collider2D> collider = Get<Collider2D>();
    if (collider && collider->Contains(Camera::Main()->ScreenToWorld(Input::GetTouch(0).position)))
        StopAllRoutines();
}

}
