#pragma once

#include "games/tracing/painter/ink_canvas.h"

namespace Quorbel::Painter {

/// While the pointer is down, paints on every canvas under it.
class MousePainter : public Component {
public:
    enum class UseMethodType { RaycastHitInfo, WorldPoint, NearestSurfacePoint, DirectUV };

    Brush brush;
    UseMethodType useMethodType = UseMethodType::RaycastHitInfo;
    bool erase = false;
    CONTENT_FIELDS(MousePainter, brush, useMethodType, erase)

protected:
    void OnFrame() override;
    /// One stamp of `brush` on the canvas, as `useMethodType` and `erase` say.
    bool PaintOn(InkCanvas& canvas, const Hit3D& hit) const;
};

}
