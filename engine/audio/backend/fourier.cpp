#include "engine/audio/backend/fourier.h"

#include <kissfft/kiss_fftr.h>

#include <cmath>

namespace Quorbel {

std::vector<float> FourierMagnitudes(std::span<const float> samples) {
    std::vector<float> magnitudes(samples.size() / 2);
    const kiss_fftr_cfg plan =
        magnitudes.empty() ? nullptr : kiss_fftr_alloc(static_cast<int>(2 * magnitudes.size()), 0, nullptr, nullptr);
    if (!plan)
        return magnitudes;
    std::vector<kiss_fft_cpx> terms(magnitudes.size() + 1);
    kiss_fftr(plan, samples.data(), terms.data());
    kiss_fftr_free(plan);
    for (std::size_t i = 0; i < magnitudes.size(); ++i)
        magnitudes[i] = std::hypot(terms[i].r, terms[i].i);
    return magnitudes;
}

}
