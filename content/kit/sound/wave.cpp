/*
 * Works on a buffer of float samples: mixing, shaping, filtering, resampling and measuring it. The
 * editing methods change the wave itself and return it, so calls chain and their order counts.
 * Some change the buffer's length, and those that cut it or add a tail finish with a fade, so that
 * the new ends don't click. Level measures before it scales, so whatever changes the sound
 * afterwards also shifts the loudness it set.
 */
#include "content/kit/sound/wave.h"

#include "engine/packages/backend/sha256.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Quorbel::Kit {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float QUIETEST_DB = -120;

/// The coefficient of a one-pole low-pass filter.
float Smoothing(float hertz) {
    // The share of the gap to the input that is closed at each sample, between 0 and 1. At 1700 Hz
    // it is 1 - exp(-0.334), about 0.28.
    return 1 - std::exp(-TURN * hertz / Wave::RATE);
}

float Highest(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The running sum of the energy, weighted as the ear does: no deep bass, and 4 dB more above 1.5 kHz.
std::vector<double> HeardEnergy(const std::vector<float>& samples) {
    const float bassRate = Smoothing(70), midRate = Smoothing(1700);
    float bass = 0, mid = 0;
    // Begins with a zero, so that the energy of samples a up to b is sums[b] - sums[a].
    std::vector<double> sums{0};
    for (float sample : samples) {
        bass += bassRate * (sample - bass);
        mid += midRate * (sample - bass - mid);
        const double heard = mid + 1.7 * (sample - bass - mid);
        sums.push_back(sums.back() + heard * heard);
    }
    return sums;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}

Wave Wave::Silent(float seconds) {
    return {std::vector<float>(Count(seconds))};
}

int Wave::Count(float seconds) {
    // Negative times count as zero. Rounding makes 0.7f seconds 22400 samples, where cutting off
    // would give 22399.
    return static_cast<int>(std::lround(std::max(0.0, static_cast<double>(seconds)) * RATE));
}

Wave& Wave::Add(const Wave& other, float at, float gain) {
    const std::size_t start = Count(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += gain * other.samples[i];
    return *this;
}

Wave& Wave::Scale(float gain) {
    for (float& sample : samples)
        sample *= gain;
    return *this;
}

Wave& Wave::Fade(float in, float out) {
    const int size = static_cast<int>(samples.size());
    const int rise = std::min(Count(in), size), fall = std::min(Count(out), size);
    for (int i = 0; i < rise; ++i)
        samples[i] *= static_cast<float>(i) / rise;
    for (int i = 0; i < fall; ++i)
        samples[size - 1 - i] *= static_cast<float>(i) / fall;
    return *this;
}

Wave& Wave::Tremolo(float hertz, float depth) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= 1 - depth * 0.5f * (1 + std::cos(TURN * hertz * i / RATE));
    return *this;
}

Wave& Wave::Soften(float hertz) {
    const float rate = Smoothing(hertz);
    float level = 0;
    for (float& sample : samples)
        sample = level += rate * (sample - level);
    return *this;
}

Wave& Wave::Reverb(float amount) {
    // Room for the tail comes before the dry copy, so that the loops run on through the added
    // silence and the echoes ring out.
    samples.resize(samples.size() + Count(0.6f));
    const std::vector<float> dry = samples;
    // Delays with no common factor, so that the echoes don't pile up into a pitch.
    for (std::size_t delay : {809, 929, 1061, 1193, 1327, 1459}) {
        std::vector<float> line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot holds what was written `delay` samples ago, so it is read before the last
            // statement overwrites it. Only 0.7 of the damped echo goes round again, so it dies
            // away.
            float& echo = line[i % delay];
            samples[i] += 0.3f * amount * echo;
            damped += 0.5f * (echo - damped);
            echo = dry[i] + 0.7f * damped;
        }
    }
    return Fade(0, 0.1f);
}

Wave& Wave::Trim() {
    const float floor = Highest(samples) * 0.004f;
    const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
    // In pure silence no sample passes the test, and the wave ends up empty.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), audible));
    return Fade(0.001f, 0.01f);
}

Wave& Wave::Fold(float seconds) {
    // At least one sample, or the remainder below would divide by zero. In a loop of 10 seconds,
    // seconds 10 to 12 are added to seconds 0 to 2.
    const std::size_t size = std::max(1, Count(seconds));
    for (std::size_t i = size; i < samples.size(); ++i)
        samples[i % size] += samples[i];
    samples.resize(size);
    return *this;
}

Wave& Wave::Speed(float factor) {
    const auto at = [this](long index) {
        return samples[std::clamp(index, 0L, static_cast<long>(samples.size()) - 1)];
    };
    std::vector<float> result(static_cast<std::size_t>(static_cast<double>(samples.size()) / factor));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double position = static_cast<double>(i) * factor;
        const long index = static_cast<long>(position);
        const float t = static_cast<float>(position - index);
        const float a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
        // A cubic curve that gives b at t = 0 and c at t = 1; a and d only bend it.
        result[i] = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    samples = std::move(result);
    return *this;
}

Wave& Wave::Level(float loudness) {
    constexpr float KNEE = 0.45f, CEILING = 0.7f;
    // Rounding may take up to 3 dB off a peak. A sound that is nearly all peak, such as a click, stays quieter instead.
    const float decibels = std::min(loudness - Loudness(), -Peak());
    // For a target of -16, a loudness of -30 and a peak of -6, the gain is 6 dB and not 14.
    Scale(std::pow(10.0f, decibels / 20));
    for (float& sample : samples) {
        // The curve leaves the knee with slope 1, so there is no corner, and stays below the
        // ceiling: 1 becomes about 0.69.
        if (const float over = std::abs(sample) - KNEE; over > 0)
            sample = std::copysign(KNEE + (CEILING - KNEE) * std::tanh(over / (CEILING - KNEE)), sample);
    }
    return *this;
}

float Wave::Peak() const {
    return std::max(QUIETEST_DB, 20 * std::log10(Highest(samples)));
}

float Wave::Loudness() const {
    // The mean of overlapping windows, leaving out those 10 dB below the mean of all: pauses and tails don't count.
    const std::vector<double> energy = HeardEnergy(samples);
    const std::size_t window = Count(0.2f);
    std::vector<double> powers;
    // The first window always runs, so a sound under 0.2 seconds still gets one.
    for (std::size_t start = 0; start == 0 || start + window <= samples.size(); start += window / 4)
        powers.push_back((energy[std::min(start + window, samples.size())] - energy[start]) / window);
    const double gate = Mean(powers) / 10;
    // The loudest window can't be below a tenth of the mean, so at least one stays and the next
    // mean has something to divide by.
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return std::max(QUIETEST_DB, static_cast<float>(10 * std::log10(Mean(powers)) - 0.7));
}

std::string Wave::Hash() const {
    return Sha256({reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

}
