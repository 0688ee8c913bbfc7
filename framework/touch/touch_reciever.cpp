/*
 * Keeps `m_touchBegan` through listeners on the receiver's own events, which must be added again
 * after clearing, or the flag would stop changing.
 */
#include "framework/touch/touch_reciever.h"

namespace Quorbel {

void TouchRecieverBase::ClearAllEvents() {
    onTouchBegin.Clear();
    onTouchDrag.Clear();
    onTouchEnd.Clear();
    TrackTouchBegan();
}

void TouchRecieverBase::OnCreate() {
    TrackTouchBegan();
}

void TouchRecieverBase::TrackTouchBegan() {
    onTouchBegin.Add([this](Touch) { m_touchBegan = true; });
    onTouchEnd.Add([this](Touch) { m_touchBegan = false; });
}

}
