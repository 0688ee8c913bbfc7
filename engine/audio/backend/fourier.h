#pragma once

#include <span>
#include <vector>

namespace Quorbel {

/// The sizes of the first half of the Fourier transform's terms, unscaled. The number of samples is even.
std::vector<float> FourierMagnitudes(std::span<const float> samples);

}
