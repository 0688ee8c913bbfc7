#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Quorbel {

/// Decoded sound: 16-bit samples, interleaved when there are two channels.
struct Samples {
    int rate = 0;
    int channels = 1;
    std::vector<std::int16_t> values;

    std::size_t Frames() const { return values.size() / channels; }
};

/// Sound files in memory. Safe on any thread.
namespace SoundFile {

enum class Encoding { Wav, Vorbis };

/// The length in seconds, from the file's headers. None for anything that `Decode` would refuse outright.
std::optional<float> Length(std::span<const std::uint8_t> file);

/// Reads a mono or stereo WAV, FLAC or Ogg file of a plausible size; none for anything else.
std::optional<Samples> Decode(std::span<const std::uint8_t> file);

/// Reads a file a block at a time, giving the same samples as `Decode`. The file must outlive it.
class Reader {
public:
    /// Refuses what `Decode` refuses outright: then it reads nothing.
    explicit Reader(std::span<const std::uint8_t> file);
    ~Reader();
    Reader(const Reader&) = delete;

    int Rate() const;
    int Channels() const;
    /// How many frames the file holds, and how many of them are read.
    std::size_t Frames() const;
    std::size_t FramesRead() const { return m_read; }
    /// Adds the values of the next block to `values`: at most a few thousand. False at the end, and for a damaged file.
    bool Next(std::vector<std::int16_t>& values);

private:
    struct Open;
    std::unique_ptr<Open> m_open;
    std::size_t m_read = 0;
};

/// Writes one channel of samples from -1 to 1, cutting off what lies beyond. The same samples give the same bytes.
std::vector<std::uint8_t> Encode(std::span<const float> samples, int rate, Encoding encoding);

}

}
