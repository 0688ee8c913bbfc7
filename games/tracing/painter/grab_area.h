#pragma once

#include "engine/render/texture.h"

namespace Quorbel::Painter {

class GrabArea {
public:
    /// What is found beyond the target's edges: its edge, its other side, or nothing.
    enum class GrabTextureWrapMode { Clamp, Repeat, Clip };

    /// Fills `dst` with the part of `grabTargetTexture` that a stamp at `targetUV` would cover. With `replaceAlpha` it
    /// has the shape of `clipTexture`.
    static void Clip(const Ref<Texture>& clipTexture, float clipScale, const Ref<Texture>& grabTargetTexture,
                     Vec2 targetUV, float rotateAngle, GrabTextureWrapMode wrapMode, const Ref<RenderTexture>& dst,
                     bool replaceAlpha = true);
};

}
