/*
 * Decides where a dragged object ends up when it is let go: back home, or before CheckCorrect with
 * the nearest target.
 */
#include "framework/touch/drag_to_target.h"

namespace Quorbel {

void DragToTarget::OnStart() {
    nowTouch = false;
    LstBasketTrans.Clear();
    TouchEventSetting();
}

void DragToTarget::TouchEndCustom() {
    // Must come before CheckDistance, which reads the first element when there is no earlier
    // choice.
    if (LstBasketTrans.Empty())
        return ResetPos();
    NearObjectTrans = CheckDistance();
    CheckCorrect(NearObjectTrans);
}

Ref<SceneObject> DragToTarget::CheckDistance() {
    if (!NearObjectTrans)
        NearObjectTrans = LstBasketTrans[0];
    const auto distanceTo = [here = Position()](const Ref<SceneObject>& target) {
        return Vec2::Distance(here, target->Position());
    };
    Ref<SceneObject> nearest = NearObjectTrans;
    for (const Ref<SceneObject>& target : LstBasketTrans)
        if (distanceTo(target) < distanceTo(nearest))
            nearest = target;
    return nearest;
}

void DragToTarget::ResetPos() {
    SetPosition(ReturnBackPos);
}

// The last choice goes too, or CheckDistance would still weigh it at the next drop.
void DragToTarget::ForgetTargets() {
    LstBasketTrans.Clear();
    NearObjectTrans = {};
}

}
