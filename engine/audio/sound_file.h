#pragma once

#include <cstdint>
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

/// Writes one channel of samples from -1 to 1, cutting off what lies beyond. The same samples give the same bytes.
std::vector<std::uint8_t> Encode(std::span<const float> samples, int rate, Encoding encoding);

}

}
