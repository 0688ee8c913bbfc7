#pragma once

#include "engine/core/list.h"
#include "engine/render/texture.h"

namespace Quorbel::Painter {

/// Reads a painted texture. The averages copy nothing, and are 0 for a texture without pixels.
class TexturePixelData {
public:
    /// Row by row from the bottom.
    static List<Color> GetRenderTexturePixels(const Ref<Texture>& renderTexture);
    static float GetAverageAlpha(const Ref<Texture>& renderTexture);
    /// Each channel by itself, alpha too.
    static Color GetAverageColor(const Ref<Texture>& renderTexture);
};

}
