#include "engine/audio/sound_recording.h"

#include "engine/audio/playback.h"
#include "engine/audio/sound_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Quorbel {
namespace {

/// A frame below -60 dB is a pause.
constexpr double QUIETEST_HEARD_POWER = 1e-6;

using Block = std::array<float, SoundRecording::RATE / Time::FRAMES_PER_SECOND>;

class Meter {
public:
    void Add(const Block& block) { std::ranges::transform(m_block, block, m_block.begin(), std::plus()); }
    const Block& Current() const { return m_block; }

    void EndFrame() {
        double power = 0;
        for (float sample : m_block) {
            m_peak = std::max(m_peak, std::abs(sample));
            power += sample * sample / m_block.size();
        }
        if (power > QUIETEST_HEARD_POWER) {
            m_power += power;
            ++m_framesHeard;
        }
        m_block = {};
    }

    SoundLevel Level() const {
        if (m_framesHeard == 0)
            return {};
        return {20 * std::log10(m_peak), static_cast<float>(10 * std::log10(m_power / m_framesHeard)),
                static_cast<float>(m_framesHeard) / Time::FRAMES_PER_SECOND};
    }

private:
    Block m_block{};
    float m_peak = 0;
    double m_power = 0;
    int m_framesHeard = 0;
};

Block Resample(const Samples& samples, const Playback& playback) {
    const auto at = [&](std::size_t frame) {
        frame = playback.loop ? frame % samples.Frames() : frame;
        if (frame >= samples.Frames())
            return 0.0f;
        const std::int16_t* values = &samples.values[frame * samples.channels];
        return (values[0] + values[samples.channels - 1]) / 65536.0f;
    };
    Block block;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const double position =
            (playback.time + static_cast<double>(i) * playback.pitch / SoundRecording::RATE) * samples.rate;
        const auto frame = static_cast<std::size_t>(position);
        block[i] = playback.gain * std::lerp(at(frame), at(frame + 1), static_cast<float>(position - frame));
    }
    return block;
}

}

class SoundRecording::Tape final : public SoundOutput {
public:
    std::vector<float> mix;
    Meter whole;
    std::map<SoundKind, Meter> kinds;
    std::map<std::string, Meter> groups;
    float leastLimited = 1;
    int framesLimited = 0;

    void Present(std::span<const Playback> playing) override {
        if (!playing.empty() && playing.front().limited < 1) {
            leastLimited = std::min(leastLimited, playing.front().limited);
            ++framesLimited;
        }
        std::map<std::uint64_t, std::shared_ptr<ClipSamples>> stillPlaying;
        for (const Playback& playback : playing) {
            const auto known = m_decoded.find(playback.id);
            const std::optional<Samples>& samples =
                (stillPlaying[playback.id] = known != m_decoded.end() ? known->second : playback.clip->Decoding())
                    ->Get();
            if (!samples)
                continue;
            const Block block = Resample(*samples, playback);
            whole.Add(block);
            kinds[playback.clip->Kind()].Add(block);
            groups[playback.group].Add(block);
        }
        m_decoded = std::move(stillPlaying);

        mix.insert(mix.end(), whole.Current().begin(), whole.Current().end());
        whole.EndFrame();
        for (auto& [kind, meter] : kinds)
            meter.EndFrame();
        for (auto& [name, meter] : groups)
            meter.EndFrame();
    }

private:
    std::map<std::uint64_t, std::shared_ptr<ClipSamples>> m_decoded;
};

SoundRecording::SoundRecording() : m_tape(std::make_shared<Tape>()) {
    AttachSoundOutput(m_tape);
}

SoundLevel SoundRecording::Level() const {
    return m_tape->whole.Level();
}

SoundLevel SoundRecording::Level(SoundKind kind) const {
    return m_tape->kinds[kind].Level();
}

SoundLevel SoundRecording::GroupLevel(const std::string& group) const {
    const auto found = m_tape->groups.find(group);
    return found == m_tape->groups.end() ? SoundLevel{} : found->second.Level();
}

float SoundRecording::LeastLimited() const {
    return m_tape->leastLimited;
}

std::string SoundRecording::Report() const {
    const auto line = [](const std::string& name, SoundLevel level) {
        return Format("{}: peak {:.1f} dB, average {:.1f} dB, heard for {:.1f} s\n", name, level.peak, level.average,
                      level.secondsHeard);
    };
    std::string report = line("all", Level()) + line("voices", Level(SoundKind::Voice)) +
                         line("effects", Level(SoundKind::Effect)) + line("music", Level(SoundKind::Music));
    for (const auto& [name, meter] : m_tape->groups)
        report += line(name.empty() ? "no group" : "group " + name, meter.Level());
    return report + Format("limiter: down by up to {:.1f} dB, for {:.1f} s\n",
                           20 * std::log10(1 / m_tape->leastLimited),
                           static_cast<float>(m_tape->framesLimited) / Time::FRAMES_PER_SECOND);
}

bool SoundRecording::Save(const std::string& path) const {
    const std::vector<std::uint8_t> file = SoundFile::Encode(m_tape->mix, RATE, SoundFile::Encoding::Wav);
    return Files::Write(path, {reinterpret_cast<const char*>(file.data()), file.size()});
}

}
