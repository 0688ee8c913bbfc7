/*
 * Stacks layers of cream as materials on one renderer and keeps the render textures that dabs work
 * with. The mask and islands are shared by the layers, while CreateTexture makes a new extend and
 * support pair and remembers the one before, which lets painting step back by one layer. The
 * textures and the renderer must be in place before initTextures draws.
 */
#include "games/tracing/painter/paintable.h"

#include "games/tracing/painter/paint_manager.h"

namespace Quorbel::Painter {
namespace {

enum class Reuse { No, Yes };

// `last` takes the present texture even when that is kept, so with Reuse::Yes both then name the
// same one. On a first call there is nothing to remember and `last` stays as it was.
void Renew(Ref<RenderTexture>& texture, Ref<RenderTexture>& last, Reuse reuse) {
    if (texture)
        last = texture;
    if (!texture || reuse == Reuse::No)
        texture = RenderTexture::Create(Paintable::TEXTURE_SIZE, Paintable::TEXTURE_SIZE);
}

}

void Paintable::CreateTexture() {
    Log::Info("Paintable CreateTexture");
    Renew(maskRenderTexture, maskRenderTextureLast, Reuse::Yes);
    // New for each layer, because the layer's material shows this one and not maskRenderTexture;
    // reusing it would change the layers below.
    Renew(extendIslandsRenderTexture, extendIslandsRenderTextureLast, Reuse::No);
    Renew(uvIslandsRenderTexture, uvIslandsRenderTextureLast, Reuse::Yes);
    Renew(supportTexture, supportTextureLast, Reuse::No);

    FindRenderer();
    (m_targetMaterial ? AddLayer() : rend->OwnMaterial())->SetTexture(maskTextureID, extendIslandsRenderTexture);
    PaintManager::Instance()->initTextures(this);
}

void Paintable::CreateTextureDeco() {
    FindRenderer();
    if (m_targetMaterial)
        AddLayer();
}

void Paintable::DeleteTexture() {
    if (rend)
        rend->materials.RemoveIf([this](const Ref<Material>& material) { return IsCream(material); });
}

void Paintable::RemoveTexture() {
    if (rend && !rend->materials.Empty())
        rend->materials.RemoveAt(rend->materials.Count() - 1);
}

void Paintable::ReleaseTexture() {
    for (const auto& texture : {maskRenderTexture, uvIslandsRenderTexture, extendIslandsRenderTexture, supportTexture})
        if (texture)
            texture->Release();
}

void Paintable::ResetTexture() {
    Log::Info("Paintable ResetTexture");
    DeleteTexture();
    CreateTexture();
}

void Paintable::OnDestroy() {
    Log::Info("CreateTexture OnDestroy");
    DeleteTexture();
    ReleaseTexture();
}

bool Paintable::CheckCreamMaterial(const Ref<Texture>& texture) {
    const List<Ref<Material>> layers = GetListCreamMaterial();
    if (layers.Count() < 2)
        return false;
    const Ref<Material> below = layers[layers.Count() - 2];
    if (below->GetTexture(SHADER_PROPERTY_ID_CREAM_MAINTEXTURE) != texture)
        return false;
    RemoveTexture();
    SetPaintableMaterial(below);
    return true;
}

void Paintable::SetPaintableMaterial(const Ref<Material>& material) {
    const Ref<RenderTexture> mask = material->GetTexture(maskTextureID).As<RenderTexture>();
    // The null check matters: until a second layer is made, the remembered texture is null too and
    // would match a material without a mask.
    if (!mask || mask != extendIslandsRenderTextureLast)
        return;
    extendIslandsRenderTexture = extendIslandsRenderTextureLast;
    supportTexture = supportTextureLast;
    // Restores the flag that initTextures cleared for the newer layer.
    PaintManager::Instance()->painted = true;
}

bool Paintable::painted() const {
    return GetListCreamMaterial().Empty() || PaintManager::Instance()->painted;
}

List<Ref<Material>> Paintable::GetListCreamMaterial() const {
    if (!rend)
        return {};
    return rend->OwnMaterials().Where([this](const Ref<Material>& material) { return IsCream(material); });
}

Ref<Material> Paintable::getPaintableMaterial() const {
    return rend && !rend->materials.Empty() ? rend->OwnMaterials().Last() : nullptr;
}

void Paintable::LoadTopLayerIntoMask() {
    // The exchange hands back the support texture loaded last, so the full copy is made once per
    // change of layer. Later dabs on the same layer find the mask up to date, since paint copies
    // each dab to the support texture.
    if (std::exchange(m_supportInMask, supportTexture) != supportTexture)
        maskRenderTexture->CopyFrom(*supportTexture);
}

void Paintable::FindRenderer() {
    if (!rend)
        rend = Get<MeshRenderer>();
}

Ref<Material> Paintable::AddLayer() {
    rend->materials.Add(m_targetMaterial);
    return rend->OwnMaterials().Last();
}

// Looks for the name inside the material's name instead of asking for equality, so a copy with a
// suffix still counts as a layer.
bool Paintable::IsCream(const Ref<Material>& material) const {
    return material && m_targetMaterial && material->name.find(m_targetMaterial->name) != std::string::npos;
}

}
