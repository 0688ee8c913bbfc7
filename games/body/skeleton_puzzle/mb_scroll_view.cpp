/*
 * Scrolls a vertical list by moving its holder while the slots keep their places inside it. A drag
 * stops a running glide and follows the finger; a release may start a glide, which runs over many
 * frames and springs back once it has passed a limit. Reposition refreshes nActiveSlotCount, from
 * which the upper limit is worked out, so slots hidden since the last layout don't lower it yet.
 */
#include "games/body/skeleton_puzzle/mb_scroll_view.h"

#include "games/body/shared/sc_input_manager.h"
#include "games/body/shared/sc_scene_manager.h"

namespace Quorbel::MyBody {
namespace {

constexpr float SLOTS_ABOVE_HOME = 1.8f;

void SetLocalHeight(const Ref<SceneObject>& object, float height) {
    Vec3 local = object->LocalPosition();
    local.y = height;
    object->SetLocalPosition(local);
}

}

// A Reposition that ran earlier has already filled the list, and then the home position is kept.
void MB_ScrollView::OnStart() {
    if (!lstSlot.Empty())
        return;
    FillSlots();
    slotFirstPos = {};
}

void MB_ScrollView::FillSlots() {
    lstSlot = slotGroup->Children();
    nActiveSlotCount = lstSlot.Count();
}

void MB_ScrollView::Reposition() {
    if (lstSlot.Empty())
        FillSlots();
    // The holder goes first: the slots get world heights below, and moving it afterwards would
    // carry them along.
    slotGroup->SetPosition(slotFirstPos);
    const int slots = lstSlot.Count();
    int shown = 0;
    for (const Ref<SceneObject>& slot : lstSlot) {
        if (!slot->IsActiveSelf())
            continue;
        Vec3 at = slot->Position();
        // Hidden slots count in `slots` but take no row, so the top row stays put. With 10 slots
        // and a gap of 2 the rows stand at 10 - 3.6 = 6.4, then 4.4, 2.4.
        at.y = gap.y * float(slots / 2) - SLOTS_ABOVE_HOME * gap.y - gap.y * float(shown);
        slot->SetPosition(at);
        ++shown;
    }
    nActiveSlotCount = shown;
}

float MB_ScrollView::HighestNow() const {
    // With 3 slots hidden: 8 - 3.8 * 3 = -3.4.
    return HIGHEST - SLOT_SPAN * float(lstSlot.Count() - nActiveSlotCount);
}

float MB_ScrollView::Limited(float height) const {
    // The lowest limit is tried first, so that a highest one below it wins.
    if (height < LOWEST)
        return LOWEST;
    return Math::Min(height, HighestNow());
}

void MB_ScrollView::DragScroller(Vec2 lastTouchPos, Vec2 currTouchPos, Vec2 /*vDeltaPos*/) {
    cor.Stop();
    // A spring-back stopped halfway never reaches its own reset of this flag.
    isSpring = false;
    if (!isVertical)
        return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const float last = camera->ScreenToWorld({lastTouchPos.x, lastTouchPos.y, 0}).y;
    const float current = camera->ScreenToWorld({currTouchPos.x, currTouchPos.y, 0}).y;
    slotGroup->SetPosition(slotGroup->Position() + Vec3{0, current - last, 0});
    SetLocalHeight(slotGroup, Limited(slotGroup->LocalPosition().y));
}

void MB_ScrollView::ScrollVelocity() {
    cor.Stop();
    // The way the finger last went; a still finger counts as upwards.
    const float moved = Sc_SceneManager::Instance()->inputManager->GetDeltaPosPre().y;
    cor = StartRoutine(DragCorVelocity(moved >= 0 ? 1.f : -1.f));
}

Routine MB_ScrollView::DragCorVelocity(float direction) {
    const float start = GLIDE_SPEED * direction;
    float lastStep = Time::Delta();
    std::optional<Vec3> kept; // where the glide passed a limit
    int beyond = 0;
    for (int step = 0; step < GLIDE_STEPS && beyond < GLIDE_OVERSHOOT; ++step) {
        // Going upwards: 5 at step 0, 2.25 at step 30, and slightly backwards, about -0.4, at step
        // 59.
        const float speed = start + (-0.1f * start - start) * (float(step) / GLIDE_STEPS);
        // The frame's time, its smoothed time and the time since the last step are all one frame here.
        const float seconds = (Time::Delta() + Time::Delta() + lastStep) / 3;
        lastStep = Time::Delta();
        const Vec3 before = slotGroup->LocalPosition();
        slotGroup->SetPosition(slotGroup->Position() + Vec3{0, speed * seconds, 0});
        if (kept) {
            ++beyond;
        } else if (const float height = slotGroup->LocalPosition().y; height != Limited(height)) {
            // The crossing step is undone, so `kept` is the last place before the limit.
            slotGroup->SetLocalPosition(before);
            kept = before;
        }
        co_await NextFrame();
    }
    if (!kept) {
        cor = nullptr;
        co_return;
    }
    isSpring = true;
    float share = 0;
    for (int frame = 0; frame < SPRING_FRAMES; ++frame) {
        // The share applies to the way still left and grows from 0 to 29/120; about 2% of the
        // overshoot remains at the end.
        slotGroup->SetLocalPosition(Vec3::Lerp(slotGroup->LocalPosition(), *kept, share));
        share += 0.5f / 60;
        co_await NextFrame();
    }
    isSpring = false;
    cor = nullptr;
}

}
