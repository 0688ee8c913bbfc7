#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Quorbel {

struct Samples;

/// How loud a clip is, as the limiter reads it: one channel at a byte a sample, enough for how loud a sum is and a
/// quarter of the decoded size of a stereo clip, and the highest of each block of those, which tells at a glance that a
/// mix stays quiet. It is read once, from the start, and kept with the clip.
class ClipLoudness {
public:
    /// Samples to a peak: 2 ms at 32 kHz, and a 64th of the samples' own size.
    static constexpr std::size_t BLOCK = 64;

    ClipLoudness() = default;
    /// All of a clip at once.
    explicit ClipLoudness(const Samples& samples);

    int Rate() const { return m_rate; }
    /// Before the first samples.
    void SetRate(int rate) { m_rate = rate > 0 ? rate : 1; }
    /// How many samples are read.
    std::size_t Size() const { return m_values.size(); }
    /// Whether the clip is read to its end, or as far as it could be.
    bool IsComplete() const { return m_complete; }
    /// Says so, once nothing more is to be added.
    void Complete();
    /// Adds interleaved samples of one or two channels.
    void Append(std::span<const std::int16_t> samples, int channels);
    /// The memory that it holds: its samples, and apart from them its peaks.
    std::size_t SampleBytes() const { return m_values.capacity(); }
    std::size_t PeakBytes() const { return m_peaks.capacity(); }

    /// Adds the clip as it sounds from `seconds` in, one value for each of the mix's samples, `mixRate` of them to the
    /// second: the samples read so far, going round them for a loop.
    void AddTo(std::span<float> mix, int mixRate, double seconds, float pitch, bool loop, float gain) const;
    /// The most that `AddTo` can add, in size, to any of the mix's samples from `first` for `count`, judged by the
    /// peaks of the blocks that it reads there.
    float Highest(std::size_t first, std::size_t count, int mixRate, double seconds, float pitch, bool loop,
                  float gain) const;

private:
    /// The highest size among the samples from `first` to `last`, both included, out of 127.
    int Peak(std::size_t first, std::size_t last) const;

    int m_rate = 1;
    bool m_complete = false;
    std::vector<std::int8_t> m_values;
    std::vector<std::uint8_t> m_peaks;
};

}
