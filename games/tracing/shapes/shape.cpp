/*
 * Leads the child along a shape's points, first with a normal handle and then with a bubble one.
 * `SetTracing` sets up a pass; dragging the handle starts `CorMove`, which carries it to the next
 * point and reports that with `PassPoint`. When `pointCnt` exceeds the number of points, `EndPass`
 * moves on to the bubble pass or to the next shape. The handle only reads the shape's progress and
 * changes it through the shape's methods.
 */
#include "games/tracing/shapes/shape.h"

#include "games/tracing/shapes/game_tracing.h"

namespace Quorbel::ShapeTracing {
namespace {

using Names = TracingSoundNames;

Ref<GameTracing> Game() {
    return GameTracing::Instance();
}

}

void Tracing_ShapeController::OnStart() {
    anim = Get<Animator>();
    endPointPos = points.Last()->Position();
    // `pointCnt` stays one past the index of `nextPoint`; `PassPoint` and `CorChange` keep to this
    // too.
    nextPoint = points[pointCnt++];
}

void Tracing_ShapeController::SetTracing(int type) {
    if (type == 0) {
        // The animator is off during the normal pass; `CorChangeShape` turns it on again to play
        // the disappearance.
        anim->SetEnabled(false);
        points[0]->SetActive(false);
        tracingShape->SetActive(false);
        tracingHolder_Normal->SetActive(true);
        Game()->PlayEffect(Names::TOOL_APPEAR);
    } else if (type == 1) {
        points[0]->SetActive(false);
        tracingHolder_Bubble->SetActive(true);
        Game()->PlayEffect(Names::TOOL_APPEAR);
        // Leaves only the collider of the first goal on, so the handle's ray cannot hit a later
        // point instead. `PassPoint` turns on the others one by one. The shape needs at least two
        // points for this.
        for (const auto& point : points)
            point->Get<BoxCollider2D>()->SetEnabled(point == points[1]);
        handle = tracingHolder_Bubble->GetInChildren<Tracing_HandleController>();
        handle->IsReadched(false);
    }
    ShowPoints(true);
    Game()->IsChanged(false);
}

// Only switches points on. With `second` true it picks those with "second" in their name,
// otherwise the rest; the other group stays as it is.
void Tracing_ShapeController::ShowPoints(bool second) {
    for (const auto& point : points) {
        if ((point->name.find("second") != std::string::npos) == second)
            point->SetActive(true);
    }
}

void Tracing_ShapeController::PassPoint() {
    nextPoint->SetActive(false);
    if (pointCnt < points.Count()) {
        nextPoint = points[pointCnt];
        nextPoint->Get<BoxCollider2D>()->SetEnabled(true);
    }
    // Counts past the end on purpose. With 4 points, passing the last takes it from 4 to 5, and
    // being greater than 4 is how the handle learns that the pass is over.
    ++pointCnt;
}

void Tracing_ShapeController::FillTracingLine() {
    if (tracingImageCnt >= listTracingSprite.Count())
        return;
    tracingImage->sprite = listTracingSprite[tracingImageCnt++];
    // Opens the next fill point only after the sprite before it is shown, so the line fills in
    // order.
    if (tracingImageCnt < listTracingFillPoint.Count())
        listTracingFillPoint[tracingImageCnt]->canCollision = true;
}

Routine Tracing_ShapeController::CorChange() {
    Game()->IsChanged(true);
    co_await Seconds(1);
    // The bubble pass starts at index 1, as `SetTracing` hides the first point; 2 is one past
    // that.
    pointCnt = 2;
    nextPoint = points[1];
    ShowPoints(false);
    tracingHolder_Normal->SetActive(false);
    co_await Game()->CorChangeShape([this] { SetTracing(1); });
}

void Tracing_ShapeController::PlaySound_DrawTracingLine() {
    Game()->PlayEffect(Names::APPEAR);
}
void Tracing_ShapeController::PlaySound_GuideTracingLine() {
    Game()->PlayVoice(Names::OPENING_01);
}
void Tracing_ShapeController::PlaySound_GuideTracingBubble() {
    Game()->PlayVoice(Names::OPENING_02);
}

void Tracing_HandleController::OnStart() {
    mainCam = Camera::Main();
    touchReciever = Get<TouchReciever>();
    startPointPos = Position();
    shape = Scenes::FindComponent<Tracing_ShapeController>();
    handleAnim = Child(0)->Get<Animator>();
    touchReciever->SetOnTouchBegin([this](Touch) { OnTouchBegin(); })
        ->SetOnTouchDrag([this](Touch) { OnTouchDrag(); })
        ->SetOnTouchEnd([this](Touch) { OnTouchEnd(); });
}

void Tracing_HandleController::OnTouchBegin() {
    isTouched = true;
    handleAnim->SetEnabled(false);
}

void Tracing_HandleController::OnTouchDrag() {
    if (!isTouched)
        return;
    isMoved = true;
    const Vec2 pull = mainCam->ScreenToWorld(Input::MousePosition()) - Position();
    if (pull.Length() >= STRAY_DISTANCE) {
        // The handle is let go: further drags are ignored until a new touch begins.
        isTouched = false;
        if (!Game()->IsChanged())
            Game()->PlayEffect(Names::OUT);
        return;
    }

    // At most one move runs at a time; each drag replaces it with one that starts from where the
    // handle is now.
    moveCoroutine.Stop();
    if (pull.Length() >= PULL_DISTANCE && LeadsToNextPoint(pull)) {
        if (handleType == ENUM_HANDLE_TYPE::NORMAR)
            StartRoutine(CorGatedSound(Names::TOUCH, &touchSoundPlayed, 1.5f));
        moveCoroutine = StartRoutine(CorMove());
    }
    // `isReadched` lets the pass end only once, though this is tested on every drag.
    if (shape->PointCnt() > shape->Points().Count() && !isReadched)
        EndPass();
}

void Tracing_HandleController::OnTouchEnd() {
    isTouched = isMoved = false;
    handleAnim->SetEnabled(true);
    moveCoroutine.Stop();
}

// Goes by direction: the ray runs up to 10 units towards the finger and meets only the point
// layer, so the finger need not have reached the point itself.
bool Tracing_HandleController::LeadsToNextPoint(Vec2 pull) const {
    const Hit2D hit = Physics2D::Raycast(Position(), pull, 10, 1 << Tracing_ShapeController::POINT_LAYER);
    return hit && hit.collider->Owner() == shape->NextPoint();
}

Routine Tracing_HandleController::CorMove() {
    constexpr float SECONDS = 0.05f;
    const Vec2 start = Position();
    bool passed = false;
    // Time is added before the step, so even one long frame moves the handle. Frames of 0.02
    // seconds give three steps, at 0.02, 0.04 and 0.06.
    for (float elapsed = 0; elapsed < SECONDS;) {
        elapsed += Time::Delta();
        const Vec2 goal = shape->NextPoint()->Position();
        SetPosition(Vec2::MoveTowards(start, goal, elapsed / SECONDS));
        // `PassPoint` changes the goal for the following frames. Without `passed`, one move could
        // pass a second point nearby, or count the last point again and again.
        if (!passed && Vec2::Distance(Position(), goal) <= POINT_DISTANCE) {
            passed = true;
            shape->PassPoint();
        }
        co_await NextFrame();
    }
}

void Tracing_HandleController::EndPass() {
    isReadched = true;
    if (const Ref<SceneObject> target = Scenes::Find("TargetPos"))
        target->SetActive(false);
    SetActive(false);
    if (handleType == ENUM_HANDLE_TYPE::BUBBLE) {
        Game()->PlayEffect(Names::DONE);
        Game()->SetNextLevel();
    } else {
        Game()->PlayEffect(Names::END_TOUCH);
        shape->ChangeToBubble();
    }
}

void Tracing_HandleController::OnOverlapBegin(Ref<Collider2D> other) {
    if (handleType != ENUM_HANDLE_TYPE::NORMAR || other->Tag() != "TracingPoint")
        return;
    if (other->Get<Tracing_PointController>()->canCollision) {
        other->SetActive(false);
        shape->FillTracingLine();
    }
}

void Tracing_HandleController::MeetTarget(const Ref<SceneObject>& target, bool leaving) {
    // Popping a target ends its contact, which comes back here.
    if (!isMoved || !target->IsActive() || target->IsBeingDestroyed() || target->tag != "Target")
        return;
    const auto bubble = target->Get<Tracing_BubbleController>();
    // A bubble does not pop at first contact: it becomes ready when the handle leaves it, and pops
    // at a later contact. Targets without a bubble controller are hidden at once.
    if (bubble && !bubble->CanDestroy) {
        bubble->CanDestroy = leaving;
        return;
    }
    StartRoutine(CorGatedSound(Names::POP, &popSoundPlayed, 0.2f));
    if (bubble)
        target->Destroy();
    else
        target->SetActive(false);
}

// Drops a sound that is asked for again within `seconds`, 1.5 for touches and 0.2 for pops. `name`
// is taken by value because the routine outlives the caller's string, and the flag behind `gate`
// has to outlive the wait as well.
Routine Tracing_HandleController::CorGatedSound(std::string name, bool* gate, float seconds) {
    if (*gate)
        co_return;
    *gate = true;
    Game()->PlayEffect(name);
    co_await Seconds(seconds);
    *gate = false;
}

}
