#include "engine/audio/limiter.h"

#include "engine/audio/sound_file.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quorbel {
namespace {

/// A clip that has not sounded for that long is read again when it next does.
constexpr int FRAMES_KEPT = 10 * Time::FRAMES_PER_SECOND;
/// The mix is added up at this rate. It passes over some of a clip's samples, but a peak is seldom a single one.
constexpr int RATE = 24000;
constexpr int PER_FRAME = RATE / Time::FRAMES_PER_SECOND;

/// One channel at a byte a sample: enough for how loud the sum is, and a quarter of the decoded size of a stereo clip.
struct Wave {
    int rate = 1;
    std::vector<std::int8_t> values;

    /// Adds interleaved samples of one or two channels.
    void Append(std::span<const std::int16_t> samples, int channels) {
        for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
            // Of the two channels, the one further from the middle.
            const std::int16_t* values = &samples[frame];
            const int value = std::abs(values[0]) >= std::abs(values[channels - 1]) ? values[0] : values[channels - 1];
            this->values.push_back(static_cast<std::int8_t>(std::clamp((value + 128) >> 8, -127, 127)));
        }
    }

    /// Adds the clip as it sounds from `seconds` in, one value for each of the mix's samples.
    void AddTo(std::span<float> mix, double seconds, float pitch, bool loop, float gain) const {
        // In 32.32 fixed point, since this is the limiter's whole work.
        constexpr double ONE = 4294967296.0;
        const auto count = static_cast<std::uint64_t>(values.size());
        const auto step = static_cast<std::uint64_t>(static_cast<double>(pitch) * rate / RATE * ONE);
        std::uint64_t at = static_cast<std::uint64_t>(seconds * rate * ONE);
        const float scale = gain / 128;
        const std::int8_t* wave = values.data();
        for (std::size_t done = 0; done < mix.size();) {
            if (const std::uint64_t index = at >> 32; index >= count) {
                if (!loop)
                    break;
                at -= (index / count * count) << 32;
            }
            // The samples up to the wave's end, which need no look for it.
            const std::uint64_t left = mix.size() - done;
            const std::uint64_t before = step == 0 ? left : std::min(left, ((count << 32) - at + step - 1) / step);
            for (const std::size_t end = done + before; done < end; ++done, at += step)
                mix[done] += scale * wave[at >> 32];
        }
    }
};

}

/// The samples of a clip, from its first play until it is gone or has long been silent. They are read a block at a
/// time, as far as the mix looks ahead, so that no frame reads much of a clip.
class Limiter::Reading {
public:
    explicit Reading(const Ref<SoundClip>& clip) : m_clip(clip), m_file(clip->File()), m_reader(m_file.Bytes()) {
        m_wave.rate = std::max(1, m_reader.Rate());
    }

    bool IsOver() const { return !m_clip.Lock() || Rest::FrameCount() - m_lastHeard > FRAMES_KEPT; }

    /// What sounds of the clip for the `mix` from `seconds` in, read so far at least.
    const Wave& Get(double seconds, float pitch, std::size_t mix) {
        m_lastHeard = Rest::FrameCount();
        const double last = (seconds + static_cast<double>(mix) * pitch / RATE) * m_wave.rate + 2;
        std::vector<std::int16_t> block;
        while (static_cast<double>(m_wave.values.size()) < last && m_reader.Next(block)) {
            m_wave.Append(block, m_reader.Channels());
            block.clear();
        }
        return m_wave;
    }

private:
    Weak<SoundClip> m_clip;
    Blob m_file;
    SoundFile::Reader m_reader;
    Wave m_wave;
    int m_lastHeard = 0;
};

Limiter::Limiter() = default;
Limiter::~Limiter() = default;

void Limiter::Ride(std::span<Playback> playing) {
    std::erase_if(m_readings, [](const auto& entry) { return entry.second->IsOver(); });
    if (playing.empty()) {
        // Nothing is heard that could jump.
        m_gain = 1;
        return;
    }

    // The mix of this frame and those ahead, as if nothing new started; each is judged with the frame after it, since
    // an output's frames need not begin where ours do.
    std::vector<float> mix((LOOK_AHEAD + 2) * PER_FRAME);
    for (std::size_t i = 0; i < playing.size(); ++i) {
        const Playback& playback = playing[i];
        if (playback.gain <= 0 || !playback.clip)
            continue;
        std::unique_ptr<Reading>& reading = m_readings[playback.clip.Get()];
        if (!reading)
            reading = std::make_unique<Reading>(playback.clip);
        const Wave& wave = reading->Get(playback.time, playback.pitch, mix.size());
        if (!wave.values.empty())
            wave.AddTo(mix, playback.time, playback.pitch, playback.loop, playback.gain);
    }

    static const float RELEASE = std::pow(10.0f, RELEASE_DECIBELS_PER_SECOND * Time::FRAME_SECONDS / 20);
    float gain = std::min(1.0f, m_gain * RELEASE);
    for (int ahead = 0; ahead <= LOOK_AHEAD; ++ahead) {
        const auto frames = std::span(mix).subspan(ahead * PER_FRAME, 2 * PER_FRAME);
        const float loudest = std::ranges::max(frames, {}, [](float value) { return std::abs(value); });
        // This frame gets what it needs; for one ahead, a straight line from here down to that arrives in time.
        const float needed = std::abs(loudest) > CEILING ? CEILING / std::abs(loudest) : 1;
        if (ahead == 0 || needed < m_gain)
            gain = std::min(gain, m_gain + (needed - m_gain) / static_cast<float>(ahead + 1));
    }
    m_gain = gain;
    if (m_gain < 1)
        Rest::Busy(); // The gain follows the sound back up.
    for (std::size_t i = 0; i < playing.size(); ++i) {
        playing[i].gain *= gain;
        playing[i].limited = gain;
    }
}

}
