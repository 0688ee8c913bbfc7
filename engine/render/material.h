#pragma once

#include "engine/core/list.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

#include <optional>
#include <string>

namespace Quorbel {

/// One coat of a material. Its members name properties of the material; an empty or unset one is left out.
struct MaterialCoat {
    std::string texture = "_MainTex";
    std::string color = "_Color"; ///< Multiplies the texture.
    std::string tint;             ///< A second colour that multiplies it too, as a shader's own tint does.
    std::string alpha;            ///< A number that fades the coat.
    std::string alphaMap;         ///< A texture whose alpha says where the coat shows.
    bool invertAlphaMap = false;
    BlendMode blend = BlendMode::Alpha;
    /// A number that uncovers the coat from the bottom of the mesh up: it shows where the height, 0 at the lowest
    /// vertex of the sub-mesh it draws and 1 at the highest, whichever of its faces are drawn, is below the number,
    /// with a sharp edge. Unset, the whole coat shows.
    std::string dissolve;
    RECORD_FIELDS(MaterialCoat, texture, color, tint, alpha, alphaMap, invertAlphaMap, blend, dissolve)
};

/// The lowest and the highest height, in the space of the vertices, of the whole surface that a coat's dissolve
/// uncovers: it is the same whichever of the surface's faces are drawn.
struct HeightSpan {
    float low = 0, high = 0;
};

/// What a material's coats made of vertices that stay as they are, kept between pictures by whoever draws them, so
/// that the device can keep them too: each coat shares the vertices, in its own tint.
struct KeptCoats {
    uint64_t source = 0; ///< What they were made from.
    std::vector<Color> tints;
    std::vector<std::shared_ptr<KeptVertices>> coats;
};

/// Named textures, colours, numbers and keywords, and the coats that say how they make a surface.
class Material : public Asset {
public:
    /// Drawn in order, each over the last. The usual material has one: "_MainTex" times "_Color".
    List<MaterialCoat> coats = {MaterialCoat{}};
    std::string shader; ///< A name that content gives its kinds of material, for games that ask for one.
    bool solid = false; ///< For 3D things: writes depth, so it hides what lies behind it whatever the order.
    /// Orders drawing: up to 2500 before everything translucent, which goes back to front. -1 takes 2000 when solid,
    /// else 3000, so 3001 draws after the usual translucent things.
    int renderQueue = -1;
    bool lit = false; ///< Shaded in flat tones by the key light, on meshes with normals.
    FaceCull cull = FaceCull::None;
    Vec2 textureScale = {1, 1};
    Vec2 textureOffset;
    Map<std::string, Ref<Texture>> textures;
    Map<std::string, Vec4> vectors; ///< Colours too.
    Map<std::string, float> numbers;
    List<std::string> keywords;
    CONTENT_FIELDS(Material, coats, shader, solid, renderQueue, lit, cull, textureScale, textureOffset, textures,
                   vectors, numbers, keywords)

    static constexpr int GEOMETRY_QUEUE = 2000, TRANSPARENT_QUEUE = 3000, LAST_OPAQUE_QUEUE = 2500;

    static Ref<Material> Create(Ref<Texture> mainTexture = {}, Color color = {1, 1, 1, 1});
    /// A material of the same name that shares the textures and can be changed alone.
    Ref<Material> Copy() const;
    int RenderQueue() const;
    bool IsTranslucent() const { return RenderQueue() > LAST_OPAQUE_QUEUE; }

    bool HasProperty(const std::string& property) const;
    // A property that was never set reads as absent, white or zero.
    Ref<Texture> GetTexture(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    Vec4 GetVector(const std::string& property) const;
    float GetFloat(const std::string& property) const;
    void SetTexture(const std::string& property, Ref<Texture> texture);
    void SetColor(const std::string& property, Color color);
    void SetVector(const std::string& property, Vec4 vector);
    void SetFloat(const std::string& property, float number);

    Ref<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", texture); }
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;

    /// Adds the triangles to `out` once a coat. `culled` says that the faces that `cull` leaves out are not among them.
    /// A dissolve spans `heights`, or else the heights of the vertices given.
    void Draw(DrawList& out, std::span<const Vertex> vertices, std::span<const int> indices, bool culled = false,
              const std::optional<HeightSpan>& heights = std::nullopt) const;
    /// The same for some of the triangles of vertices that stay as they are while `source` stays the same: coats of
    /// plain colour keep what they make of them in `kept`, for the device to keep, sharing the vertices. The vertices
    /// that no triangle names play no part, as if they were not given. `culled` says that the faces that `cull`
    /// leaves out are not among the triangles. Lit vertices come with their `tones`, which the device picks at
    /// each pixel where the coats are plain; otherwise they are cut along the tones' edges first. A dissolve spans
    /// `heights`, or else the heights of the vertices that the triangles name.
    void DrawKept(DrawList& out, const std::shared_ptr<const std::vector<Vertex>>& vertices,
                  std::span<const int> indices, uint64_t source, KeptCoats& kept, bool culled = false,
                  const std::shared_ptr<const KeyTones>& tones = nullptr,
                  const std::optional<HeightSpan>& heights = std::nullopt) const;
    /// Whether a coat is uncovered in part by its dissolve, and so needs the heights of the whole surface.
    bool DissolvesInPart() const;
    /// For things that bring their own picture (sprites, particles): the first coat's colour and blend.
    Color Tint() const;
    BlendMode Blend() const;
};

}
