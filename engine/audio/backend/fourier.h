#pragma once

#include <span>
#include <vector>

namespace Quorbel {

/// The sizes of the first half of the Fourier transform's terms, unscaled. The number of samples is even. All are 0
/// when the library of the transform can't be loaded, which a warning tells once.
std::vector<float> FourierMagnitudes(std::span<const float> samples);

}
