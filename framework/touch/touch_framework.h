#pragma once

#include "engine/physics/collider_2d.h"
#include "framework/touch/drag_to_target.h"
#include "framework/touch/touch_reciever.h"

namespace Quorbel {

/// Base of a thing that the child drags onto one of several targets. Its object has a `TouchReciever` and a 2D collider
/// that makes trigger contacts with theirs. A subclass records `ReturnBackPos` and overrides `CheckCorrect`.
class TouchFramework : public DragToTarget {
public:
    Ref<SceneObject> ShadowObj; ///< Optional: shown while the object rests at its place.
    CONTENT_FIELDS(TouchFramework, ShadowObj)

    /// Hides the name of its type: subclasses write `Dev::TouchReciever` for that.
    Ref<Dev::TouchReciever> TouchReciever;

    void TouchEventSetting() override;
    /// Puts the object under the primary pointer, at z -1.
    void DragCustom(const Touch& touch) override;
    void ActiveTouch(bool active) override;
    void ResetPos() override;

    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

protected:
    void OnStart() override;

private:
    void HandleBegin();
    void HandleDrag(const Touch& touch);
    void HandleEnd();
    void ShowShadow(bool shown);
};

}
