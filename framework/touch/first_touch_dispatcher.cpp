/*
 * Feeds touch 0 to the base each frame, and at a begin casts a ray from the point that Follow
 * returns.
 */
#include "framework/touch/first_touch_dispatcher.h"

namespace Quorbel {

void FirstTouchDispatcher::OnFrame() {
    if (Input::TouchCount() == 0)
        return TouchClear();
    Dispatch(Input::GetTouch(0));
}

void FirstTouchDispatcher::OnTouchBegin(const Touch& touch) {
    if (!HasSlot(touch))
        return;
    hits[touch.fingerId] = hit = Physics2D::Raycast(Follow(touch.position));
    if (!hit)
        return;
    if (touchObjs.Contains(hit.collider->Owner())) {
        // Emptied so that this finger's drags and end leave the object to its present holder.
        hits[touch.fingerId] = hitDummy;
        return;
    }
    touchObjs.Add(hit.collider->Owner());
    TouchBeginAction(touch);
}

}
