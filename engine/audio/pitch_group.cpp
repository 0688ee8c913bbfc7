#include "engine/audio/pitch_group.h"

#include "engine/audio/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorbel {
namespace {

constexpr float MIDDLE_C = 261.63f, LOWEST_VOICE = 80, HIGHEST_VOICE = 1000; // Hertz.
constexpr int GRAINS_PER_SECOND = 50;

/// Samples that can be read between and beyond themselves.
struct Signal {
    std::span<const float> samples;
    int rate;

    float At(long index) const { return index >= 0 && index < std::ssize(samples) ? samples[index] : 0; }
    float Between(double position) const {
        const double whole = std::floor(position);
        return std::lerp(At(long(whole)), At(long(whole) + 1), static_cast<float>(position - whole));
    }
};

/// The strongest pitch of a voice's range around that sample, in hertz.
float PitchAt(const Signal& signal, long middle) {
    const int count = signal.rate > 24'000 ? 2048 : 512;
    std::vector<float> stretch(2 * count), bands(count);
    for (int i = 0; i < 2 * count; ++i)
        stretch[i] = signal.At(middle - count + i);
    Spectrum::Analyse(stretch, bands, SpectrumWindow::Hann);

    const float width = 0.5f * signal.rate / count;
    const auto bandOf = [&](float hertz) { return bands.begin() + std::clamp(int(hertz / width), 1, count - 2); };
    const auto peak = std::max_element(bandOf(LOWEST_VOICE), bandOf(HIGHEST_VOICE));
    // This window tells exactly how far a tone lies from the middle of its band.
    const float around = peak[-1] + 2 * peak[0] + peak[1];
    const float offset = around > 0 ? 2 * (peak[1] - peak[-1]) / around : 0;
    return std::max(LOWEST_VOICE, (peak - bands.begin() + offset) * width);
}

float SemitonesToScale(float hertz) {
    const float above = 12 * std::log2(hertz / MIDDLE_C), inOctave = above - 12 * std::floor(above / 12);
    return std::ranges::min({0, 2, 4, 7, 9, 12}, {}, [&](int note) { return std::abs(note - inOctave); }) - inOctave;
}

/// The place within half a hop of `wanted` whose wave is most like the one at `natural`.
double BestJoin(const Signal& signal, double natural, long wanted, int hop) {
    const int stride = std::max(1, hop / 100);
    long best = wanted;
    float bestLikeness = 0;
    for (long place = wanted - hop / 2; place <= wanted + hop / 2; place += std::max(1, stride / 4)) {
        float product = 0, energy = 1e-9f;
        for (int i = 0; i < hop; i += stride) {
            const float sample = signal.At(place + i);
            product += sample * signal.At(long(natural) + i);
            energy += sample * sample;
        }
        if (const float likeness = product / std::sqrt(energy); likeness > bestLikeness) {
            bestLikeness = likeness;
            best = place;
        }
    }
    return best + (natural - std::floor(natural));
}

}

// Short overlapping grains are each read faster or slower, from where they carry on the wave of the one before.
std::vector<float> PitchGroup::Apply(std::span<const float> samples, int rate) const {
    const Signal signal{samples, rate};
    const int hop = std::max(1, rate / GRAINS_PER_SECOND);
    const float shift = std::isnan(semitones) ? 0 : std::clamp(semitones, -12.0f, 12.0f);
    std::vector<float> fade(2 * hop), result(samples.size());
    for (int i = 0; i < 2 * hop; ++i)
        fade[i] = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / hop);

    double natural = -hop;
    for (long start = -hop; start < std::ssize(result); start += hop) {
        const float retuning = retunes ? SemitonesToScale(PitchAt(signal, start + hop) * std::exp2(shift / 12)) : 0;
        const double speed = std::exp2((shift + retuning) / 12);
        const double from = BestJoin(signal, natural, start, hop);
        for (long i = std::max(0L, -start); i < 2 * hop && start + i < std::ssize(result); ++i)
            result[start + i] += fade[i] * signal.Between(from + i * speed);
        natural = from + hop * speed;
    }
    return result;
}

}
