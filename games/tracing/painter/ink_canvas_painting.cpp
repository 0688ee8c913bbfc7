/*
 * Turns a paint or erase request into stamps on the canvas's textures. A collider hit or a world
 * point is first brought to a texture coordinate, and the calls meet in PaintUVDirect, which goes
 * through the paint sets. Erasing takes the same path with `eraseFlag` set: the stamp is then cut
 * from the unpainted picture and laid over the painted one. The brush's settings reach the kernel
 * through one material shared by all canvases, so each stamp writes them anew.
 */
#include "games/tracing/painter/ink_canvas.h"

#include "engine/core/log.h"
#include "games/tracing/painter/grab_area.h"
#include "games/tracing/painter/kernels.h"

namespace Quorbel::Painter {
namespace {

struct BlendSetting {
    const char* keyword;
    bool usesPattern;
};

/// In the order of ColorBlendType.
constexpr BlendSetting BLENDS[] = {
    {Kernels::USE_CONTROL, false},    {Kernels::USE_BRUSH, false},  {Kernels::USE_BRUSH, true},
    {Kernels::NEUTRAL, false},        {Kernels::NEUTRAL, true},     {Kernels::ALPHA_ONLY, false},
    {Kernels::ERASE_BY_ALPHA, false}, {Kernels::TINT_BRUSH, false},
};

Vec4 TilingOffset(const Brush& brush, const Texture& canvas) {
    if (!brush.AutoBrushRatio())
        return {1, 1, 0, 0};
    const auto aspect = [](const Texture& texture) { return texture.Size().x / texture.Size().y; };
    const float ratio = aspect(*brush.BrushTexture()) / aspect(canvas);
    // Kernels::Stamp divides the stamp's size by the tiling, which undoes the stretch to the
    // canvas's shape. A 100 by 200 brush on a square canvas gives ratio 0.5, tiling (2, 1) and
    // offset (-0.5, 0): the stamp is half as wide as it is high, and the offset cancels the
    // kernel's own (tiling - 1) / 2, so its middle stays on the coordinate.
    const Vec2 tiling = ratio < 1 ? Vec2(1 / ratio, 1) : Vec2(1, ratio);
    return {tiling.x, tiling.y, (1 - tiling.x) / 2, (1 - tiling.y) / 2};
}

}

bool InkCanvas::Paint(const std::optional<Brush>& brush, const Hit3D& hit, const Selector& materialSelector) {
    if (!hit.collider)
        return Refuse();
    if (hit.collider.As<MeshCollider3D>())
        return PaintUVDirect(brush, hit.textureCoordinate, materialSelector);
    Log::Warning("If you want to paint using a RaycastHit, need set MeshCollider for object.");
    return PaintNearestTriangleSurface(brush, hit.point, materialSelector);
}

bool InkCanvas::Paint(const std::optional<Brush>& brush, Vec3 worldPos, const Selector& materialSelector,
                      const Ref<Camera>& renderCamera) {
    if (!MeshOperator())
        return Refuse();
    std::optional<Vec2> uv = WorldPointToUV(worldPos, renderCamera);
    if (!uv) {
        Log::Warning("Could not get the point on the surface.");
        // One retry only: the nearest point is an estimate, and may miss the surface every time.
        uv = WorldPointToUV(NearestSurfacePoint(worldPos), renderCamera);
    }
    return uv ? PaintUVDirect(brush, *uv, materialSelector) : Refuse();
}

bool InkCanvas::PaintNearestTriangleSurface(const std::optional<Brush>& brush, Vec3 worldPos,
                                            const Selector& materialSelector, const Ref<Camera>& renderCamera) {
    // MeshOperator() is asked first because NearestSurfacePoint uses the mesh data unchecked.
    // Paint may estimate once more from the point found here.
    return MeshOperator() ? Paint(brush, NearestSurfacePoint(worldPos), materialSelector, renderCamera) : Refuse();
}

bool InkCanvas::PaintUVDirect(const std::optional<Brush>& brush, Vec2 uv, const Selector& materialSelector) {
    if (!brush) {
        Log::Error("Do not set the brush.");
        return Refuse();
    }
    Brush used = brush->Clone();
    OnPaintStart(this, used);

    for (const PaintSet& set : paintSet) {
        if (materialSelector && !materialSelector(set))
            continue;
        if (!used.BrushTexture() || !set.paintMainTexture || !set.paintMainTexture->IsCreated())
            continue;
        if (!eraseFlag) {
            Stamp(used, uv, *set.paintMainTexture);
        } else if (set.mainTexture) {
            // Made for each set, since it takes its colours from that set's own picture.
            const Brush eraser = GetEraser(used, set, uv);
            Stamp(eraser, uv, *set.paintMainTexture);
            ReleaseEraser(eraser);
        }
    }
    OnPaintEnd(this);
    // Cleared after the event, so that a listener can still tell an erasure.
    eraseFlag = false;
    // True even when the selector or a released texture left every set unpainted.
    return true;
}

bool InkCanvas::Erase(const std::optional<Brush>& brush, const Hit3D& hit, const Selector& materialSelector) {
    // Each return from Paint clears the flag, through Refuse or at the end of PaintUVDirect.
    eraseFlag = true;
    return Paint(brush, hit, materialSelector);
}

bool InkCanvas::Erase(const std::optional<Brush>& brush, Vec3 worldPos, const Selector& materialSelector,
                      const Ref<Camera>& renderCamera) {
    eraseFlag = true;
    return Paint(brush, worldPos, materialSelector, renderCamera);
}

bool InkCanvas::EraseNearestTriangleSurface(const std::optional<Brush>& brush, Vec3 worldPos,
                                            const Selector& materialSelector, const Ref<Camera>& renderCamera) {
    eraseFlag = true;
    return PaintNearestTriangleSurface(brush, worldPos, materialSelector, renderCamera);
}

bool InkCanvas::EraseUVDirect(const std::optional<Brush>& brush, Vec2 uv, const Selector& materialSelector) {
    eraseFlag = true;
    return PaintUVDirect(brush, uv, materialSelector);
}

/// Ends a call that paints nothing, so that a failed erasure does not turn the next stamp into one.
bool InkCanvas::Refuse() {
    eraseFlag = false;
    return false;
}

Vec3 InkCanvas::NearestSurfacePoint(Vec3 worldPos) const {
    return Owner()->ToWorld(meshOperator->NearestLocalSurfacePoint(Owner()->ToLocal(worldPos)));
}

std::optional<Vec2> InkCanvas::WorldPointToUV(Vec3 worldPos, const Ref<Camera>& renderCamera) const {
    const Ref<Camera> camera = renderCamera ? renderCamera : Camera::Main();
    // Read from right to left: object to world, to camera, to clip space, as the point is handed
    // over in the object's space.
    const Mat4 toClip = camera->ProjectionMatrix() * camera->ViewMatrix() * Owner()->LocalToWorld();
    return meshOperator->LocalPointToUV(Owner()->ToLocal(worldPos), toClip);
}

void InkCanvas::Stamp(const Brush& brush, Vec2 uv, RenderTexture& canvas) {
    if (!paintMainMaterial)
        paintMainMaterial = Kernels::LoadMaterial(Kernels::PAINT_MAIN);
    SetPaintMainData(brush, uv, TilingOffset(brush, canvas));
    Kernels::Stamp(**paintMainMaterial, canvas);
    // The material outlives the game, and must not keep its pictures.
    paintMainMaterial->textures.Clear();
}

void InkCanvas::SetPaintMainData(const Brush& brush, Vec2 uv, Vec4 tilingOffset) {
    const auto type = std::size_t(brush.ColorBlending());
    // A type beyond the table falls back to its first entry, the control colour.
    const BlendSetting& blend = BLENDS[type < std::size(BLENDS) ? type : 0];
    Material& material = **paintMainMaterial;
    material.SetVector(Kernels::PAINT_UV, {uv.x, uv.y, 0, 0});
    material.SetTexture(Kernels::BRUSH, brush.BrushTexture());
    material.SetTexture(Kernels::DRAW_TEX, brush.PatternTexture());
    material.SetFloat(Kernels::USE_DRAW_TEX, blend.usesPattern ? 1 : 0);
    material.SetFloat(Kernels::BRUSH_SCALE, brush.Scale());
    material.SetFloat(Kernels::BRUSH_ROTATE, brush.RotateAngle());
    material.SetColor(Kernels::CONTROL_COLOR, brush.Color());
    material.SetVector(Kernels::TILING_OFFSET, tilingOffset);
    // Kernels::Stamp takes the first keyword that it finds enabled in a fixed order, so one left
    // from the last stamp could win over this one.
    material.keywords.Clear();
    material.EnableKeyword(blend.keyword);
}

Brush InkCanvas::GetEraser(const Brush& brush, const PaintSet& set, Vec2 uv) {
    const Ref<Texture> shape = brush.BrushTexture();
    const Ref<RenderTexture> stamp = RenderTexture::Create(shape->width, shape->height);
    // The stamp's alpha is the brush's shape, and its colours are the unpainted picture's at this
    // place. Beyond the picture's edge, Clamp goes on with the edge's colour.
    GrabArea::Clip(shape, brush.Scale(), set.mainTexture, uv, brush.RotateAngle(), GrabArea::GrabTextureWrapMode::Clamp,
                   stamp, true);
    if (eraserDebug) {
        if (!debugEraserMainView)
            debugEraserMainView = RenderTexture::Create(stamp->width, stamp->height);
        debugEraserMainView->CopyFrom(*stamp);
    }

    Brush eraser = brush.Clone();
    eraser.SetBrushTexture(stamp);
    // With no pattern, and with UseBrush, the colours just cut are laid down as they are; the
    // control colour has no part in it.
    eraser.SetPatternTexture({});
    eraser.SetColor(Color::WHITE);
    eraser.SetColorBlending(ColorBlendType::UseBrush);
    return eraser;
}

void InkCanvas::ReleaseEraser(const Brush& eraser) {
    // Give this only what GetEraser returned: a game's own brush may hold a RenderTexture too, and
    // would lose it.
    if (const Ref<RenderTexture> stamp = eraser.BrushTexture().As<RenderTexture>())
        stamp->Release();
}

}
