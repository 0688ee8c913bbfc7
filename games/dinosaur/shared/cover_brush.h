#pragma once

#include "games/dinosaur/shared/dino_audio_system.h"
#include "games/tracing/painter/painter.h"

namespace Quorbel::Dev {

/// The brushing of a game in which the child rubs a cover off a picture: a quad whose material shows the cover where
/// its "_AlphaCheck" texture keeps alpha, with a paint canvas that erases that alpha under the brush. Each game keeps
/// one, filled by its set-up and shared by its touch handlers.
struct CoverBrushState {
    bool firstTouched = false;     ///< Drags and ends before the first begin are ignored.
    int frameCount = 0;            ///< Drag events since the last coverage check.
    int particleFrameInterval = 0; ///< Drag events since the last dust puff.
    Ref<RenderTexture> alphaCheckRenderTexture;
    float originalAlpha = 0;               ///< Of that texture, right after set-up.
    Ref<DinoAudioSourceData> digSoundData; ///< The looping brushing sound, where a game keeps one.
    bool isClear = false;                  ///< One-way.
    Ref<SceneObject> brushObject;          ///< The brush picture.
};

/// The steps that the brushing games share; the numbers are each game's own.
namespace CoverBrush {

/// Colour white with alpha `alpha`, erasing by alpha; the scale is clamped to 0 to 1.
Painter::Brush MakeBrush(const Ref<Texture>& texture, float scale, float alpha);

/// After the canvas set-up: takes the material's "_AlphaCheck" render texture, measures its alpha and resets the
/// counters and flags.
void Measure(CoverBrushState& state, const Ref<Material>& material);

/// Scales the brush picture to `scale` in `seconds` and back, for ever.
void IdlePulse(const Ref<SceneObject>& brush, float scale, float seconds);
/// Tilts the brush picture to -`degrees` and rocks it to +`degrees` and back, each swing `swingSeconds`.
void Rock(const Ref<SceneObject>& brush, float degrees, float swingSeconds);
/// Stops its motion: scale 1, upright.
void Straighten(const Ref<SceneObject>& brush);

/// The world point under a screen point, at depth 0.
Vec3 WorldPoint(Vec2 screen);
/// Moves the brush holder to the world point under a screen point, keeping its depth, so that it stays in view.
void Follow(const Ref<SceneObject>& holder, Vec2 screen);
/// Counts a drag event; true on the one after the counter has passed `interval`, which starts the count again.
bool DustDue(CoverBrushState& state, int interval);
/// Paints `brush` on every canvas that a ray from the main camera through the point meets.
void Paint(const Painter::Brush& brush, Vec2 screen);
/// Counts a drag event; on the one that takes the count past `interval`, measures what is left of the starting alpha
/// and gives that share. An undefined share (no alpha at the start) is never at or below a target.
std::optional<float> CheckDue(CoverBrushState& state, int interval);

}

}
