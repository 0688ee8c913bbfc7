/*
 * Lays one picture over another for good, and packs a one-colour picture down to its alpha so that
 * the same can be done with less reading. A plain texture is merged through a material. A packed
 * one is blended here pixel by pixel when the sizes match, and is otherwise unpacked and sent
 * through the material too.
 */
#include "games/tracing/painter/texture_utils.h"

#include "games/tracing/painter/kernels.h"
#include "games/tracing/painter/pixel_math.h"

#include <cstring>

namespace Quorbel::Painter {
namespace {

// Has to equal the size of the word in `ClearRun`, which is filled whole by one copy.
constexpr int RUN = 8;

bool ClearRun(const std::uint8_t* alpha) {
    std::uint64_t run = 0;
    // Copied and not cast, as a run may start at an address that is not aligned for a 64-bit word.
    std::memcpy(&run, alpha, RUN);
    return run == 0;
}

}

std::optional<Coverage> Coverage::Of(const Bitmap& picture) {
    if (picture.Empty())
        return std::nullopt;
    const Pixel first = picture.pixels.front();
    Coverage coverage{picture.width, picture.height, {first.r, first.g, first.b, 255}, {}};
    coverage.alpha.reserve(picture.pixels.size());
    for (const Pixel pixel : picture.pixels) {
        if (pixel.r != first.r || pixel.g != first.g || pixel.b != first.b)
            return std::nullopt;
        coverage.alpha.push_back(pixel.a);
    }
    return coverage;
}

Bitmap Coverage::Picture() const {
    Bitmap picture(width, height, color);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        picture.pixels[i].a = alpha[i];
    return picture;
}

void TextureUtils::MergeTexture(const Ref<RenderTexture>& dest, const Ref<Texture>& target) {
    const Ref<Material> material = Kernels::LoadMaterial(Kernels::MERGE_TEXTURE);
    material->SetTexture(Kernels::DRAW_TEX, target);
    Kernels::Merge(*material, *dest);
}

void TextureUtils::MergeTexture(const Ref<RenderTexture>& dest, const Coverage& target) {
    if (target.alpha.empty())
        return;
    // The loop below finds a row in both pictures by the same width, so it needs equal sizes.
    if (dest->width != target.width || dest->height != target.height)
        return MergeTexture(dest, Texture::FromBitmap(target.Picture()));
    // As the merge of the picture one to one: this is the camera's frame, and line art is mostly clear, so a row is
    // read straight through, eight pixels at a time where they are.
    Bitmap& pixels = dest->EditPixels();
    for (int y = 0; y < pixels.height; ++y) {
        Pixel* row = pixels.Row(y);
        const std::uint8_t* over = target.alpha.data() + std::size_t(y) * std::size_t(pixels.width);
        for (int x = 0; x < pixels.width; ++x) {
            if (x + RUN <= pixels.width && ClearRun(over + x)) {
                // Seven here and one from the loop make eight. In a row 20 wide, the last run that
                // fits starts at 12; later pixels are looked at singly.
                x += RUN - 1;
                continue;
            }
            if (over[x])
                row[x] = Over(row[x], {target.color.r, target.color.g, target.color.b, over[x]}, 255);
        }
    }
}

}
