/*
 * Sets up the textures that a canvas paints on, and resets, swaps and frees them. OnAwake collects
 * the materials, their pictures and the mesh; OnStart then puts a paintable copy of each picture
 * into its material, and the paint calls work on that copy. The unpainted picture stays in the
 * paint set, so that ResetPaint can go back to it. Lookups by material name and a small debug view
 * of the eraser share the same state.
 */
#include "games/tracing/painter/ink_canvas.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "games/tracing/painter/kernels.h"

#include <algorithm>

namespace Quorbel::Painter {
namespace {

// clang-format off
constexpr const char* NO_MESH_WARNING = "Sometimes if the MeshFilter or SkinnedMeshRenderer does not exist in the component part does not work correctly.";
// clang-format on

std::optional<Pixel> PlainColorOf(const Bitmap& picture) {
    if (picture.Empty() ||
        !std::ranges::all_of(picture.pixels, [&](Pixel pixel) { return pixel == picture.pixels[0]; }))
        return std::nullopt;
    return picture.pixels[0];
}

// Every occurrence goes, so that "Ink (Instance) (Instance)" and "Ink" compare equal.
std::string SharedName(std::string name) {
    constexpr std::string_view SUFFIX = " (Instance)";
    for (std::size_t at; (at = name.find(SUFFIX)) != std::string::npos;)
        name.erase(at, SUFFIX.size());
    return name;
}

}

void InkCanvas::OnCreate() {
    if (setOnAwake)
        OnAwake();
}

void InkCanvas::Initalize() {
    OnAwake();
    OnStart();
}

void InkCanvas::OnAwake() {
    OnCanvasAttached(this);
    // The order matters: SetTexture asks each material for its property, so both the names and the
    // materials must be there first.
    InitPropertyID();
    SetMaterial();
    SetTexture();
    MeshDataCache();
    m_halfSetUp = true;
}

void InkCanvas::OnStart() {
    if (!std::exchange(m_halfSetUp, false))
        return;
    OnInitializedStart(this);
    SetRenderTexture();
    OnInitializedAfter(this);
}

void InkCanvas::ResetPaint() {
    // A new texture would cost a new copy on the device, beside the old one until that is dropped.
    const bool inPlace = paintSet.All([](const PaintSet& set) {
        // A set without an unpainted picture has nothing to put back and does not stand in the
        // way. A released copy, or one of 512 by 512 whose picture is now 1024 by 1024, sends all
        // the sets down the other path.
        return !set.mainTexture || (set.paintMainTexture && set.paintMainTexture->IsCreated() &&
                                    set.paintMainTexture->width == set.mainTexture->width &&
                                    set.paintMainTexture->height == set.mainTexture->height);
    });
    if (inPlace) {
        for (const PaintSet& set : paintSet)
            if (set.mainTexture)
                Unpaint(set);
    } else {
        ReleaseRenderTexture();
        SetRenderTexture();
    }
    OnInitializedAfter(this);
}

void InkCanvas::ExternalSetTexture(const Ref<Texture>& texture) {
    for (PaintSet& set : paintSet) {
        // A picture is read once: the set's own is known already.
        if (!set.material || !set.material->HasProperty(set.mainTexturePropertyID) || set.mainTexture == texture)
            continue;
        set.mainTexture = texture;
        // Unpaint fills with this colour when there is one, so that of the old picture must not
        // stay behind.
        set.plainColor = texture ? PlainColorOf(texture->Pixels()) : std::nullopt;
    }
}

void InkCanvas::OnDestroy() {
    Log::Info("InkCanvas has been destroyed.");
    ReleaseRenderTexture();
}

void InkCanvas::InitPropertyID() {
    for (PaintSet& set : paintSet)
        set.mainTexturePropertyID = set.mainTextureName;
}

void InkCanvas::SetMaterial() {
    if (!paintMainMaterial)
        paintMainMaterial = Kernels::LoadMaterial(Kernels::PAINT_MAIN);
    const List<Ref<Material>>& materials = Get<MeshRenderer>()->OwnMaterials();
    for (int index = 0; index < materials.Count() && index < paintSet.Count(); ++index)
        if (!paintSet[index].material)
            paintSet[index].material = materials[index];
}

void InkCanvas::SetTexture() {
    for (PaintSet& set : paintSet)
        if (set.material && set.material->HasProperty(set.mainTexturePropertyID))
            set.mainTexture = set.material->GetTexture(set.mainTexturePropertyID);
}

void InkCanvas::MeshDataCache() {
    // Without this, a renderer that has lost its mesh would go on being painted by the data of the
    // old one.
    meshOperator.reset();
    if (const Ref<Mesh> mesh = Get<MeshRenderer>()->mesh)
        meshOperator.emplace(*mesh);
    else
        Log::Warning(NO_MESH_WARNING);
}

void InkCanvas::SetRenderTexture() {
    for (PaintSet& set : paintSet) {
        if (!set.mainTexture) {
            Log::Warning("To take advantage of the main texture paint must set main texture to materials.");
            continue;
        }
        set.paintMainTexture = RenderTexture::CopyOf(*set.mainTexture);
        set.plainColor = PlainColorOf(set.paintMainTexture->Pixels());
        // Any other picture is kept decoded, so that clearing the canvas copies it and does not decode it again.
        if (!set.plainColor)
            set.mainTexture->Pixels();
        // The material is used unchecked, since SetTexture and ExternalSetTexture give a picture
        // only to a set that has one.
        set.material->SetTexture(set.mainTexturePropertyID, set.paintMainTexture);
    }
}

// The copy must have its picture's size, as ResetPaint has checked: the pixels are copied whole,
// with no test for the end.
void InkCanvas::Unpaint(const PaintSet& set) {
    Bitmap& pixels = set.paintMainTexture->EditPixels();
    if (set.plainColor)
        std::ranges::fill(pixels.pixels, *set.plainColor);
    else
        std::ranges::copy(set.mainTexture->Pixels().pixels, pixels.pixels.begin());
}

void InkCanvas::ReleaseRenderTexture() {
    // The sets keep their references: IsCreated is what tells PaintUVDirect to skip a released
    // texture and ResetPaint to make a new one.
    for (const PaintSet& set : paintSet)
        if (set.paintMainTexture && set.paintMainTexture->IsCreated())
            set.paintMainTexture->Release();
}

int InkCanvas::IndexOfSet(const std::string& materialName) const {
    return paintSet.FindIndex([&](const PaintSet& set) {
        return set.material && SharedName(set.material->name) == SharedName(materialName);
    });
}

Ref<Texture> InkCanvas::GetMainTexture(const std::string& materialName) const {
    const int index = IndexOfSet(materialName);
    return index < 0 ? nullptr : paintSet[index].mainTexture;
}

Ref<RenderTexture> InkCanvas::GetPaintMainTexture(const std::string& materialName) const {
    const int index = IndexOfSet(materialName);
    return index < 0 ? nullptr : paintSet[index].paintMainTexture;
}

// The unpainted picture stays as it was, so ResetPaint still goes back to it: within `newTexture`
// if the sizes match, else in a fresh copy.
void InkCanvas::SetPaintMainTexture(const std::string& materialName, const Ref<RenderTexture>& newTexture) {
    const int index = IndexOfSet(materialName);
    if (index < 0)
        return Log::Error("Failed to set texture.");
    PaintSet& set = paintSet[index];
    set.paintMainTexture = newTexture;
    set.material->SetTexture(set.mainTextureName, newTexture);
}

const MeshOperator* InkCanvas::MeshOperator() const {
    if (meshOperator)
        return &*meshOperator;
    Log::Error(
        "To take advantage of the features must Mesh filter or Skinned mesh renderer component associated Mesh.");
    return nullptr;
}

void InkCanvas::OnLateFrame() {
    ShowEraserDebug(eraserDebug && debugEraserMainView);
}

void InkCanvas::OnDisable() {
    ShowEraserDebug(false);
}

void InkCanvas::ShowEraserDebug(bool shown) {
    // The member is emptied along with the overlay, so that the next call with `shown` builds a
    // new one.
    if (!shown && m_debugOverlay)
        std::exchange(m_debugOverlay, {})->Destroy();
    // An overlay once built needs no update, as GetEraser copies each later stamp into the same
    // texture.
    if (!shown || m_debugOverlay)
        return;
    m_debugOverlay = SceneObject::Create("EraserDebug");
    m_debugOverlay->Add<Canvas>()->sortingLayer = "UI";
    const Ref<RawImage> view = SceneObject::Create("View", m_debugOverlay)->Add<RawImage>();
    view->texture = debugEraserMainView;
    view->raycastTarget = false;
    view->Area()->SetAnchor(Align::TOP_LEFT);
    view->Area()->SetPivot(Align::TOP_LEFT);
    view->Area()->SetSize({100, 100});
    view->Area()->SetAnchoredPosition({});
}

}
