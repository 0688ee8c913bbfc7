/*
 * Reads sounds held in memory into 16-bit samples, and writes mono ones as WAV or Ogg Vorbis, all
 * through libsndfile. The library is given a MemoryFile, whose callbacks take the place of a file
 * on disk. Length and Reader both go through OpenToRead, which turns down unknown formats and
 * sizes out of range; Decode drives a Reader block by block. Encode feeds the library in blocks as
 * well, then closes the handle before it takes the bytes.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace Quorbel::SoundFile {
namespace {

// Counts the values of all channels together: 33554432, which is 16777216 frames of stereo.
constexpr sf_count_t MAX_VALUES = 32 << 20;
constexpr int MAX_RATE = 192000;
// In values, not frames. It is even, so a block of stereo holds whole frames, as `sf_read_float`
// requires.
constexpr std::size_t BLOCK = 4096;
constexpr double VORBIS_QUALITY = 0.25;

/// Bytes that the library reads or writes as if they were a file.
struct MemoryFile {
    // Not owned: what is read must outlive this view. After a write it shows `written`.
    std::span<const std::uint8_t> bytes;
    std::vector<std::uint8_t> written;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return static_cast<sf_count_t>(Of(self).bytes.size()); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Compared before adding, so that nothing overflows. From a base of 100, -100 is allowed
        // and -101 is refused. A position past the end is allowed too, and Read then gives 0.
        if (offset < -base || offset > SF_COUNT_MAX - base)
            return -1;
        return Of(self).position = base + offset;
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        count = std::min(count, Size(self) - Tell(self));
        if (count <= 0)
            return 0;
        std::memcpy(target, Of(self).bytes.data() + Tell(self), count);
        Of(self).position += count;
        return count;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // Writing over earlier bytes, as when a header is filled in late, keeps the size: 4 bytes
        // at position 0 of 100 leave 100.
        file.written.resize(std::max(Size(self), file.position + count));
        std::copy_n(static_cast<const std::uint8_t*>(source), count, file.written.begin() + file.position);
        // Resizing may have moved the storage, so the view is taken again.
        file.bytes = file.written;
        file.position += count;
        return count;
    }
};

using Handle = std::unique_ptr<SNDFILE, decltype([](SNDFILE* handle) { sf_close(handle); })>;

Handle Open(MemoryFile& file, int mode, SF_INFO& info) {
    // Opening touches the library's globals.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    SF_VIRTUAL_IO io{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write, MemoryFile::Tell};
    // The library copies `io` but keeps the address of `file`, which must stay in place until the
    // handle is closed.
    return Handle(sf_open_virtual(&io, mode, &info, &file));
}

Handle OpenToRead(MemoryFile& file, SF_INFO& info) {
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    if (!text.starts_with("OggS") && !text.starts_with("RIFF") && !text.starts_with("fLaC"))
        return nullptr;
    Handle handle = Open(file, SFM_READ, info);
    // The channel count is checked first, so the division is never by 0. A refused handle closes
    // on return, while `file` still exists.
    const bool plausible = info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 &&
                           info.samplerate <= MAX_RATE && info.frames > 0 && info.frames <= MAX_VALUES / info.channels;
    return plausible ? std::move(handle) : nullptr;
}

/// Rounds to the nearest whole number, the even one at a half, as `std::lrint` does, but with no call in the way of a
/// loop over a block. Adding 1.5 * 2^23 leaves no bits below the point, and the sum and the product are apart so that
/// no processor fuses them into one rounding.
std::int16_t ToWhole(float sample) {
    constexpr float ROUND = 12582912.0f;
    // Full scale is 32767 both ways, so -1 gives -32767; 0.5 gives 16383.5, which rounds to the
    // even 16384. NaN fails the first comparison and passes as -1 here, and the return turns it
    // into 0.
    const float scaled = (sample >= -1.0f ? (sample <= 1.0f ? sample : 1.0f) : -1.0f) * 32767;
    const float rounded = scaled + ROUND;
    return std::isnan(sample) ? 0 : static_cast<std::int16_t>(rounded - ROUND);
}

/// The library draws an Ogg stream's serial number from the clock. This zeroes it in every page and renews the
/// checksum.
void FixSerialNumber(std::span<std::uint8_t> ogg) {
    constexpr std::size_t SERIAL = 14, CHECKSUM = 22, SEGMENT_COUNT = 26, HEADER = 27;
    while (ogg.size() >= HEADER) {
        const auto segments = ogg.subspan(HEADER, ogg[SEGMENT_COUNT]);
        // The segment table gives the length of the page: two segments of 255 and 10 bytes make 27
        // + 2 + 265 = 294.
        const auto page = ogg.first(std::accumulate(segments.begin(), segments.end(), HEADER + segments.size()));
        std::fill_n(&page[SERIAL], 4, 0);
        // An Ogg checksum is computed with its own field at 0.
        std::fill_n(&page[CHECKSUM], 4, 0);
        std::uint32_t checksum = 0;
        for (std::uint32_t byte : page) {
            checksum ^= byte << 24;
            for (int bit = 0; bit < 8; ++bit)
                checksum = (checksum << 1) ^ (checksum >> 31 ? 0x04c11db7u : 0);
        }
        for (int i = 0; i < 4; ++i)
            page[CHECKSUM + i] = static_cast<std::uint8_t>(checksum >> 8 * i);
        ogg = ogg.subspan(page.size());
    }
}

}

std::optional<float> Length(std::span<const std::uint8_t> file) {
    MemoryFile memory{file};
    SF_INFO info{};
    if (!OpenToRead(memory, info))
        return std::nullopt;
    // 66150 frames at a rate of 44100 are 1.5 seconds. The division is in double because a float
    // can't hold every large frame count exactly.
    return static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
}

// Lives on the heap, so `memory` keeps the address that the handle holds. The handle is declared
// after it and is therefore closed first, while the callbacks still have their bytes.
struct Reader::Open {
    MemoryFile memory;
    SF_INFO info{};
    Handle handle;
    std::size_t valuesLeft = 0;
};

Reader::Reader(std::span<const std::uint8_t> file) : m_open(std::make_unique<Open>()) {
    m_open->memory.bytes = file;
    m_open->handle = OpenToRead(m_open->memory, m_open->info);
    if (m_open->handle)
        m_open->valuesLeft = static_cast<std::size_t>(m_open->info.frames * m_open->info.channels);
}

Reader::~Reader() = default;

int Reader::Rate() const {
    return m_open->handle ? m_open->info.samplerate : 0;
}

int Reader::Channels() const {
    return m_open->handle ? m_open->info.channels : 1;
}

std::size_t Reader::Frames() const {
    return m_open->handle ? static_cast<std::size_t>(m_open->info.frames) : 0;
}

bool Reader::Next(std::vector<std::int16_t>& values) {
    if (!m_open->handle || m_open->valuesLeft == 0)
        return false;
    // Read as floats: the library's own conversion wraps around where a lossy file overshoots.
    float block[BLOCK];
    const sf_count_t count = sf_read_float(m_open->handle.get(), block, BLOCK);
    if (count <= 0) {
        m_open->handle.reset();
        return false;
    }
    // Values beyond the count announced at opening are dropped.
    const auto kept = std::min(static_cast<std::size_t>(count), m_open->valuesLeft);
    const std::size_t start = values.size();
    values.resize(start + kept);
    std::transform(block, block + kept, values.begin() + static_cast<std::ptrdiff_t>(start), ToWhole);
    m_open->valuesLeft -= kept;
    // Blocks come in whole frames, so nothing is lost in the division: 4096 values of stereo are
    // 2048 frames.
    m_read += kept / m_open->info.channels;
    return true;
}

std::optional<Samples> Decode(std::span<const std::uint8_t> file) {
    Reader reader(file);
    // Covers a file that could not be opened as well, since Frames is 0 for it.
    if (reader.Frames() == 0)
        return std::nullopt;
    Samples samples{reader.Rate(), reader.Channels()};
    samples.values.reserve(reader.Frames() * reader.Channels());
    while (reader.Next(samples.values)) {
    }
    if (reader.FramesRead() < reader.Frames())
        return std::nullopt;
    return samples;
}

std::vector<std::uint8_t> Encode(std::span<const float> samples, int rate, Encoding encoding) {
    const bool isVorbis = encoding == Encoding::Vorbis;
    SF_INFO info{.samplerate = rate, .channels = 1};
    info.format = isVorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    MemoryFile memory;
    Handle handle = Open(memory, SFM_WRITE, info);
    if (!handle)
        throw std::runtime_error("A sound could not be encoded");
    double quality = VORBIS_QUALITY;
    // The quality has to be set before the first write, when the encoder is set up.
    if (isVorbis)
        sf_command(handle.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // In blocks, because the Vorbis encoder keeps what it is handed on the stack.
    std::int16_t block[BLOCK];
    for (std::size_t start = 0; start < samples.size(); start += BLOCK) {
        const auto piece = samples.subspan(start, std::min(BLOCK, samples.size() - start));
        std::ranges::transform(piece, block, ToWhole);
        sf_write_short(handle.get(), block, static_cast<sf_count_t>(piece.size()));
    }
    // Closing writes out the last pages, and FixSerialNumber needs all of them whole.
    handle.reset();
    if (isVorbis)
        FixSerialNumber(memory.written);
    // A member isn't moved on return unless told to, and the bytes would be copied.
    return std::move(memory.written);
}

}
