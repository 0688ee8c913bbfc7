/*
 * Runs layer set-up and each dab as short lists of commands. For a new layer, initTextures draws
 * the mesh's islands; paint then draws a dab into the shared mask, copies it to the layer's
 * support texture and grows it into the extend texture, which the layer shows. The commands share
 * the two materials and m_dabAreas, so their order matters. GetTextureMerge stands apart and bakes
 * a layer into a plain picture.
 */
#include "games/tracing/painter/paint_manager.h"

#include "games/tracing/painter/cream_kernels.h"
#include "games/tracing/painter/pixel_math.h"

namespace Quorbel::Painter {

void PaintManager::OnCreate() {
    MakeMaterials();
    command.emplace("CommmandBuffer - " + Owner()->name);
}

void PaintManager::Clear() {
    Log::Info("PaintManager Clear");
    // The command buffer exists only from OnCreate on; before that there are no materials to
    // reset.
    if (command)
        MakeMaterials();
}

void PaintManager::MakeMaterials() {
    // Copies, so that the settings written for each dab stay out of the assigned materials.
    paintMaterial = texturePaint ? texturePaint->Copy() : Make<Material>();
    extendMaterial = extendIslands ? extendIslands->Copy() : Make<Material>();
}

void PaintManager::initTextures(const Ref<Paintable>& paintable) {
    const Ref<MeshRenderer> renderer = paintable->getRenderer();
    Log::Info("PaintManager initTextures {0}", renderer ? renderer->Name() : "");
    // The new layer is blank, and Paintable::painted reads this flag to say so.
    painted = false;
    if (!command || !renderer)
        return;
    // The islands are the same for every layer, and the other textures are drawn afresh by each dab.
    const Ref<RenderTexture> islands = paintable->getUVIslands();
    command->Add([this] { paintMaterial->SetFloat(Kernels::PREPARE_UV, 1); });
    command->Add([this, renderer, islands] { Kernels::DrawMesh(*paintMaterial, *renderer, *islands); });
    command->Execute();
    command->Clear();
}

void PaintManager::paint(const Ref<Paintable>& paintable, Vec3 position, float radius, float hardness, float strength,
                         std::optional<Color> color) {
    painted = true;
    const Ref<MeshRenderer> renderer = paintable->getRenderer();
    const Ref<RenderTexture> mask = paintable->getMask(), support = paintable->getSupport();
    if (!renderer || !mask)
        return;

    // initTextures left this at 1 for drawing the islands, and the same material now draws the
    // dab.
    paintMaterial->SetFloat(Kernels::PREPARE_UV, 0);
    paintMaterial->SetVector(Kernels::PAINTER_POSITION, {position, 0});
    paintMaterial->SetFloat(Kernels::HARDNESS, hardness);
    paintMaterial->SetFloat(Kernels::STRENGTH, strength);
    paintMaterial->SetFloat(Kernels::RADIUS, radius);
    paintMaterial->SetTexture(Kernels::MAIN_TEX, support);
    paintMaterial->SetColor(Kernels::PAINTER_COLOR, color.value_or(Color::RED));
    extendMaterial->SetFloat(Kernels::OFFSET_UV, paintable->extendsIslandOffset);
    extendMaterial->SetTexture(Kernels::UV_ISLANDS, paintable->getUVIslands());

    paintable->LoadTopLayerIntoMask();
    if (!command)
        return;
    const Ref<RenderTexture> extend = paintable->getExtend();
    // The areas are known only once this draw has run, so the next two commands read them from the
    // member instead of capturing them.
    command->Add([this, renderer, mask] { m_dabAreas = Kernels::DrawMesh(*paintMaterial, *renderer, *mask); });
    command->Add([this, mask, support] {
        for (const PixelRect area : m_dabAreas)
            Kernels::CopyArea(*mask, *support, area);
    });
    command->Add([this, mask, extend] {
        for (const PixelRect area : m_dabAreas)
            Kernels::ExtendIslands(*extendMaterial, *mask, *extend, area);
    });
    command->Execute();
    // The buffer is kept between calls, so the commands are dropped here lest the next call run
    // them again.
    command->Clear();
    m_dabAreas.Clear();
}

Ref<Texture> PaintManager::GetTextureMerge(const Ref<Paintable>& paintable, const Ref<Material>& material,
                                           const Ref<RenderTexture>& mask) const {
    const Ref<RenderTexture> shape = mask ? mask : paintable->getExtend();
    const Ref<Texture> cream = material->GetTexture(Paintable::SHADER_PROPERTY_ID_CREAM_MAINTEXTURE);
    if (!shape)
        return nullptr;
    Bitmap merged = shape->Pixels();
    for (int y = 0; y < merged.height; ++y) {
        for (int x = 0; x < merged.width; ++x) {
            Pixel& pixel = merged.At(x, y);
            // Samples at pixel centres: in a row of 256, x = 0 reads at 0.5 / 256 and x = 255 at
            // 255.5 / 256.
            const Vec2 uv = (Vec2(float(x), float(y)) + Vec2::ONE / 2) / shape->Size();
            const Pixel color = cream ? Pixel::From(cream->Sample(uv)) : Pixel{255, 255, 255, 255};
            pixel = {color.r, color.g, color.b, std::uint8_t(Times(color.a, pixel.a))};
        }
    }
    return Texture::FromBitmap(std::move(merged));
}

}
