/*
 * Computes waves sample by sample from sines and filtered noise. Tone adds up harmonics of a
 * gliding pitch, Noise filters random samples, Call sends a Tone through two filters that move
 * like a mouth, and Strike sums decaying sines. The first three end in Shaped, which applies the
 * envelope, while Strike has a decay for each overtone and its own fade. Filtered sounds pass
 * through FullPower before Shaped, so the envelope doesn't alter their gain.
 */
#include "content/kit/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Quorbel::Kit::Synth {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
/// Harmonics above this would fold back as harsh false tones.
constexpr float HIGHEST_HERTZ = Wave::RATE * 0.42f;

// Moves by equal ratios, as the ear hears pitch: halfway from 400 to 800 is 566, not 600. A glide
// needs at least one frequency, and frequencies above 0.
float Along(const Glide& glide, std::size_t sample, std::size_t count) {
    const float position = static_cast<float>(sample) / count * (glide.size() - 1);
    const std::size_t index = static_cast<std::size_t>(position);
    if (index + 1 >= glide.size())
        return glide.back();
    return glide[index] * std::pow(glide[index + 1] / glide[index], position - index);
}

Wave Shaped(Wave wave, Envelope envelope) {
    if (envelope.decay > 0) {
        // After `decay` seconds the factors multiply to 1/e, about 0.37. A decay of 0 would divide
        // by zero, hence the test above.
        const float step = std::exp(-1 / (envelope.decay * Wave::RATE));
        float level = 1;
        for (float& sample : wave.samples)
            sample *= level *= step;
    }
    wave.Fade(envelope.attack, envelope.release);
    return wave;
}

/// A band-pass filter that stays stable while its frequency moves.
Wave BandPass(Wave wave, const Glide& centre, float sharpness) {
    float first = 0, second = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float hertz = std::min(Along(centre, i, wave.samples.size()), HIGHEST_HERTZ);
        // The cap on hertz keeps the angle at or below 0.42 of pi, short of pi / 2, where the
        // tangent has no bound.
        const float g = std::tan(TURN / 2 * hertz / Wave::RATE);
        const float band = (first + g * (wave.samples[i] - second)) / (1 + g * (g + 1 / sharpness));
        first = 2 * band - first;
        second += 2 * g * band;
        // Dividing by the sharpness gives a gain of 1 at the centre, however narrow the band.
        wave.samples[i] = band / sharpness;
    }
    return wave;
}

/// Gives filtered sound the power of a full-scale sine, so that gains mean the same for every material.
Wave FullPower(Wave wave) {
    // Starts just above 0, so that silence doesn't divide by zero.
    double energy = 1e-12;
    for (float sample : wave.samples)
        energy += sample * sample;
    // A full-scale sine has a mean square of 0.5. Sound with a mean square of 0.02 is scaled by
    // the root of 25, which is 5.
    wave.Scale(static_cast<float>(std::sqrt(0.5 * wave.samples.size() / energy)));
    return wave;
}

}

Wave Tone(const Glide& pitch, float seconds, Envelope envelope, const std::vector<float>& harmonics, Vibrato vibrato) {
    Wave wave = Wave::Silent(seconds);
    // The phase is summed step by step, so a changing pitch bends the wave without a jump. Only
    // its fraction is turned into a float, which keeps long sounds precise.
    double turns = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float wobble = 1 + vibrato.depth * std::sin(TURN * vibrato.hertz * i / Wave::RATE);
        const float hertz = Along(pitch, i, wave.samples.size()) * wobble;
        const float angle = TURN * static_cast<float>(turns - std::floor(turns));
        // Each harmonic's sine follows from the two below it.
        const float twiceCosine = 2 * std::cos(angle);
        float below = 0, sine = std::sin(angle);
        for (std::size_t h = 0; h < harmonics.size() && hertz * (h + 1) < HIGHEST_HERTZ; ++h) {
            wave.samples[i] += harmonics[h] * sine;
            // sin((n + 1)a) = 2 cos(a) sin(na) - sin((n - 1)a), which spares a call to sin for
            // each harmonic.
            const float above = twiceCosine * sine - below;
            below = sine;
            sine = above;
        }
        turns += static_cast<double>(hertz) / Wave::RATE;
    }
    return Shaped(std::move(wave), envelope);
}

Wave Noise(const Glide& centre, float sharpness, float seconds, Envelope envelope, std::uint32_t seed) {
    Wave wave = Wave::Silent(seconds);
    // The same seed gives the same samples on each run, which keys made by hashing the samples
    // rely on.
    Dice dice(seed);
    for (float& sample : wave.samples)
        sample = dice.Between(-1, 1);
    wave = BandPass(std::move(wave), centre, sharpness);
    wave.Soften(2 * *std::max_element(centre.begin(), centre.end()));
    return Shaped(FullPower(std::move(wave)), envelope);
}

Wave Call(const Glide& pitch, Vowel from, Vowel to, float seconds, Envelope envelope, Vibrato vibrato) {
    std::vector<float> harmonics;
    for (int h = 1; h <= 30; ++h)
        harmonics.push_back(1.0f / h);
    // An envelope of zeros keeps the throat level; the caller's envelope is applied once, after
    // the filters.
    const Wave throat = Tone(pitch, seconds, {0, 0, 0}, harmonics, vibrato);
    Wave mouth = BandPass(throat, {from.low, to.low}, 4);
    mouth.Add(BandPass(throat, {from.high, to.high}, 7), 0, 0.8f).Soften(3500);
    return Shaped(FullPower(std::move(mouth)), envelope);
}

Wave Strike(float hertz, const std::vector<Overtone>& overtones, float seconds) {
    Wave wave = Wave::Silent(seconds);
    for (const Overtone& overtone : overtones) {
        if (hertz * overtone.ratio >= HIGHEST_HERTZ)
            continue;
        // Multiplying by this turns the swing by one sample's angle and shrinks it by one sample's
        // decay.
        const auto step = std::polar(std::exp(-1.0 / (overtone.decay * Wave::RATE)),
                                     static_cast<double>(TURN * hertz * overtone.ratio) / Wave::RATE);
        // After nine decays an overtone is down to e^-9, about 0.0001 of its gain, and the rest is
        // skipped.
        const std::size_t audible = std::min<std::size_t>(wave.samples.size(), Wave::Count(9 * overtone.decay));
        // Starts as a real number, so its imaginary part, the sound, begins at 0 without a click.
        std::complex<double> swing = overtone.gain;
        for (std::size_t i = 0; i < audible; ++i, swing *= step)
            wave.samples[i] += static_cast<float>(swing.imag());
    }
    wave.Fade(0.002f, seconds / 4);
    return wave;
}

}
