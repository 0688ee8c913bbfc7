#pragma once

#include "engine/render/material.h"

/// The kit's shaders, as loops over pixels in memory. Each is steered by a material's properties and keywords.
namespace Quorbel::Painter::Kernels {

// Built-in materials.
inline constexpr const char* PAINT_MAIN = "Quorbel.Painter.PaintMain";
inline constexpr const char* GRAB_AREA = "Quorbel.Painter.Effective.GrabArea";
inline constexpr const char* MERGE_TEXTURE = "Quorbel.Painter.MergeTexture";

/// A copy of one of them. Throws when the built-in package lacks it.
Ref<Material> LoadMaterial(const char* resource);

// Of Stamp.
inline constexpr const char* PAINT_UV = "_PaintUV";
inline constexpr const char* BRUSH = "_Brush";
inline constexpr const char* DRAW_TEX = "_DrawTex";
inline constexpr const char* USE_DRAW_TEX = "_UseDrawTex";
inline constexpr const char* BRUSH_SCALE = "_BrushScale";
inline constexpr const char* BRUSH_ROTATE = "_BrushRotate";
inline constexpr const char* CONTROL_COLOR = "_ControlColor";
inline constexpr const char* TILING_OFFSET = "_TilingOffset";
// The blend keywords, which share the prefix SMEARIVA_COLOR_BLEND; one is enabled at a time.
inline constexpr const char* USE_CONTROL = "SMEARIVA_COLOR_BLEND_USE_CONTROL";
inline constexpr const char* USE_BRUSH = "SMEARIVA_COLOR_BLEND_USE_BRUSH";
inline constexpr const char* NEUTRAL = "SMEARIVA_COLOR_BLEND_NEUTRAL";
inline constexpr const char* ALPHA_ONLY = "SMEARIVA_COLOR_BLEND_ALPHA_ONLY";
inline constexpr const char* ERASE_BY_ALPHA = "SMEARIVA_COLOR_BLEND_ERASE_BY_ALPHA";
inline constexpr const char* TINT_BRUSH = "SMEARIVA_COLOR_BLEND_TINT_BRUSH";

/// Puts one stamp on `canvas`, and touches only the rectangle around it.
void Stamp(const Material& material, Texture& canvas);

// Of Grab.
inline constexpr const char* CLIP_TEX = "_ClipTex";
inline constexpr const char* TARGET_TEX = "_TargetTex";
inline constexpr const char* CLIP_SCALE = "_ClipScale";
inline constexpr const char* ROTATE = "_Rotate";
inline constexpr const char* CLIP_UV = "_ClipUV";
inline constexpr const char* WRAP_MODE_CLAMP = "WRAP_MODE_CLAMP";
inline constexpr const char* WRAP_MODE_REPEAT = "WRAP_MODE_REPEAT";
inline constexpr const char* WRAP_MODE_CLIP = "WRAP_MODE_CLIP";
inline constexpr const char* ALPHA_REPLACE = "ALPHA_REPLACE";
inline constexpr const char* ALPHA_NOT_REPLACE = "ALPHA_NOT_REPLACE";

/// What lies under a stamp, at the size of the clip texture.
Bitmap Grab(const Material& material);

/// Lays DRAW_TEX, stretched to the same size, over `canvas`.
void Merge(const Material& material, Texture& canvas);

}
