/*
 * Small helpers for colours, text values, screen units, textures and shuffling. Malformed text
 * yields a fallback value and no error. Both ways of scaling a texture go through one resampler
 * that writes a new texture, and the shuffles draw from one random stream kept for the run.
 */
#include "framework/util/assist_util.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/store/files.h"
#include "framework/util/html_color.h"
#include "framework/util/text.h"

#include <cmath>

namespace Quorbel {
namespace {

/// Seeded from the play clock, which differs from run to run except in a replay.
struct Shuffler {
    RandomStream stream{static_cast<std::uint64_t>(PlayClock::UnixMilliseconds())};
};

PerRun<Shuffler> m_random;

Ref<Texture> Resampled(const Texture& source, int width, int height) {
    const Ref<Texture> target = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        // Each target pixel takes one sample, at its lower corner: halving a width of 4 samples at
        // 0 and 0.5, and the coordinate stays below 1.
        for (int x = 0; x < width; ++x)
            target->SetPixel(x, y, source.Sample({static_cast<float>(x) / width, static_cast<float>(y) / height}));
    }
    return target;
}

}

RandomStream& AssistUtil::OwnRandom() {
    return m_random->stream;
}

Color AssistUtil::GetColorFromHexColorCode(std::string_view hexColor) {
    return ParseHtmlColor(hexColor).value_or(Color{1, 1, 1, 1});
}

Vec2Int AssistUtil::ParseVector2Int(std::string_view data, Vec2Int defualtValue) {
    const std::vector<std::string> parts = SplitText(data, '_');
    if (parts.size() != 2)
        return defualtValue;
    // The default serves only for a wrong number of parts: "3" gives the default, but "a_4" gives
    // (0, 4).
    return {ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)};
}

float AssistUtil::DPToPixel(float fFixedResoulutionHeight, float fdpHeight, float screenHeight) {
    constexpr float DOTS_PER_INCH_OF_A_DP = 160;
    // At 320 dots per inch, 50 dp are 100 screen pixels; a layout 1080 high on a screen 2160 high
    // halves that to 50. `screenHeight` must not be 0.
    return Device::Facts().dotsPerInch * fFixedResoulutionHeight / screenHeight / DOTS_PER_INCH_OF_A_DP * fdpHeight;
}

Ref<Texture> AssistUtil::LoadPngToTexture(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes ? Texture::FromImageFile(Blob(*bytes)) : nullptr;
}

Ref<Texture> AssistUtil::ScaleTexture(Ref<Texture> source, int targetWidth, int targetHeight) {
    const Ref<Texture> target = Resampled(*source, targetWidth, targetHeight);
    target->mipmaps = true;
    return target;
}

Ref<Texture> AssistUtil::ScaleTexture(Ref<Texture> source, float _scaleFactor) {
    if (_scaleFactor == 1)
        return source;
    if (_scaleFactor == 0)
        return Texture::Black();
    // Rounds to the nearest whole pixel, so a side of 101 at 0.25 becomes 25.
    const auto scaled = [&](int side) { return static_cast<int>(std::lrint(side * _scaleFactor)); };
    return Resampled(*source, scaled(source->width), scaled(source->height));
}

}
