#pragma once

#include "engine/render/texture.h"

namespace Quorbel::Painter {

class TextureUtils {
public:
    /// Lays `target` over `dest`, for good: where it is transparent, `dest` stays as it is.
    static void MergeTexture(const Ref<RenderTexture>& dest, const Ref<Texture>& target);
};

}
