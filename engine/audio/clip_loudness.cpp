#include "engine/audio/clip_loudness.h"

#include "engine/audio/sound_file.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// Where a mix's first sample meets the clip, and how far on each next one does, in 32.32 fixed point: `AddTo` is the
/// limiter's whole work where a mix is loud, and `Highest` must find the same samples.
struct Steps {
    std::uint64_t at = 0;
    std::uint64_t step = 0;
};

Steps StepsOf(int rate, int mixRate, double seconds, float pitch) {
    constexpr double ONE = 4294967296.0;
    return {static_cast<std::uint64_t>(seconds * rate * ONE),
            static_cast<std::uint64_t>(static_cast<double>(pitch) * rate / mixRate * ONE)};
}

}

ClipLoudness::ClipLoudness(const Samples& samples) {
    SetRate(samples.rate);
    m_values.reserve(samples.Frames());
    Append(samples.values, samples.channels);
    Complete();
}

void ClipLoudness::Complete() {
    m_complete = true;
    // Kept for as long as the clip.
    m_values.shrink_to_fit();
    m_peaks.shrink_to_fit();
}

void ClipLoudness::Append(std::span<const std::int16_t> samples, int channels) {
    const std::size_t start = m_values.size(), frames = samples.size() / channels;
    m_values.resize(start + frames);
    std::int8_t* values = m_values.data() + start;
    const auto kept = [](int value) { return static_cast<std::int8_t>(std::clamp((value + 128) >> 8, -127, 127)); };
    if (channels == 1) {
        for (std::size_t i = 0; i < frames; ++i)
            values[i] = kept(samples[i]);
    } else {
        // Of the two channels, the one further from the middle.
        for (std::size_t i = 0; i < frames; ++i) {
            const int left = samples[2 * i], right = samples[2 * i + 1];
            values[i] = kept(std::abs(left) >= std::abs(right) ? left : right);
        }
    }
    m_peaks.resize((m_values.size() + BLOCK - 1) / BLOCK);
    for (std::size_t block = start / BLOCK; block < m_peaks.size(); ++block) {
        const auto from = m_values.begin() + static_cast<std::ptrdiff_t>(std::max(start, block * BLOCK));
        const auto to = m_values.begin() + static_cast<std::ptrdiff_t>(std::min(m_values.size(), (block + 1) * BLOCK));
        int peak = m_peaks[block];
        for (auto value = from; value != to; ++value)
            peak = std::max(peak, std::abs(static_cast<int>(*value)));
        m_peaks[block] = static_cast<std::uint8_t>(peak);
    }
}

void ClipLoudness::AddTo(std::span<float> mix, int mixRate, double seconds, float pitch, bool loop, float gain) const {
    const auto count = static_cast<std::uint64_t>(m_values.size());
    auto [at, step] = StepsOf(m_rate, mixRate, seconds, pitch);
    const float scale = gain / 128;
    const std::int8_t* wave = m_values.data();
    for (std::size_t done = 0; done < mix.size();) {
        if (const std::uint64_t index = at >> 32; index >= count) {
            if (!loop || count == 0)
                break;
            at -= (index / count * count) << 32;
        }
        // The samples up to the clip's end, which need no look for it.
        const std::uint64_t left = mix.size() - done;
        const std::uint64_t before = step == 0 ? left : std::min(left, ((count << 32) - at + step - 1) / step);
        for (const std::size_t end = done + before; done < end; ++done, at += step)
            mix[done] += scale * wave[at >> 32];
    }
}

float ClipLoudness::Highest(std::size_t first, std::size_t count, int mixRate, double seconds, float pitch, bool loop,
                            float gain) const {
    const auto size = static_cast<std::uint64_t>(m_values.size());
    if (size == 0 || count == 0)
        return 0;
    const auto [at, step] = StepsOf(m_rate, mixRate, seconds, pitch);
    // The samples that the first and the last of them meet, as if the clip went on past its end.
    std::uint64_t from = (at + first * step) >> 32, to = (at + (first + count - 1) * step) >> 32;
    int peak = 0;
    if (!loop)
        peak = from < size ? Peak(from, std::min(to, size - 1)) : 0;
    else if (to - from + 1 >= size)
        peak = Peak(0, size - 1);
    else if (from %= size, to %= size; from <= to)
        peak = Peak(from, to);
    else
        peak = std::max(Peak(from, size - 1), Peak(0, to));
    return gain / 128 * static_cast<float>(peak);
}

int ClipLoudness::Peak(std::size_t first, std::size_t last) const {
    const auto blocks = std::span(m_peaks).subspan(first / BLOCK, last / BLOCK - first / BLOCK + 1);
    return *std::ranges::max_element(blocks);
}

}
