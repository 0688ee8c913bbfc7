/*
 * Turns a held pointer into one stamp a frame for each canvas on the objects under it. OnFrame
 * casts the ray, and PaintOn picks which part of the hit the canvas is given.
 */
#include "games/tracing/painter/mouse_painter.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace Quorbel::Painter {

void MousePainter::OnFrame() {
    if (!Input::MouseHeld())
        return;
    // All hits count, not just the nearest, so canvases behind one another are painted together. A
    // failure is logged and the rest still get their turn.
    for (const Hit3D& hit : Physics3D::RaycastAll(Camera::Main()->ScreenRay(Input::MousePosition())))
        for (const Ref<InkCanvas>& canvas : hit.collider->Owner()->GetAll<InkCanvas>())
            if (!PaintOn(*canvas, hit))
                Log::Error("Failed to paint.");
}

bool MousePainter::PaintOn(InkCanvas& canvas, const Hit3D& hit) const {
    if (erase)
        canvas.eraseFlag = true;
    switch (useMethodType) {
    case UseMethodType::RaycastHitInfo:
        return canvas.Paint(brush, hit);
    case UseMethodType::WorldPoint:
        return canvas.Paint(brush, hit.point);
    case UseMethodType::NearestSurfacePoint:
        return canvas.PaintNearestTriangleSurface(brush, hit.point);
    case UseMethodType::DirectUV:
        // Only a warning: the hit's coordinate is used all the same.
        if (!hit.collider.As<MeshCollider3D>())
            Log::Warning("Raycast may be unexpected if you do not use MeshCollider.");
        return canvas.PaintUVDirect(brush, hit.textureCoordinate);
    }
    return true;
}

}
