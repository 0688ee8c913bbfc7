#include "engine/audio/limiter.h"

#include "engine/audio/clip_loudness.h"
#include "engine/audio/sound_file.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Quorbel {
namespace {

/// A clip that has not sounded for that long, before it was read to its end, is read again from its start when it next
/// does.
constexpr int FRAMES_KEPT = 10 * Time::FRAMES_PER_SECOND;
/// The mix is added up at this rate. It passes over some of a clip's samples, but a peak is seldom a single one.
constexpr int RATE = 24000;
constexpr int PER_FRAME = RATE / Time::FRAMES_PER_SECOND;
/// A mix whose clips' peaks add up to no more than this stays under the ceiling, with room for the rounding of the sum.
constexpr double QUIET = Limiter::CEILING * (1 - 1e-4);

}

/// A clip from its first play until it is read to its end, it is gone or it has long been silent: its samples are read
/// a block at a time, as far as the mix looks ahead, so that no frame reads much of a clip. Once read whole, or once an
/// output has decoded it, what it holds is kept with the clip and nothing more is read.
class Limiter::Reading {
public:
    explicit Reading(const Ref<SoundClip>& clip) : m_clip(clip), m_file(clip->File()) {}

    bool IsOver() const { return !m_clip.Lock() || Rest::FrameCount() - m_lastHeard > FRAMES_KEPT; }

    /// What sounds of the clip for the `mix` from `seconds` in, read so far at least.
    const ClipLoudness& Get(const SoundClip& clip, double seconds, float pitch, std::size_t mix) {
        m_lastHeard = Rest::FrameCount();
        if (m_whole || (m_whole = clip.Loudness())) {
            m_reader.reset();
            m_read.reset();
            m_block = {};
            return *m_whole;
        }
        if (!m_reader) {
            m_reader = std::make_unique<SoundFile::Reader>(m_file.Bytes());
            m_read = std::make_shared<ClipLoudness>();
            m_read->SetRate(m_reader->Rate());
        }
        const double last = (seconds + static_cast<double>(mix) * pitch / RATE) * m_read->Rate() + 2;
        while (static_cast<double>(m_read->Size()) < last) {
            if (!m_reader->Next(m_block)) {
                m_read->Complete();
                clip.KeepLoudness(m_whole = std::move(m_read));
                m_reader.reset();
                m_block = {};
                return *m_whole;
            }
            m_read->Append(m_block, m_reader->Channels());
            m_block.clear();
        }
        return *m_read;
    }

private:
    Weak<SoundClip> m_clip;
    Blob m_file;
    std::shared_ptr<const ClipLoudness> m_whole;
    std::unique_ptr<SoundFile::Reader> m_reader;
    std::shared_ptr<ClipLoudness> m_read;
    std::vector<std::int16_t> m_block; ///< What the reader gave last, kept for its room.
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

    // How loud this frame and those ahead will be, as if nothing new started; each is judged with the frame after it,
    // since an output's frames need not begin where ours do. The clips' peaks are added up first: only where they could
    // pass the ceiling is the mix itself added up.
    struct Heard {
        const ClipLoudness* clip;
        const Playback* playback;
    };
    std::vector<Heard> heard;
    std::array<double, LOOK_AHEAD + 1> highest{};
    for (const Playback& playback : playing) {
        if (playback.gain <= 0 || !playback.clip)
            continue;
        std::unique_ptr<Reading>& reading = m_readings[playback.clip.Get()];
        if (!reading)
            reading = std::make_unique<Reading>(playback.clip);
        const ClipLoudness& clip =
            reading->Get(*playback.clip, playback.time, playback.pitch, (LOOK_AHEAD + 2) * PER_FRAME);
        if (clip.Size() == 0)
            continue;
        heard.push_back({&clip, &playback});
        for (int ahead = 0; ahead <= LOOK_AHEAD; ++ahead)
            highest[ahead] += clip.Highest(ahead * PER_FRAME, 2 * PER_FRAME, RATE, playback.time, playback.pitch,
                                           playback.loop, playback.gain);
    }
    std::array<float, LOOK_AHEAD + 1> loudest{};
    if (std::ranges::max(highest) <= QUIET) {
        // Nothing needs turning down: the sum is no louder than the peaks.
        std::ranges::transform(highest, loudest.begin(), [](double value) { return static_cast<float>(value); });
    } else {
        std::vector<float> mix((LOOK_AHEAD + 2) * PER_FRAME);
        for (const Heard& one : heard)
            one.clip->AddTo(mix, RATE, one.playback->time, one.playback->pitch, one.playback->loop, one.playback->gain);
        for (int ahead = 0; ahead <= LOOK_AHEAD; ++ahead) {
            const auto frames = std::span(mix).subspan(ahead * PER_FRAME, 2 * PER_FRAME);
            loudest[ahead] = std::abs(std::ranges::max(frames, {}, [](float value) { return std::abs(value); }));
        }
    }

    static const float RELEASE = std::pow(10.0f, RELEASE_DECIBELS_PER_SECOND * Time::FRAME_SECONDS / 20);
    float gain = std::min(1.0f, m_gain * RELEASE);
    for (int ahead = 0; ahead <= LOOK_AHEAD; ++ahead) {
        // This frame gets what it needs; for one ahead, a straight line from here down to that arrives in time.
        const float needed = loudest[ahead] > CEILING ? CEILING / loudest[ahead] : 1;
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
