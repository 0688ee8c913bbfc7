#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointers.h"

namespace Quorbel {

/// Lets a pointer drag a rectangle of an overlay canvas, and keeps it wholly inside another.
class LimitUIDrag : public Component, public DragHandler {
public:
    Ref<UiRect> LimitContainer;
    Ref<Canvas> canvas; ///< When absent, that of the object named `canvasName`.
    Ref<UiRect> rt;     ///< What is dragged.
    std::string canvasName;
    CONTENT_FIELDS(LimitUIDrag, LimitContainer, canvas, rt, canvasName)

    Vec3 offset; ///< From the pointer to `rt`.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// Works out where in the world the pivot of `rt` may go.
    void SetDragRange();
    Vec3 DragRangeLimit(Vec3 position) const;

protected:
    void OnStart() override;
};

}
