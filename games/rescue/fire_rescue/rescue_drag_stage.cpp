/*
 * Gives the rescue stages their shared touch handling: PollTouch reads the first finger and passes
 * its phase to the stage's touch events. A touch picks up a thing as dragObj, moves shift it
 * within a clamped part of the screen, and lifting the finger starts a routine that eases it back
 * to the pose kept in turnBackTrans. Item stages note that pose anew at each pick-up, while carry
 * stages keep the one they were set up with. SetDragClamp and MakeTurnBack therefore have to run
 * before the first touch.
 */
#include "games/rescue/fire_rescue/rescue_stages.h"

namespace Quorbel::Rescue {

// The game type decides which component is looked up; anything but the helicopter falls to the
// truck. The result is a plain pointer that the caller does not own, and it is null when the
// manager or the component is missing.
FireRescueFrame* RunningFrame() {
    const Ref<SceneObject> manager = Scenes::Find("GameManager");
    if (!manager)
        return nullptr;
    if (*FireRescueSetting::gameType == FireRescueGame::FireHelicopter) {
        const Ref<GameHelicopter> frame = manager->Get<GameHelicopter>();
        return frame ? frame.Get() : nullptr;
    }
    const Ref<Dev::GameFireTruck> frame = manager->Get<Dev::GameFireTruck>();
    return frame ? frame.Get() : nullptr;
}

void RescueDragStage::PollTouch() {
    if (Input::TouchCount() == 0)
        return;
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
    case TouchPhase::Began:
        TouchBeganEvent(touch.position);
        break;
    case TouchPhase::Moved:
        TouchMovedEvent(touch.position);
        break;
    case TouchPhase::Ended:
        TouchEndedEvent();
        break;
    case TouchPhase::Stationary:
        TouchStayEvent();
        break;
    case TouchPhase::Canceled:
        // The thing stays where it was dragged until the next touch.
        TouchCanceledEvent();
        break;
    }
}

// The limits are in screen units and are worked out from the size at the time of the call, so a
// later change of screen size needs another call.
void RescueDragStage::SetDragClamp() {
    const Vec2 screen = Screen::Size();
    vMinScreenSize = screen * CLAMP_LOW;
    vMaxScreenSize = screen * CLAMP_HIGH;
}

Ref<SceneObject> RescueDragStage::MakeTurnBack(const std::string& name, const Ref<SceneObject>& pose) {
    const Ref<SceneObject> holder = SceneObject::Create(name, Owner());
    if (pose)
        KeepPose(holder, pose);
    return holder;
}

// Position and rotation are taken in world space but the scale is local. The ease back writes the
// scale as local too, so the thing regains its own value even though the holder has another
// parent.
void RescueDragStage::KeepPose(const Ref<SceneObject>& into, const Ref<SceneObject>& from) {
    into->SetPosition(from->Position());
    into->SetRotation(from->Rotation());
    into->SetLocalScale(from->LocalScale());
}

Vec3 RescueDragStage::WorldPoint(Vec2 screen) {
    return Camera::Main()->ScreenToWorld(Vec3{screen, 0});
}

void RescueDragStage::EventDragMove(const Ref<SceneObject>& object, Vec2 screen) const {
    // Clamping happens on the screen point, before the change to world space, so a finger at the
    // very edge leaves the thing at the limit.
    const Vec2 clamped = Vec2::Max(vMinScreenSize, Vec2::Min(vMaxScreenSize, screen));
    const Vec3 point = WorldPoint(clamped);
    // Keeps the object's own z, since the converted point carries a depth that comes from the
    // camera.
    object->SetPosition({point.x, point.y, object->Position().z});
}

Routine RescueDragStage::AniCorToggle(Vec3 position, Quat rotation, Vec3 scale) {
    const Ref<SceneObject> turned = dragObj;
    float t = 0;
    while (t < 1) {
        t += 0.1f;
        if (dragObj)
            dragObj->SetPosition(Vec3::Slerp(dragObj->Position(), position, t));
        if (turned) {
            turned->SetRotation(Quat::Slerp(turned->Rotation(), rotation, t));
            turned->SetLocalScale(Vec3::Slerp(turned->LocalScale(), scale, t));
        }
        co_await Seconds(fToggleAniTime);
    }
}

// Each step covers a share t of what is left, not of the whole way: after the steps 0.1, 0.2 and
// 0.3, a change of scale has 0.9 * 0.8 * 0.7 = 0.504 of its way to go, and the tenth step closes
// the rest. The target is tested at every step, since it may go away during the waits.
Routine RescueDragStage::AniCorToggle(Ref<SceneObject> target, Vec3 position, Quat rotation, Vec3 scale,
                                      bool afterDrop) {
    if (afterDrop)
        co_await Seconds(0.5f);
    float t = 0;
    while (t < 1) {
        t += 0.1f;
        if (target) {
            target->SetPosition(Vec3::Slerp(target->Position(), position, t));
            target->SetRotation(Quat::Slerp(target->Rotation(), rotation, t));
            target->SetLocalScale(Vec3::Slerp(target->LocalScale(), scale, t));
        }
        co_await Seconds(fToggleAniTime);
    }
}

