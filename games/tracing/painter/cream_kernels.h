#pragma once

#include "engine/render/mesh.h"

/// The cream painter's two shaders, which work in a mesh's texture space. All textures of a call have one size.
namespace Quorbel::Painter::Kernels {

// Of DrawMesh.
inline constexpr const char* PREPARE_UV = "_PrepareUV";
inline constexpr const char* PAINTER_POSITION = "_PainterPosition";
inline constexpr const char* HARDNESS = "_Hardness";
inline constexpr const char* STRENGTH = "_Strength";
inline constexpr const char* RADIUS = "_Radius";
inline constexpr const char* PAINTER_COLOR = "_PainterColor";
inline constexpr const char* MAIN_TEX = "_MainTex"; ///< The mask as it was before the dab.
/// How a dab is laid on; the kernel always adds it over what was there, and nothing sets this.
inline constexpr const char* BLEND_OP = "_BlendOp";

/// With PREPARE_UV, makes `target` opaque wherever a triangle lies. Without, writes the main texture with a dab on it
/// to the part of `target` that the dab reaches. Returns the areas written.
List<PixelRect> DrawMesh(const Material& material, const MeshRenderer& renderer, Texture& target);

// Of ExtendIslands.
inline constexpr const char* OFFSET_UV = "_OffsetUV";
inline constexpr const char* UV_ISLANDS = "_UVIslands";

/// Brings `target` up to date after `area` of `source` has changed: it is `source`, grown past the islands' edges.
void ExtendIslands(const Material& material, const Texture& source, Texture& target, PixelRect area);

void CopyArea(const Texture& source, Texture& target, PixelRect area);

}
