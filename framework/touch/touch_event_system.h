#pragma once

#include "engine/core/list.h"
#include "framework/touch/touch_reciever.h"

namespace Quorbel {

/// What the 2D and the 3D dispatcher share: each new finger is bound to the first receiver under it, which then gets
/// that finger's drags, one every frame, and its end, wherever the finger goes.
class TouchEventSystemBase : public Component {
public:
    bool isActive = true;          ///< False delivers nothing, and drops the bindings without an end.
    bool enableMultiTouch = false; ///< False reads only the first touch.
    CONTENT_FIELDS(TouchEventSystemBase, isActive, enableMultiTouch)

    Map<int, Ref<TouchRecieverBase>> fingerIdMap;

    /// The receiver that a finger coming down at this screen point would be bound to; absent when there is none.
    virtual Ref<TouchRecieverBase> RecieverAt(Vec2 screenPoint) const = 0;

    void ClearTouches() { fingerIdMap.Clear(); }
    void HandleTouch(const Touch& touch);
    void OnTouchBegin(const Touch& touch);
    void OnTouchDrag(const Touch& touch);
    void OnTouchEnd(const Touch& touch);

protected:
    /// Whether a touch is skipped while it is over the UI.
    virtual bool YieldsToUi() const = 0;

    void OnFrame() override;

private:
    /// The receiver that the finger is bound to, while it is active and in a touch.
    Ref<TouchRecieverBase> Listening(int fingerId) const;
};

namespace Dev {

/// Feeds the `TouchReciever`s of the scene, through the main camera. The UI stops it only in multi-touch mode.
class TouchEventSystem : public TouchEventSystemBase {
public:
    CONTENT_FIELDS(TouchEventSystem)

    Ref<TouchRecieverBase> RecieverAt(Vec2 screenPoint) const override;

protected:
    bool YieldsToUi() const override { return enableMultiTouch; }
};

}

namespace TheTollivexCompany::Dev {

/// Feeds the `TouchReciever3D`s within `REACH` of the main camera. The UI always stops it.
class TouchEventSystem3D : public TouchEventSystemBase {
public:
    static constexpr float REACH = 100;
    CONTENT_FIELDS(TouchEventSystem3D)

    Ref<TouchRecieverBase> RecieverAt(Vec2 screenPoint) const override;

protected:
    bool YieldsToUi() const override { return true; }
};

}

using Dev::TouchEventSystem;
using TheTollivexCompany::Dev::TouchEventSystem3D;

}
