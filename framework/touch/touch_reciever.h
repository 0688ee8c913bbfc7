#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <functional>

namespace Quorbel {

using ZentroEventTouch = Event<Touch>;
using ZentroEventTouch3D = Event<Touch>;

/// What the 2D and the 3D receiver share. It sits beside a collider, and a dispatcher raises its events.
class TouchRecieverBase : public Component {
public:
    using Listener = std::function<void(Touch)>;

    bool isActive = true; ///< False makes it untouchable. It still shields what lies behind it.
    ZentroEventTouch onTouchBegin, onTouchDrag, onTouchEnd;
    CONTENT_FIELDS(TouchRecieverBase, isActive, onTouchBegin, onTouchDrag, onTouchEnd)

    /// True from a delivered begin to a delivered end.
    bool isTouchBegan() const { return m_touchBegan; }
    /// Drops the listeners that were added at run time.
    void ClearAllEvents();

protected:
    void OnCreate() override;

private:
    void TrackTouchBegan();

    bool m_touchBegan = false;
};

/// Gives a receiver its chainable ways to add a listener. Adding never replaces.
template <class Self>
class ChainedTouchReciever : public TouchRecieverBase {
public:
    Ref<Self> SetOnTouchBegin(Listener listener) { return Append(onTouchBegin, std::move(listener)); }
    Ref<Self> SetOnTouchDrag(Listener listener) { return Append(onTouchDrag, std::move(listener)); }
    Ref<Self> SetOnTouchEnd(Listener listener) { return Append(onTouchEnd, std::move(listener)); }

private:
    Ref<Self> Append(ZentroEventTouch& event, Listener listener) {
        event.Add(std::move(listener));
        return Ref<Self>(static_cast<Self*>(this));
    }
};

namespace Dev {

/// Takes the touches that begin on the 2D collider of its object.
class TouchReciever : public ChainedTouchReciever<TouchReciever> {
public:
    CONTENT_FIELDS(TouchReciever)
};

}

namespace TheTollivexCompany::Dev {

/// Takes the touches that begin on the 3D collider of its object.
class TouchReciever3D : public ChainedTouchReciever<TouchReciever3D> {
public:
    CONTENT_FIELDS(TouchReciever3D)
};

}

using Dev::TouchReciever;
using TheTollivexCompany::Dev::TouchReciever3D;

}
