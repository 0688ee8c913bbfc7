/*
 * Paints around a point in space by drawing a mesh with a material into its own textures.
 * `initTextures` draws the UV islands and `paint` draws the mask; they share `paintMaterial`, so
 * each sets `PREPARE_UV` for itself before drawing. `paint` then handles only the areas that the
 * draw reports, copying them to the support texture and extending the islands there.
 */
#include "games/tracing/painting/paint_manager.h"

#include "games/tracing/painting/cream_kernels.h"

namespace Quorbel::Painter {

void PaintManager::OnCreate() {
    MakeMaterials();
}

void PaintManager::Clear() {
    Log::Info("PaintManager Clear");
    // Does nothing before `OnCreate` has made the materials. Afterwards new ones replace them,
    // which drops the values set by earlier calls.
    if (paintMaterial)
        MakeMaterials();
}

void PaintManager::MakeMaterials() {
    // Copied because painting writes its settings into the materials, and these should not end up
    // in the ones they came from.
    paintMaterial = texturePaint ? texturePaint->Copy() : Make<Material>();
    extendMaterial = extendIslands ? extendIslands->Copy() : Make<Material>();
}

void PaintManager::initTextures(const Ref<Paintable>& paintable) {
    const Ref<MeshRenderer> renderer = paintable->getRenderer();
    Log::Info("PaintManager initTextures {}", renderer ? renderer->Name() : "");
    painted = false;
    if (!paintMaterial || !renderer)
        return;
    paintMaterial->SetFloat(Kernels::PREPARE_UV, 1);
    Kernels::DrawMesh(*paintMaterial, *renderer, *paintable->getUVIslands());
}

void PaintManager::paint(const Ref<Paintable>& paintable, Vec3 position, float radius, float hardness, float strength,
                         std::optional<Color> color) {
    painted = true;
    const Ref<MeshRenderer> renderer = paintable->getRenderer();
    const Ref<RenderTexture> mask = paintable->getMask(), support = paintable->getSupport();
    if (!renderer || !mask)
        return;

    paintMaterial->SetFloat(Kernels::PREPARE_UV, 0);
    paintMaterial->SetVector(Kernels::PAINTER_POSITION, {position, 0});
    paintMaterial->SetFloat(Kernels::HARDNESS, hardness);
    paintMaterial->SetFloat(Kernels::STRENGTH, strength);
    paintMaterial->SetFloat(Kernels::RADIUS, radius);
    // The draw is given the support texture while it writes the mask. The copy in the loop brings
    // support up to date, so the next call builds on this one.
    paintMaterial->SetMainTexture(support);
    paintMaterial->SetColor(Kernels::PAINTER_COLOR, color.value_or(Color::RED));
    extendMaterial->SetFloat(Kernels::OFFSET_UV, paintable->extendsIslandOffset);
    extendMaterial->SetTexture(Kernels::UV_ISLANDS, paintable->getUVIslands());

    paintable->LoadTopLayerIntoMask();
    for (const PixelRect area : Kernels::DrawMesh(*paintMaterial, *renderer, *mask)) {
        Kernels::CopyArea(*mask, *support, area);
        Kernels::ExtendIslands(*extendMaterial, *mask, *paintable->getExtend(), area);
    }
}

}
