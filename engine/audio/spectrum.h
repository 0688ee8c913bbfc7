#pragma once

#include <span>

namespace Quorbel {

class SoundSource;

/// The fade given to the ends of the analysed stretch. Later ones leak less between bands, and give wider peaks.
enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hann, Blackman, BlackmanHarris };

/// How strong each pitch is in a sound. A steady tone shows its amplitude in its band, whatever the window.
namespace Spectrum {

/// The top of a source's last band, in hertz.
constexpr float HIGHEST = 24'000;

/// Divides 0 to `HIGHEST` evenly among `bands`, for what the source is playing now, before its mixer group. All are 0
/// while it is silent.
void Read(const SoundSource& source, std::span<float> bands, int channel, SpectrumWindow window);

/// `samples` holds twice as many values as `bands`, which cover 0 to half their rate.
void Analyse(std::span<const float> samples, std::span<float> bands, SpectrumWindow window);

}

}
