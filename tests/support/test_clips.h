/*
 * Synthesises a sine wave in memory, so tests need no audio file.
 */
#pragma once

#include "engine/audio/sound_clip.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Quorbel {

/// A 400 Hz sine.
inline Ref<SoundClip> ToneClip(const std::string& name, float seconds = 1, float amplitude = 0.1f,
                               SoundKind kind = SoundKind::Effect) {
    constexpr int RATE = 8000;
    // Rounds to whole samples: 0.5 seconds gives 4000, and one period of the tone is 20.
    std::vector<float> samples(std::lround(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi * 400 * i / RATE);
    return SoundClip::FromSamples(name, samples, RATE, kind);
}

}
