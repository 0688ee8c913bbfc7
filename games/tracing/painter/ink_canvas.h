#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/tracing/painter/brush.h"
#include "games/tracing/painter/mesh_operator.h"

namespace Quorbel::Painter {

/// One texture property that a canvas paints.
struct PaintSet {
    std::string mainTextureName = "_MainTex";
    Ref<Material> material; ///< Left absent, it becomes the renderer's material of the same index.
    RECORD_FIELDS(PaintSet, mainTextureName, material)

    std::string mainTexturePropertyID;   ///< The property that was set up. A material knows its properties by name.
    Ref<Texture> mainTexture;            ///< What the property held then: the unpainted picture.
    Ref<RenderTexture> paintMainTexture; ///< What it holds now.
    /// Of an unpainted picture of one colour, which is then kept as that colour rather than decoded.
    std::optional<Pixel> plainColor;

    PaintSet(std::string mainTextureName = "_MainTex", Ref<Material> material = {})
        : mainTextureName(std::move(mainTextureName)), material(std::move(material)) {}
};

/// Paints on textures of the MeshRenderer beside it. Put the textures into the material, and then call `Initalize`:
/// each is replaced by a copy to paint on.
class InkCanvas : public Component {
public:
    /// Chooses the paint sets that a call reaches; an empty one means all.
    using Selector = std::function<bool(const PaintSet&)>;

    List<PaintSet> paintSet;
    bool setOnAwake = false;  ///< Sets itself up, with no call of `Initalize`.
    bool eraserDebug = false; ///< Shows the eraser's last stamp in the screen's top left corner.
    CONTENT_FIELDS(InkCanvas, paintSet, setOnAwake, eraserDebug)

    bool eraseFlag = false; ///< Makes the next paint call, and only that, an erasure.
    Ref<RenderTexture> debugEraserMainView;

    Event<Ref<InkCanvas>> OnCanvasAttached, OnInitializedStart, OnInitializedAfter, OnPaintEnd;
    /// A listener may change the brush for this stamp; the caller's stays as it is.
    Event<Ref<InkCanvas>, Brush&> OnPaintStart;

    void Initalize();
    /// The first half of `Initalize`: finds the materials, their textures and the mesh.
    void OnAwake();
    /// The second half: makes the textures to paint on. It acts once for each `OnAwake`, so the engine's own call
    /// neither sets up a canvas too early nor wipes one that a game has set up.
    void OnStart() override;
    /// Back to the unpainted pictures, in the same textures while they have the pictures' sizes. A picture of one
    /// colour is read once, at set-up, and then kept as that colour; any other is kept decoded and copied.
    void ResetPaint();

    /// `Initalize` for a game that calls it itself, once it has put the pictures to start from on the materials.
    void InkInitialize() { Initalize(); }
    /// Makes `texture` the unpainted picture of every paint set whose material has the set's property, so that the
    /// next `ResetPaint` brings it in: a page wiped to white.
    void ExternalSetTexture(const Ref<Texture>& texture);
    /// Frees the textures that are painted on, until the next set-up or reset; painting does nothing meanwhile.
    void ExternalRelaseRenderTexture() { ReleaseRenderTexture(); }

    // These are false without a brush, for a hit without a collider, and for a point that is not found on the mesh.
    // A call before set-up paints nothing. No camera means the main one.
    bool Paint(const std::optional<Brush>& brush, const Hit3D& hit, const Selector& materialSelector = {});
    bool Paint(const std::optional<Brush>& brush, Vec3 worldPos, const Selector& materialSelector = {},
               const Ref<Camera>& renderCamera = {});
    bool PaintNearestTriangleSurface(const std::optional<Brush>& brush, Vec3 worldPos,
                                     const Selector& materialSelector = {}, const Ref<Camera>& renderCamera = {});
    bool PaintUVDirect(const std::optional<Brush>& brush, Vec2 uv, const Selector& materialSelector = {});

    // The same, painting the colours of the unpainted picture back.
    bool Erase(const std::optional<Brush>& brush, const Hit3D& hit, const Selector& materialSelector = {});
    bool Erase(const std::optional<Brush>& brush, Vec3 worldPos, const Selector& materialSelector = {},
               const Ref<Camera>& renderCamera = {});
    bool EraseNearestTriangleSurface(const std::optional<Brush>& brush, Vec3 worldPos,
                                     const Selector& materialSelector = {}, const Ref<Camera>& renderCamera = {});
    bool EraseUVDirect(const std::optional<Brush>& brush, Vec2 uv, const Selector& materialSelector = {});

    // Of the first paint set with a material of that name, " (Instance)" or not.
    Ref<Texture> GetMainTexture(const std::string& materialName) const;
    Ref<RenderTexture> GetPaintMainTexture(const std::string& materialName) const;
    void SetPaintMainTexture(const std::string& materialName, const Ref<RenderTexture>& newTexture);

    List<PaintSet>& PaintDatas() { return paintSet; }
    /// One stamp of `brush` at a texture coordinate of `canvas`, which any painted surface shares.
    static void Stamp(const Brush& brush, Vec2 uv, RenderTexture& canvas);
    /// Null, with an error in the log, when set-up found no mesh.
    const Painter::MeshOperator* MeshOperator() const;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitPropertyID();
    void SetMaterial();
    void SetTexture();
    void MeshDataCache();
    void SetRenderTexture();
    static void Unpaint(const PaintSet& set);
    void ReleaseRenderTexture();
    int IndexOfSet(const std::string& materialName) const;

    bool Refuse();
    Vec3 NearestSurfacePoint(Vec3 worldPos) const;
    std::optional<Vec2> WorldPointToUV(Vec3 worldPos, const Ref<Camera>& renderCamera) const;
    static void SetPaintMainData(const Brush& brush, Vec2 uv, Vec4 tilingOffset);
    Brush GetEraser(const Brush& brush, const PaintSet& set, Vec2 uv);
    static void ReleaseEraser(const Brush& eraser);
    void ShowEraserDebug(bool shown);

    static inline PerRun<Ref<Material>> paintMainMaterial;
    std::optional<Painter::MeshOperator> meshOperator;
    bool m_halfSetUp = false;
    Ref<SceneObject> m_debugOverlay;
};

}
