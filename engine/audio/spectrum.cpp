/*
 * Measures how strong each band of frequencies is, in given samples or in a source's clip. Reading
 * a source resamples the clip from its current time on, with its loop, pitch and volume applied,
 * then hands the stretch to the analysis. That fades it with the window, transforms it and scales
 * the result.
 */
#include "engine/audio/spectrum.h"

#include "engine/audio/backend/fourier.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/sound_tape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorbel {
namespace {

/// `place` runs from 0 to 1.
float Weight(SpectrumWindow window, float place) {
    const auto wave = [place](float turns) { return std::cos(2 * std::numbers::pi_v<float> * turns * place); };
    switch (window) {
    case SpectrumWindow::Triangle:
        return 1 - std::abs(2 * place - 1);
    case SpectrumWindow::Hamming:
        return 0.54f - 0.46f * wave(1);
    case SpectrumWindow::Hann:
        return 0.5f - 0.5f * wave(1);
    case SpectrumWindow::Blackman:
        return 0.42f - 0.5f * wave(1) + 0.08f * wave(2);
    case SpectrumWindow::BlackmanHarris:
        return 0.35875f - 0.48829f * wave(1) + 0.14128f * wave(2) - 0.01168f * wave(3);
    default:
        return 1;
    }
}

}

void Spectrum::Analyse(std::span<const float> samples, std::span<float> bands, SpectrumWindow window) {
    std::vector<float> faded(samples.size());
    float total = 0;
    for (std::size_t i = 0; i < faded.size(); ++i) {
        const float weight = Weight(window, static_cast<float>(i) / faded.size());
        faded[i] = samples[i] * weight;
        total += weight;
    }
    const std::vector<float> magnitudes = FourierMagnitudes(faded);
    // The total weight undoes what the window took away, and the 2 makes up for the half of a tone
    // that falls on negative frequencies. Bands beyond the transform's output get 0.
    for (std::size_t band = 0; band < bands.size(); ++band)
        bands[band] = band < magnitudes.size() ? 2 * magnitudes[band] / total : 0;
}

void Spectrum::Read(const SoundSource& source, std::span<float> bands, int channel, SpectrumWindow window) {
    if (!source.IsPlaying() || !source.Clip() || source.mute)
        return void(std::ranges::fill(bands, 0.0f));

    const Samples& clip = SamplesOf(source.Clip());
    const auto at = [&](std::size_t frame) {
        // A loop reads on from its start, as when the stretch crosses the end; without one, frames
        // past the end are silence.
        frame = source.loop && clip.Frames() > 0 ? frame % clip.Frames() : frame;
        const int own = std::clamp(channel, 0, clip.channels - 1);
        return frame < clip.Frames() ? clip.values[frame * clip.channels + own] / 32768.0f : 0;
    };
    std::vector<float> samples(2 * bands.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Steps at 48000 samples a second, twice `HIGHEST`, whatever the clip's rate. In a 44100
        // Hz clip at pitch 1, sample 480 lies 0.01 s on, at frame 441; at pitch 2, at frame 882.
        const double position = (source.Time() + double(i) * std::max(0.0f, source.pitch) / (2 * HIGHEST)) * clip.rate;
        const auto frame = static_cast<std::size_t>(position);
        samples[i] = source.volume * std::lerp(at(frame), at(frame + 1), static_cast<float>(position - frame));
    }
    Analyse(samples, bands, window);
}

}
