#pragma once

#include "engine/render/mesh.h"

namespace Quorbel::Painter {

/// A mesh under layers of cream. Its renderer's materials are its own and then the layers; the last is painted.
class Paintable : public Component {
public:
    static constexpr int TEXTURE_SIZE = 256;
    // Of a layer's material, which shows the cream where the mask has alpha.
    static constexpr const char* SHADER_PROPERTY_ID_CREAM_MAINTEXTURE = "_MainTexture";
    static constexpr const char* maskTextureID = "_MaskTexture";

    float extendsIslandOffset = 1; ///< Pixels that paint is grown past the edges of the mesh's islands.
    Ref<MeshRenderer> rend;
    Ref<Material> m_targetMaterial; ///< Each layer is a copy of it, and is known by its name.
    Ref<Texture> m_mainTexture;
    CONTENT_FIELDS(Paintable, extendsIslandOffset, rend, m_targetMaterial, m_mainTexture)
    CONTENT_METHODS(Paintable, ResetTexture, CreateTextureDeco)

    Ref<RenderTexture> maskRenderTextureLast, uvIslandsRenderTextureLast;
    Ref<RenderTexture> extendIslandsRenderTextureLast, supportTextureLast;

    /// Adds an unpainted layer.
    void CreateTexture();
    /// Adds a layer without a mask, for one that was saved.
    void CreateTextureDeco();
    /// Removes every layer.
    void DeleteTexture();
    /// Removes the last material, layer or not.
    void RemoveTexture();
    void ReleaseTexture();
    /// Leaves one unpainted layer.
    void ResetTexture();

    /// When the layer under the top one shows `texture`, drops the top one and goes on with that.
    bool CheckCreamMaterial(const Ref<Texture>& texture);
    /// Goes on painting the layer before the newest; any other is ignored.
    void SetPaintableMaterial(const Ref<Material>& material);
    void SetMainTexture(const Ref<Texture>&) {}

    /// False while the top layer is still blank.
    bool painted() const;
    List<Ref<Material>> GetListCreamMaterial() const;
    Ref<Material> getPaintableMaterial() const;

    Ref<RenderTexture> getMask() const { return maskRenderTexture; }
    Ref<RenderTexture> getUVIslands() const { return uvIslandsRenderTexture; }
    /// What the top layer shows.
    Ref<RenderTexture> getExtend() const { return extendIslandsRenderTexture; }
    /// The top layer's mask as it was before the next dab.
    Ref<RenderTexture> getSupport() const { return supportTexture; }
    Ref<MeshRenderer> getRenderer() const { return rend; }

    /// A dab writes only its own area, so the mask that all layers share must first hold the top one.
    void LoadTopLayerIntoMask();

protected:
    void OnDestroy() override;

private:
    void FindRenderer();
    Ref<Material> AddLayer();
    bool IsCream(const Ref<Material>& material) const;

    Ref<RenderTexture> maskRenderTexture, uvIslandsRenderTexture, extendIslandsRenderTexture, supportTexture;
    Ref<RenderTexture> m_supportInMask;
};

}
