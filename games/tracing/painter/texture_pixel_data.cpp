#include "games/tracing/painter/texture_pixel_data.h"

#include <bit>
#include <cstring>

namespace Quorbel::Painter {
namespace {

/// `channel` is 1 in the channel to average, and 0 in the others.
float Average(const Bitmap& bitmap, Pixel channel) {
    // Two pixels at a time, each summed in its own half of a word. A row is far too short to fill a half.
    const int shift = std::countr_zero(std::bit_cast<std::uint32_t>(channel));
    std::uint64_t total = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = bitmap.Row(y);
        std::uint64_t sums = 0;
        for (int x = 0; x + 1 < bitmap.width; x += 2) {
            std::uint64_t pair;
            std::memcpy(&pair, row + x, sizeof pair);
            sums += pair >> shift & 0xff'0000'00ff;
        }
        if (bitmap.width % 2)
            sums += std::bit_cast<std::uint32_t>(row[bitmap.width - 1]) >> shift & 0xff;
        total += (sums >> 32) + std::uint32_t(sums);
    }
    return bitmap.Empty() ? 0 : float(double(total) / 255 / double(bitmap.pixels.size()));
}

}

List<Color> TexturePixelData::GetRenderTexturePixels(const Ref<Texture>& renderTexture) {
    List<Color> colors;
    for (const Pixel pixel : renderTexture->Pixels().pixels)
        colors.Add(pixel.ToColor());
    return colors;
}

float TexturePixelData::GetAverageAlpha(const Ref<Texture>& renderTexture) {
    return Average(renderTexture->Pixels(), {.a = 1});
}

Color TexturePixelData::GetAverageColor(const Ref<Texture>& renderTexture) {
    const Bitmap& pixels = renderTexture->Pixels();
    return {Average(pixels, {.r = 1}), Average(pixels, {.g = 1}), Average(pixels, {.b = 1}), Average(pixels, {.a = 1})};
}

}
