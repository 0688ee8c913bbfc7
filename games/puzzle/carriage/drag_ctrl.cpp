/*
 * Sets up one of two puzzle layouts and pairs its parts with their slots. Each frame `Detection`
 * compares the held part with the free slots, so a part is taken while still under the finger,
 * without waiting for its release. The lists of free slots and parts shrink with each pair, and
 * `GameWin` starts when both are empty.
 */
#include "games/puzzle/carriage/drag_ctrl.h"

namespace Quorbel::Dev {

void DragCtrl::InitGame() {
    RegisterEvents();
    Init();
}

void DragCtrl::RegisterEvents() {
    Msg::Add(DragKit::POINTER_DOWN, &DragCtrl::OnDragPointerDown, this);
    Msg::Add(DragKit::POINTER_UP, &DragCtrl::OnDragPointerUp, this);
    Msg::Add(DragKit::ATTACHED, &DragCtrl::AttachedItem, this);
}

void DragCtrl::Init() {
    r = Random::Int(0, 2);
    if (slotParentList.Empty() || itemParentList.Empty())
        return;
    slotParent = slotParentList[r];
    itemParent = itemParentList[r];
    availSlots = slotParent->GetAllInChildren<DragKit::DragSlot>();
    availItems = itemParent->GetAllInChildren<DragKit::DragItem>();
    WriteKey(CarList);
    ResetPos();
}

void DragCtrl::WriteKey(const List<std::string>& keyList) {
    for (int i = 0; i < keyList.Count(); ++i) {
        const Item item = availItems[i];
        // Slot i and part i get the same key, which is what `Detection` matches, so both lists
        // need at least as many entries as `keyList`.
        availSlots[i]->eventkey = item->eventkey = keyList[i];
        item->index = i;
        item->img = item->Get<Image>();
    }
}

void DragCtrl::ResetPos() {
    if (!isRandPos)
        return;
    List<Vec3> places;
    for (const Item& item : availItems)
        places.Add(item->Position());
    Random::Shuffle(places);
    for (int i = 0; i < availItems.Count(); ++i) {
        availItems[i]->SetPosition(places[i]);
        // Recorded after the move, so that home is the mixed place.
        availItems[i]->RecordTrans();
    }
}

void DragCtrl::Detection() {
    if (!currDragItem)
        return;
    const Slot slot = availSlots.Find([this](const Slot& candidate) {
        return candidate->eventkey == currDragItem->eventkey &&
               Vec2::Distance(candidate->Position(), currDragItem->Position()) <= slotDist;
    });
    if (slot)
        Pair(currDragItem, slot);
}

void DragCtrl::Pair(Item item, Slot slot) {
    item->AttachTo(slot);
    availSlots.Remove(slot);
    availItems.Remove(item);
    // Letting go of the part here keeps the next frame from pairing it again.
    currDragItem = {};
    if (availSlots.Empty() && availItems.Empty())
        StartRoutine(GameWin());
}

}
