#pragma once

#include "engine/video/video_file.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Quorbel {

inline constexpr int CLIP_WIDTH = 64;
inline constexpr int CLIP_HEIGHT = 48;
inline constexpr int CLIP_RATE = 30;
inline constexpr int CLIP_FRAMES = 45;

/// A clip of 64 x 48 pixels at 30 frames a second, with a tone. Picture i is one flat colour that tells its number, and
/// its top row is white, so that a picture upside down shows.
inline Bitmap Numbered(int index) {
    Bitmap picture(CLIP_WIDTH, CLIP_HEIGHT,
                   {std::uint8_t(16 * (index % 16) + 8), std::uint8_t(16 * (index / 16) + 8), 128, 255});
    for (int y = CLIP_HEIGHT - 8; y < CLIP_HEIGHT; ++y)
        for (int x = 0; x < CLIP_WIDTH; ++x)
            picture.At(x, y) = {255, 255, 255, 255};
    return picture;
}

/// The number that a picture shows, or -1.
inline int NumberOf(const Bitmap& picture) {
    if (picture.Empty() || picture.At(CLIP_WIDTH / 2, CLIP_HEIGHT - 2).r < 200)
        return -1;
    const Pixel middle = picture.At(CLIP_WIDTH / 2, CLIP_HEIGHT / 3);
    return (middle.g / 16) * 16 + middle.r / 16;
}

inline Blob NumberedClip(int frames = CLIP_FRAMES, bool withSound = true) {
    VideoFile::Writer writer(CLIP_WIDTH, CLIP_HEIGHT, CLIP_RATE);
    if (withSound) {
        std::vector<float> tone(std::size_t(frames) * VideoFile::SOUND_RATE / CLIP_RATE);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = 0.3f * std::sin(2 * std::numbers::pi_v<float> * 440 * float(i) / VideoFile::SOUND_RATE);
        writer.SetSound(tone, VideoFile::SOUND_RATE);
    }
    for (int frame = 0; frame < frames; ++frame)
        writer.AddPicture(Numbered(frame));
    return writer.Finish();
}

}
