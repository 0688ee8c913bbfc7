#pragma once

#include "engine/core/list.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Quorbel {

/// What `TouchFramework` and `TouchFramework3D` share: the targets that the dragged object overlaps, and the choice
/// among them when it is let go.
class DragToTarget : public Component {
public:
    Ref<Camera> MainCam;
    List<Ref<SceneObject>> LstBasketTrans; ///< Overlapped now, in the order the overlaps began; once for each collider.
    Ref<SceneObject> NearObjectTrans;      ///< Chosen at the last drop.
    Vec3 ReturnBackPos;                    ///< Where ResetPos puts the object, in the world. Subclasses record it.
    bool nowTouch = false;
    CONTENT_FIELDS(DragToTarget, MainCam, ReturnBackPos)

    /// Listens to the object's receiver; called at the start.
    virtual void TouchEventSetting() = 0;
    /// Once for each accepted pick-up.
    virtual void TouchBeginCustom() {}
    virtual void DragCustom(const Touch& touch) = 0;
    /// Sends the object home when it overlaps nothing, and otherwise asks CheckCorrect about the nearest target.
    virtual void TouchEndCustom();
    /// The nearest in x and y of the overlapped targets and of the last drop's. Of equals the earlier wins.
    virtual Ref<SceneObject> CheckDistance();
    /// The subclass's verdict on a drop.
    virtual void CheckCorrect(Ref<SceneObject> target) {}
    /// Makes it touchable or not. True also forgets the overlaps and the last choice.
    virtual void ActiveTouch(bool active) = 0;
    virtual void ResetPos();

protected:
    void OnStart() override;
    void ForgetTargets();
};

}
