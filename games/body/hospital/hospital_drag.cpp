/*
 * Moves a tool under the finger or mouse and sends it back to where it was recorded at the start.
 * A press runs TouchBegin, which stores the grabbed point as a child anchor; each frame then
 * shifts the tool until that anchor lies under the pointer, and TouchEnd ends the following.
 * Presses arrive both from pointer events and from polling in OnFrame, and share the same state.
 * World sprites are kept on the screen, interface images inside their drag area.
 */
#include "games/body/hospital/hospital_drag.h"

namespace Quorbel::Hospital {

void TransRecorder::Init() {
    startPos = Position();
    startLocalPos = LocalPosition();
    startScale = LocalScale();
    startRotation = OwnerObject().LocalRotation();
    startLayer = Parent();
}

// The parent is restored first, since the recorded position and scale are local to it.
void TransRecorder::Reset() {
    OwnerObject().SetParent(startLayer);
    Tween::MoveLocal(Owner(), startLocalPos, RESET_SECONDS);
    Tween::Scale(Owner(), startScale, RESET_SECONDS);
    OwnerObject().SetRotation(startRotation);
}

void TransRecorder::ResetImmediately() {
    OwnerObject().SetParent(startLayer);
    SetPosition(startPos);
    // The local position is set last and so decides: if the parent has moved since Init, the tool
    // keeps its place within the parent, not in the world.
    SetLocalPosition(startLocalPos);
    SetLocalScale(startScale);
    OwnerObject().SetRotation(startRotation);
}

// The mouse is asked only when no finger is down, so the two are not mixed within one query.
bool Drag::PrimaryDown() {
    if (Input::TouchCount() > 0)
        return Input::GetTouch(0).phase == TouchPhase::Began;
    return Input::MousePressed();
}

bool Drag::PrimaryUp() {
    if (Input::TouchCount() > 0)
        return Input::GetTouch(0).IsOver();
    return Input::MouseReleased();
}

bool Drag::PrimaryPressed() {
    if (Input::TouchCount() > 0)
        return !Input::GetTouch(0).IsOver();
    return Input::MouseHeld();
}

Vec2 Drag::PrimaryPosition() {
    return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
}

void Drag::OnStart() {
    dragLock = false;
    transRecorder = Get<TransRecorder>();
    if (!transRecorder)
        transRecorder = Owner()->Add<TransRecorder>();
    // Being a child, the anchor moves, turns and scales with the tool, so it keeps marking the
    // same spot on it.
    anchorObj = SceneObject::Create("anchor", Owner());
    anchorObj->SetLocalPosition({});
    startScale = LocalScale();
    rectTransform = Get<UiRect>();
    if (dragArea) {
        // The bounds start at opposite infinities, so the first corner sets all four. They are
        // taken once; an area that moves later keeps its old limits here.
        for (const Vec3 corner : dragArea->WorldCorners()) {
            left = Math::Min(left, corner.x);
            right = Math::Max(right, corner.x);
            bottom = Math::Min(bottom, corner.y);
            top = Math::Max(top, corner.y);
        }
    }
}

// Forgets a press that was cut short by disabling, so the tool does not wake up still held.
void Drag::OnEnable() {
    dragLock = false;
    primaryPointerCaptured = false;
    pointerStartedOnSelf = false;
}

Ref<Camera> Drag::MainCamera() {
    if (!mainCam)
        mainCam = Camera::Main();
    return mainCam;
}

Vec3 Drag::PointerOnPlane() {
    const Vec3 position = Position();
    const Ref<Camera> camera = MainCamera();
    if (!camera)
        return position;
    const Vec2 screen = PrimaryPosition();
    // The screen point is projected at the tool's own depth, then given the tool's exact z, so
    // dragging never shifts it in depth.
    Vec3 world = camera->ScreenToWorld({screen.x, screen.y, camera->WorldToScreen(position).z});
    world.z = position.z;
    return world;
}

// The collider decides alone when there is one; otherwise the box of the tool's sprite or a
// child's does, edges included. With neither, no press counts as on the tool.
bool Drag::HitTest(Vec3 point) const {
    if (selfCollider2D)
        return selfCollider2D->Contains(point);
    Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (!renderer)
        renderer = GetInChildren<SpriteRenderer>();
    if (!renderer)
        return false;
    const Bounds bounds = renderer->WorldBounds();
    return point.x >= bounds.Min().x && point.x <= bounds.Max().x && point.y >= bounds.Min().y &&
           point.y <= bounds.Max().y;
}

Vec3 Drag::WorldCenter() const {
    if (rectTransform) {
        const auto corners = rectTransform->WorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the middle: (0, 0) and (4, 2)
        // give (2, 1).
        return (corners[0] + corners[2]) / 2;
    }
    Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (!renderer)
        renderer = GetInChildren<SpriteRenderer>();
    if (renderer)
        return renderer->WorldBounds().center;
    if (selfCollider2D)
        return selfCollider2D->WorldBounds().center;
    return Position();
}

void Drag::NoteDistance(Vec2 screenPoint) {
    // Keeps the farthest distance, not the current one: a finger that goes 8 pixels out and
    // returns to 2 still counts as 8.
    dragMaxDistance = Math::Max(dragMaxDistance, Vec2::Distance(screenPoint, moveStart));
}

void Drag::TouchBegin() {
    primaryPointerCaptured = true;
    const Quat rotation = OwnerObject().LocalRotation();
    if (isHoldRotation)
        Tween::RotateLocal(Owner(), {rotation.x, rotation.y, float(rotationAngle)}, 1);
    // Scales from the recorded size, not the present one, so quick repeated presses do not add up.
    if (touchScale != 1)
        Tween::Scale(Owner(), startScale * touchScale, 0.1f);
    refreshPos = true;
    startRefreshPos = PICK_UP_DELAY;
    moveStart = PrimaryPosition();
    dragMaxDistance = 0;
    const Vec3 point = PointerOnPlane();
    pointerStartedOnSelf = HitTest(point);
    // The point is stored in the tool's local space, so it still fits once the tool has moved or
    // changed size.
    const Vec3 local = OwnerObject().ToLocal(point);
    anchor = {local.x, local.y};
    if (anchorObj)
        anchorObj->SetLocalPosition({anchor.x, anchor.y, 0});
}

void Drag::TouchEnd() {
    primaryPointerCaptured = false;
    pointerStartedOnSelf = false;
    const Quat rotation = OwnerObject().LocalRotation();
    if (isHoldRotation)
        Tween::RotateLocal(Owner(), {rotation.x, rotation.y, 0}, 0.5f);
    if (touchScale != 1)
        Tween::Scale(Owner(), startScale, 0.1f);
    refreshPos = false;
    startRefreshPos = RELEASE_DELAY;
    // A second release straight after the first does not send the tool back again.
    if (touched_cd > 0)
        return;
    // One release can arrive twice, from OnFrame and from OnPointerUp. The cool-down lets only the
    // first start the flight back; OnFrame counts it down.
    touched_cd = RELEASE_COOL_DOWN;
    if (resetPos && transRecorder)
        transRecorder->Reset();
}

void Drag::OnPointerDown(const PointerEvent&) {
    if (!dragLock)
        TouchBegin();
}

void Drag::OnPointerUp(const PointerEvent&) {
    if (!dragLock)
        TouchEnd();
}

void Drag::OnPointerDragged(const PointerEvent& event) {
    if (!dragLock)
        NoteDistance(event.position);
}

void Drag::OnFrame() {
    if (dragLock || Input::TouchCount() > 1)
        return;
    if (moveToClickOnBlank) {
        if (primaryPointerCaptured) {
            // The second test catches a release whose own frame went by unseen, for instance while
            // a second finger was down.
            if (PrimaryUp() || !PrimaryPressed()) {
                TouchEnd();
            } else {
                NoteDistance(PrimaryPosition());
                refreshPos = true;
            }
        } else if (PrimaryDown()) {
            TouchBegin();
        }
    }
    if (refreshPos) {
        // With the limit at 5 pixels, an image moved by 4 is small and one moved by 6 is not; a
        // world sprite never is. A small move holds the tool still only while startRefreshPos is
        // above zero.
        const bool small = dragType != DragType::WorldSprite && dragMaxDistance <= SMALL_MOVE_PIXELS;
        if (startRefreshPos > 0) {
            startRefreshPos -= Time::Delta();
            if (!small)
                Follow();
            startRefreshPos = 0;
        } else {
            Follow();
        }
    }
    if (touched_cd > 0)
        touched_cd -= Time::Delta();
}

void Drag::Follow() {
    const Vec3 pointer = PointerOnPlane();
    if (dragType == DragType::WorldSprite)
        FollowAsSprite(pointer);
    else if (dragType == DragType::Image)
        FollowAsImage(pointer);
}

void Drag::FollowAsSprite(Vec3 pointer) {
    Vec3 grab;
    if (pointerStartedOnSelf && anchorObj) {
        grab = anchorObj->Position();
    } else {
        // A press beside the tool has no grabbed point, so the tool's centre is brought under the
        // pointer instead.
        anchor = {};
        if (anchorObj)
            anchorObj->SetLocalPosition({});
        grab = WorldCenter();
    }
    Vec2 move{pointer.x - grab.x, pointer.y - grab.y};
    if (restrict_x)
        move.x = 0;
    else if (restrict_y)
        move.y = 0;

    const Ref<Camera> camera = MainCamera();
    if (selfCollider2D && camera) {
        // Keeps the whole collider on the screen; one larger than the screen sits in its middle.
        const Bounds bounds = selfCollider2D->WorldBounds();
        const float depth = camera->WorldToScreen(bounds.center).z;
        const Vec2 low = camera->ScreenToWorld({0, 0, depth});
        const Vec2 high = camera->ScreenToWorld({float(Screen::Width()), float(Screen::Height()), depth});
        const Vec2 half = bounds.Extents(), center = bounds.center;
        for (int axis = 0; axis < 2; ++axis) {
            // These limit the collider's centre. With a screen from -5 to 5 and a half size of 1
            // they are -4 and 4: a centre at 3 asked to move by 3 stops at 4, so the move becomes
            // 1. The clamp also acts on a restricted axis if the collider lies off the screen
            // there.
            const float lowest = low[axis] + half[axis], highest = high[axis] - half[axis];
            const float placed = lowest > highest ? (low[axis] + high[axis]) / 2
                                                  : Math::Clamp(center[axis] + move[axis], lowest, highest);
            move[axis] = placed - center[axis];
        }
    }
    // Applied as a shift, because the collider's centre need not be the tool's position.
    SetPosition(Position() + Vec3{move.x, move.y, 0});
}

void Drag::FollowAsImage(Vec3 pointer) {
    const Vec3 position = Position();
    if (restrict_x)
        SetPosition({position.x, pointer.y, 0});
    else if (restrict_y)
        SetPosition({pointer.x, position.y, 0});
    else
        SetPosition(position + (pointer - (anchorObj ? anchorObj->Position() : position)) * Vec3{1, 1, 0});

    if (!dragArea || !rectTransform)
        return;
    // Read after the move, so the push below corrects the new place. All corners are compared
    // because a turned image has its extremes at different ones.
    const auto corners = rectTransform->WorldCorners();
    Vec2 lowest{INFINITY, INFINITY}, highest{-INFINITY, -INFINITY};
    for (const Vec3 corner : corners) {
        lowest = Vec2::Min(lowest, corner);
        highest = Vec2::Max(highest, corner);
    }
    Vec3 push;
    // With left at -4 and the image's edge at -4.5 the push is 0.5. An image that reaches past
    // both sides is aligned to the left, and likewise to the bottom.
    if (lowest.x <= left)
        push.x = left - lowest.x;
    else if (highest.x >= right)
        push.x = right - highest.x;
    if (lowest.y <= bottom)
        push.y = bottom - lowest.y;
    else if (highest.y >= top)
        push.y = top - highest.y;
    SetPosition(Position() + push);
}

void Drag::ResetPos() {
    const Vec3 from = LocalPosition(), to = transRecorder ? transRecorder->startLocalPos : from;
    // The time grows with the distance within limits: 500 units take 0.6 s, 100 take the least,
    // 0.2 s, and 2000 the most, 1.2 s.
    const float seconds = Math::Clamp(Vec2::Distance(from, to) * 0.0012f, 0.2f, 1.2f);
    Tween::MoveLocal(Owner(), to, seconds);
}

// Unlike ResetPos, this also restores the parent, scale and rotation, in a fixed time.
void Drag::ResetPosAndArea() {
    if (transRecorder)
        transRecorder->Reset();
}

}
