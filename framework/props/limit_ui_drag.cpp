/*
 * Drags a UI rectangle with the pointer and clamps it inside a container. The start of a drag
 * fixes the grip and the allowed range, which each later move then uses.
 */
#include "framework/props/limit_ui_drag.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Quorbel {

void LimitUIDrag::OnStart() {
    if (!canvas)
        canvas = Scenes::Find(canvasName)->Get<Canvas>();
}

void LimitUIDrag::OnBeginDrag(const PointerEvent& event) {
    if (const auto point = rt->ScreenToWorld(event.position, event.camera)) {
        // Keeps the rectangle from jumping its pivot to the pointer.
        offset = rt->Position() - *point;
        SetDragRange();
    }
}

void LimitUIDrag::OnDrag(const PointerEvent& event) {
    if (const auto point = rt->ScreenToWorld(event.position, event.camera))
        rt->SetPosition(DragRangeLimit(*point + offset));
}

void LimitUIDrag::SetDragRange() {
    const float scale = canvas->ScaleFactor();
    const Vec2 pivot = LimitContainer->Position();
    // Takes the container's edge and steps back by the dragged rectangle's own. With the container
    // at x 960 and reaching 400 to each side, the rectangle 50, and scale 2, x may run from 960 -
    // 350 * 2 = 260 to 1660.
    const Vec2 low = pivot + (LimitContainer->LocalRect().Min() - rt->LocalRect().Min()) * scale;
    const Vec2 high = pivot + (LimitContainer->LocalRect().Max() - rt->LocalRect().Max()) * scale;
    minX = low.x;
    minY = low.y;
    maxX = high.x;
    maxY = high.y;
}

Vec3 LimitUIDrag::DragRangeLimit(Vec3 position) const {
    return {Math::Clamp(position.x, minX, maxX), Math::Clamp(position.y, minY, maxY), position.z};
}

}
