/*
 * Moves a draggable part through its states and remembers the pose it returns to. A press takes a
 * part from Free to Dragging; from there it either flies to a slot that `AttachTo` gave it, or on
 * release flies home and becomes Free again. `OnFrame` runs the moving state, and
 * `UpdateItemStatus` makes the change between them. Controllers and slots follow along through the
 * bus events.
 */
#include "games/puzzle/carriage/drag_item.h"

namespace Quorbel::DragKit {
namespace {

// World units.
constexpr float JUMP_DISTANCE = 100, SNAP_DISTANCE = 1, HOME_DISTANCE = 0.1f;
// Times the remaining way, each second.
constexpr float FOLLOW_RATE = 10, FLIGHT_RATE = 4;

constexpr const char* STATUS_NAMES[] = {"Enter", "Free", "Dragging", "Attaching", "Attached", "Returning"};

bool SeveralFingers() {
    return Input::TouchCount() > 1;
}

}

void TransRecorder::Init() {
    startPos = Position();
    startLocalPos = LocalPosition();
    startScale = LocalScale();
    startRotation = Owner()->LocalRotation();
    startLayer = Parent();
}

void TransRecorder::ResetImmediately() {
    // The parent comes first, because the local values below are relative to it.
    Owner()->SetParent(startLayer);
    SetPosition(startPos);
    SetLocalPosition(startLocalPos);
    SetLocalScale(startScale);
    Owner()->SetLocalRotation(startRotation);
}

void TransRecorder::Reset() {
    ResetImmediately();
    Tween::MoveLocal(this, startLocalPos, 0.5f);
    Tween::Scale(this, startScale, 0.5f);
}

void DragSlot::OnStart() {
    RegisterEvents();
    Init();
}

void DragSlot::Init() {
    if (!slotTrans)
        slotTrans = Owner();
}

void DragSlot::RegisterEvents() {
    Msg::Add(ATTACHED, &DragSlot::AttachedItem, this);
}

void DragItem::Init() {
    // With `hasEnter` the part refuses presses until something else sets it Free.
    dragItemStatus = hasEnter ? DragItemStatus::Enter : DragItemStatus::Free;
}

void DragItem::RecordTrans() {
    transRecorder = Owner()->GetOrAdd<TransRecorder>();
    transRecorder->Init();
}

Ref<Camera> DragItem::GetCam() {
    if (!mainCam)
        mainCam = Camera::Main();
    return mainCam;
}

void DragItem::OnPointerDown(const PointerEvent&) {
    Log::Error("[DragItem] down while {}", STATUS_NAMES[int(dragItemStatus)]);
    // Parts in flight, at their slot or still entering can't be picked up.
    if (SeveralFingers() || dragItemStatus != DragItemStatus::Free)
        return;
    UpdateItemStatus(DragItemStatus::Dragging);
    Msg::Send(POINTER_DOWN, Ref<DragItem>(this));
}

void DragItem::OnPointerUp(const PointerEvent&) {
    if (SeveralFingers())
        return;
    Log::Error("[DragItem] up while {}", STATUS_NAMES[int(dragItemStatus)]);
    Log::Error("[DragItem] slot: {}", slotToAttach ? slotToAttach->Name() : "none");
    // A slot may have claimed the part during the drag; its flight then goes on and the release
    // changes nothing.
    if (!slotToAttach)
        UpdateItemStatus(DragItemStatus::Returning);
    Msg::Send(POINTER_UP, Ref<DragItem>(this));
}

void DragItem::AttachTo(Ref<DragSlot> slot) {
    slotToAttach = slot;
    UpdateItemStatus(DragItemStatus::Attaching);
    if (setDisplayOrderFirst)
        Owner()->SetParent(slot->slotTrans);
}

void DragItem::UpdateItemStatus(DragItemStatus newStatus) {
    // Leaving early here also means that ATTACHED is sent once for an arrival, not again for a
    // repeated status.
    if (dragItemStatus == newStatus)
        return Log::Info("dragItemStatus == newStatus");
    dragItemStatus = newStatus;
    if (newStatus != DragItemStatus::Attached)
        return;
    Msg::Send(ATTACHED, Ref<DragItem>(this));
    Owner()->SetLocalRotation({});
    // By now the part is the slot's child, whether it moved there in `AttachTo` or in `Attaching`,
    // so zero is the slot's own origin.
    SetLocalPosition(Vec3::ZERO);
    SetLocalScale(1);
}

void DragItem::OnFrame() {
    if (dragItemStatus == DragItemStatus::Dragging)
        Dragging();
    else if (dragItemStatus == DragItemStatus::Attaching)
        Attaching();
    else if (dragItemStatus == DragItemStatus::Returning)
        Returning();
}

void DragItem::Dragging() {
    if (SeveralFingers())
        return;
    const Vec2 finger = GetCam()->ScreenToWorld(Input::MousePosition());
    // The gap is measured from the anchor, not from the part's position. Beyond 100 units the part
    // jumps to the finger; closer, it glides. With a gap of 50 and a frame of 0.02 seconds it
    // moves 50 * 0.2 = 10 units. A frozen axis keeps its value while the other follows at once,
    // and `freeze_x` wins if both are set.
    const Vec2 held = Owner()->ToWorld(anchor);
    if (freeze_x)
        SetPosition({Position().x, finger.y, 0});
    else if (freeze_y)
        SetPosition({finger.x, Position().y, 0});
    else if (Vec2::Distance(finger, held) > JUMP_DISTANCE)
        SetPosition(finger);
    else
        SetPosition(Position() + Vec3((finger - held) * (Time::Delta() * FOLLOW_RATE)));
}

void DragItem::Attaching() {
    const Ref<SceneObject> place = slotToAttach->slotTrans;
    // A flight covers a share of the remaining way each frame and so only creeps up on its goal.
    // This distance ends it, and `UpdateItemStatus` closes the last gap.
    if (Vec3::Distance(Position(), place->Position()) >= SNAP_DISTANCE)
        return FlyTowards(place->Position());
    if (!setDisplayOrderFirst)
        Owner()->SetParent(place);
    UpdateItemStatus(DragItemStatus::Attached);
}

void DragItem::Returning() {
    // The part becomes Free within 0.1 units of home and stays where it is, without a final snap.
    if (Vec3::Distance(Position(), transRecorder->startPos) < HOME_DISTANCE)
        UpdateItemStatus(DragItemStatus::Free);
    else
        FlyTowards(transRecorder->startPos);
}

void DragItem::FlyTowards(Vec3 goal) {
    // From 100 units away, a frame of 0.02 seconds covers 100 * 0.08 = 8 units, and the next one
    // 8% of the 92 left.
    SetPosition(Position() + (goal - Position()) * (Time::Delta() * FLIGHT_RATE));
}

}
