#include "engine/audio/limiter.h"

#include "engine/audio/sound_file.h"
#include "engine/core/background.h"
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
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

    static Wave Of(const std::optional<Samples>& samples) {
        Wave wave;
        if (!samples || samples->values.empty())
            return wave;
        wave.rate = samples->rate;
        wave.values.reserve(samples->Frames());
        for (std::size_t frame = 0; frame < samples->Frames(); ++frame) {
            // Of the two channels, the one further from the middle.
            const std::int16_t* values = &samples->values[frame * samples->channels];
            const int value = std::abs(values[0]) >= std::abs(values[samples->channels - 1])
                                  ? values[0]
                                  : values[samples->channels - 1];
            wave.values.push_back(static_cast<std::int8_t>(std::clamp((value + 128) >> 8, -127, 127)));
        }
        return wave;
    }

    /// Adds the clip as it sounds from `seconds` in, one value for each of the mix's samples.
    void AddTo(std::span<float> mix, double seconds, float pitch, bool loop, float gain) const {
        // In 32.32 fixed point, since this is the limiter's whole work.
        constexpr double ONE = 4294967296.0;
        const auto count = static_cast<std::uint64_t>(values.size());
        const auto step = static_cast<std::uint64_t>(static_cast<double>(pitch) * rate / RATE * ONE);
        std::uint64_t at = static_cast<std::uint64_t>(seconds * rate * ONE);
        const float scale = gain / 128;
        for (float& sum : mix) {
            std::uint64_t index = at >> 32;
            if (index >= count) {
                if (!loop)
                    break;
                at -= (index / count * count) << 32;
                index = at >> 32;
            }
            sum += scale * values[index];
            at += step;
        }
    }
};

}

/// The samples of a clip, from its first play until it is gone or has long been silent.
class Limiter::Reading {
public:
    explicit Reading(const Ref<SoundClip>& clip) : m_clip(clip), m_reading(DecodeForOutput(*clip, Wave::Of)) {}

    bool IsOver() const { return !m_clip.Lock() || Time::FrameCount() - m_lastHeard > FRAMES_KEPT; }

    /// Null while it is being read.
    const Wave* Get(bool wait) {
        m_lastHeard = Time::FrameCount();
        if (!m_reading.valid())
            return &m_wave;
        const std::future_status status = m_reading.wait_for(std::chrono::seconds(0));
        if (!wait && status == std::future_status::timeout)
            return nullptr;
        const auto start = std::chrono::steady_clock::now();
        m_wave = m_reading.get();
        // A long clip is read on a thread, and only a run without a device to keep time with waits for it.
        if (status == std::future_status::timeout)
            Background::AddLockstepWait(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return &m_wave;
    }

private:
    Weak<SoundClip> m_clip;
    std::future<Wave> m_reading;
    Wave m_wave;
    int m_lastHeard = 0;
};

Limiter::Limiter() = default;
Limiter::~Limiter() = default;

void Limiter::Ride(std::span<Playback> playing, bool waitForClips) {
    std::erase_if(m_readings, [](const auto& entry) { return entry.second->IsOver(); });
    if (playing.empty()) {
        // Nothing is heard that could jump.
        m_gain = 1;
        return;
    }

    // The mix of this frame and those ahead, as if nothing new started; each is judged with the frame after it, since
    // an output's frames need not begin where ours do.
    std::vector<float> mix((LOOK_AHEAD + 2) * PER_FRAME);
    std::vector<bool> unread(playing.size());
    for (std::size_t i = 0; i < playing.size(); ++i) {
        const Playback& playback = playing[i];
        if (playback.gain <= 0 || !playback.clip)
            continue;
        std::unique_ptr<Reading>& reading = m_readings[playback.clip.Get()];
        if (!reading)
            reading = std::make_unique<Reading>(playback.clip);
        const Wave* wave = reading->Get(waitForClips);
        unread[i] = !wave;
        if (wave && !wave->values.empty())
            wave->AddTo(mix, playback.time, playback.pitch, playback.loop, playback.gain);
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
    for (std::size_t i = 0; i < playing.size(); ++i) {
        playing[i].gain *= unread[i] ? 0 : gain;
        playing[i].limited = gain;
    }
}

}
