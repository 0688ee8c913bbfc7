#pragma once

#include "engine/render/texture.h"

#include <optional>

namespace Quorbel::Painter {

/// A picture of one colour whose alpha alone varies, such as line art, kept as that alpha: a quarter of its memory.
struct Coverage {
    int width = 0;
    int height = 0;
    Pixel color;                     ///< Of every pixel; its alpha is unused.
    std::vector<std::uint8_t> alpha; ///< Row by row from the bottom, as the picture's pixels.

    /// Absent unless every pixel of `picture` has the same red, green and blue, transparent ones too.
    static std::optional<Coverage> Of(const Bitmap& picture);
    /// The picture again, to the bit.
    Bitmap Picture() const;
};

class TextureUtils {
public:
    /// Lays `target` over `dest`, for good: where it is transparent, `dest` stays as it is.
    static void MergeTexture(const Ref<RenderTexture>& dest, const Ref<Texture>& target);
    /// The same for the picture that `target` was made of.
    static void MergeTexture(const Ref<RenderTexture>& dest, const Coverage& target);
};

}