Routine RescueDragStage::ReturnHome(Ref<SceneObject> target, bool afterDrop) {
    // The home pose is read before the pause after a drop, so a change to turnBackTrans during
    // that pause does not move the goal.
    co_await AniCorToggle(target, turnBackTrans->Position(), turnBackTrans->Rotation(), turnBackTrans->LocalScale(),
                          afterDrop);
}

void RescueItemStage::FindPlayer() {
    playerObj = Scenes::FindWithTag("Player");
}

Ref<SceneObject> RescueItemStage::OnClickObj2DByObjectNames(Vec2 screen, const List<std::string>& names) const {
    const Vec3 point = WorldPoint(screen);
    const Ref<Collider2D> hit = Physics2D::OverlapPoint({point.x, point.y});
    if (hit && names.Contains(hit->Owner()->name))
        return hit->Owner();
    return nullptr;
}

Ref<SceneObject> RescueItemStage::OnClickObj2DByTag(Vec2 screen, const std::string& tag) const {
    const Vec3 point = WorldPoint(screen);
    const Ref<Collider2D> hit = Physics2D::OverlapPoint({point.x, point.y});
    if (hit && hit->Owner()->tag == tag)
        return hit->Owner();
    return nullptr;
}

void RescueItemStage::TouchBeganEvent(Vec2 screen) {
    const Vec3 point = WorldPoint(screen);
    const Ref<Collider2D> hit = Physics2D::OverlapPoint({point.x, point.y});
    const Ref<SceneObject> touched = hit ? hit->Owner() : nullptr;
    if (touched && Accepts(touched)) {
        dragObj = touched;
        SetSticky(touched->name);
        // Home is wherever the thing lay when it was picked up, so one holder serves all items in
        // turn.
        KeepPose(turnBackTrans, touched);
        return;
    }
    dragObj = nullptr;
    // Reached only when the touched thing was not accepted for dragging, so an accepted object
    // never counts as the finish.
    if (touched && touched->tag == "Finish")
        OnFinishTouched();
}

void RescueItemStage::TouchMovedEvent(Vec2 screen) {
    if (!dragObj)
        return;
    EventDragMove(dragObj, screen);
    // The player object goes along with the dragged thing, so whatever sits on it meets the drop
    // targets at the same moment.
    if (playerObj)
        playerObj->SetPosition(dragObj->Position());
}

void RescueItemStage::TouchEndedEvent() {
    if (dragObj)
        StartRoutine(AniCorToggle(turnBackTrans->Position(), turnBackTrans->Rotation(), turnBackTrans->LocalScale()));
}

Ref<SceneObject> RescueCarryStage::OnClickObj2DByObjName(Vec2 screen, const std::string& name, bool anyHit) const {
    const Vec3 point = WorldPoint(screen);
    // Without anyHit only the one collider returned for the point counts, so another thing lying
    // there can hide the wanted one. With it, every collider under the point is searched by name.
    if (!anyHit) {
        const Ref<Collider2D> hit = Physics2D::OverlapPoint({point.x, point.y});
        return hit && hit->Owner()->name == name ? hit->Owner() : nullptr;
    }
    for (const Ref<Collider2D>& hit : Physics2D::OverlapPointAll({point.x, point.y})) {
        if (hit->Owner()->name == name)
            return hit->Owner();
    }
    return nullptr;
}

void RescueCarryStage::TouchBeganEvent(Vec2 screen) {
    // Set before the search, so a touch that hits nothing ends the tutorial as well.
    isFirstClick = true;
    dragObj = OnClickObj2DByObjName(screen, CarriedName(), PicksAnyHit());
    m_held = bool(dragObj);
    if (dragObj)
        collisionDetect->SetCurrentSticky(dragObj->name);
}

void RescueCarryStage::TouchMovedEvent(Vec2 screen) {
    // Once a rescue is under way the finger no longer moves the thing, unless the stage allows it;
    // otherwise the drag would work against the return.
    if (!dragObj || (isDetect && !DragsWhileDetecting()))
        return;
    EventDragMove(dragObj, screen);
}

void RescueCarryStage::TouchEndedEvent() {
    m_held = false;
    // While isDetect is up, DetectTrigger has already started the return, and a second one would
    // pull at the same object.
    if (dragObj && !isDetect)
        StartRoutine(ReturnHome(dragObj, false));
}

Routine RescueCarryStage::HintOnce(Ref<SceneObject> hand, Ref<SceneObject> place) {
    float t = 0;
    while (t < 1) {
        t += 0.1f;
        // The goal is read again at each step, so the hand follows a place that moves. Only the
        // position changes; rotation and scale stay as they are.
        hand->SetPosition(Vec3::Slerp(hand->Position(), place->Position(), t));
        co_await Seconds(fToggleAniTime);
    }
}

// The first move uses start as it is, and the loop then adds step until t reaches 1: with 0.05 for
// both, that makes about 20 moves. The step must be above zero, or a start below 1 would never
// finish.
Routine RescueCarryStage::CarryTo(Ref<SceneObject> who, Ref<SceneObject> place, float start, float step) {
    float t = start;
    who->SetPosition(Vec3::Slerp(who->Position(), place->Position(), t));
    co_await NextFrame();
    while (t < 1) {
        t += step;
        who->SetPosition(Vec3::Slerp(who->Position(), place->Position(), t));
        co_await NextFrame();
    }
}

}
