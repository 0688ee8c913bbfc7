#include "engine/audio/backend/fourier.h"

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <kissfft/kiss_fftr.h>

#include <cmath>
#include <utility>

namespace Quorbel {
namespace {

/// Loaded with the first spectrum that is read.
struct KissFft {
    decltype(&kiss_fftr_alloc) alloc;
    decltype(&kiss_fftr) transform;
};

const KissFft& Loaded() {
    // The file name is the one the build linked against.
    return LateLibrary::Once<KissFft>(QUORBEL_LATE_LIBRARY, [](const LateLibrary& library, KissFft& functions) {
        library.Find(functions.alloc, "kiss_fftr_alloc");
        library.Find(functions.transform, "kiss_fftr");
    });
}

}

std::vector<float> FourierMagnitudes(std::span<const float> samples) {
    std::vector<float> magnitudes(samples.size() / 2);
    if (magnitudes.empty())
        return magnitudes;
    const KissFft* fft = nullptr;
    try {
        fft = &Loaded();
    } catch (const Error& error) {
        // As without a sound device: play goes on, told once, and what is read is silence.
        static PerRun<bool> told;
        if (!std::exchange(*told, true))
            Log::Warning(Format("The pitches in sounds can't be read: {}", error.what()));
        return magnitudes;
    }
    const kiss_fftr_cfg plan = fft->alloc(static_cast<int>(2 * magnitudes.size()), 0, nullptr, nullptr);
    if (!plan)
        return magnitudes;
    std::vector<kiss_fft_cpx> terms(magnitudes.size() + 1);
    fft->transform(plan, samples.data(), terms.data());
    kiss_fftr_free(plan); // A plain free: the plan came from malloc.
    for (std::size_t i = 0; i < magnitudes.size(); ++i)
        magnitudes[i] = std::hypot(terms[i].r, terms[i].i);
    return magnitudes;
}

}
