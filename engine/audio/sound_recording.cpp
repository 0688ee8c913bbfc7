/*
 * Listens to the game as a sound output and measures what it hears. Once a frame, the tape's
 * `Present` turns each playback into a mono block, adds it to the meters of the whole, its kind,
 * its group and its clip, and then closes the frame for all of them. It also follows each play
 * from start to stop as a run. The questions asked of a recording, up to `Report` and `Timeline`,
 * are answered from what the tape has gathered so far. Levels are worked out as powers, the mean
 * of the squared samples, and turned into decibels only at the end.
 */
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

// Measures the sum of what is added during a frame. `Add` may be called many times in a frame,
// `Current` is valid until `EndFrame`, and `EndFrame` takes the block into the totals and clears
// it for the next frame.
class Meter {
public:
    void Add(const Block& block) { std::ranges::transform(m_block, block, m_block.begin(), std::plus()); }
    const Block& Current() const { return m_block; }

    void EndFrame() {
        double power = 0;
        for (float sample : m_block) {
            // The peak counts in every frame, even in one too quiet to be heard.
            m_peak = std::max(m_peak, std::abs(sample));
            power += sample * sample / m_block.size();
        }
        // Pauses are left out, so the average tells how loud the sound is while it sounds: a
        // second at power 0.01 followed by nine silent ones still averages -20 dB.
        if (power > QUIETEST_HEARD_POWER) {
            m_power += power;
            ++m_framesHeard;
        }
        m_block = {};
    }

    SoundLevel Level() const {
        // Without a frame heard there would be a division by zero and the logarithm of zero. With
        // one, the peak is above zero too.
        if (m_framesHeard == 0)
            return {};
        // A peak is an amplitude and takes 20 * log10, a power takes 10 * log10: a steady 0.1 has
        // the power 0.01, and both come to -20 dB.
        return {20 * std::log10(m_peak), static_cast<float>(10 * std::log10(m_power / m_framesHeard)),
                static_cast<float>(m_framesHeard) / Time::FRAMES_PER_SECOND};
    }

private:
    Block m_block{};
    float m_peak = 0;
    double m_power = 0;
    int m_framesHeard = 0;
};

// One frame of a playback as mono at `RATE`, with its pitch and gain applied. Pitch changes the
// step through the clip, and so its speed as well.
Block Resample(const Samples& samples, const Playback& playback) {
    const auto at = [&](std::size_t frame) {
        // A loop wraps, so that its last frame blends into its first. Anything else is silent past
        // its end.
        frame = playback.loop ? frame % samples.Frames() : frame;
        if (frame >= samples.Frames())
            return 0.0f;
        const std::int16_t* values = &samples.values[frame * samples.channels];
        // For mono both values are the same one, for stereo left and right; the divisor averages
        // them and scales them to the range from -1 to 1.
        return (values[0] + values[samples.channels - 1]) / 65536.0f;
    };
    Block block;
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Each position is worked out from the start of the frame, so no rounding adds up. A clip
        // stored at half of `RATE` moves on by 0.5 frames a sample at pitch 1: sample 3 lies 1.5
        // frames on, halfway between two stored ones.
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
    /// Powers of one frame.
    struct Frame {
        double voice = 0, effect = 0, music = 0, whole = 0;
        float limited = 1;
    };

    /// One run of a clip, from its start to its stop, restart or seek.
    struct Run {
        std::string name;
        SoundKind kind = SoundKind::Effect;
        bool loop = false;
        float length = 0;
        // Seconds into the clip at the start of the last frame in which it played, not at that
        // frame's end.
        double lastTime = 0;
        float pitch = 1;
        // How many frames it has played; the first after its end is `firstFrame + frames`.
        int frames = 0;
        // Index into the tape's `frames`, which gets one entry for each `Present`, silent or not,
        // and so serves as the clock.
        std::size_t firstFrame = 0;
        /// Its power and the music's, in the frames in which both were heard.
        double overMusic = 0, music = 0;
        int framesWithMusic = 0;
    };

    /// How loud a clip was, over all its runs.
    struct ClipMeter {
        Meter meter;
        int runs = 0;
    };

    // One block for each frame, silent ones included, so that it keeps time with `frames`. Samples
    // beyond -1 and 1 are kept as they are.
    std::vector<float> mix;
    Meter whole;
    std::map<SoundKind, Meter> kinds;
    std::map<std::string, Meter> groups;
    float leastLimited = 1;
    int framesLimited = 0;
    int clipped = 0;
    std::vector<Frame> frames;
    // By kind and name: clips that share both are measured as one.
    std::map<std::pair<SoundKind, std::string>, ClipMeter> clips;
    // The plays that sounded in the latest frame, by playback id. They move to `ended` once they
    // are no longer listed.
    std::map<std::uint64_t, Run> runs;
    std::vector<Run> ended;
    /// Frames in which several voices were heard at once, by their names.
    std::map<std::string, int> overlaps;

    void Present(std::span<const Playback> playing) override {
        Frame frame;
        // The limiter's part is the same for all in a frame, so the first playback speaks for the
        // rest.
        if (!playing.empty() && playing.front().limited < 1) {
            leastLimited = std::min(leastLimited, playing.front().limited);
            frame.limited = playing.front().limited;
            ++framesLimited;
        }
        // Built anew in each frame and then put in place of `m_decoded`, which lets go of the
        // samples of plays that are over.
        std::map<std::uint64_t, std::shared_ptr<ClipSamples>> stillPlaying;
        std::map<std::uint64_t, double> powers;
        for (const Playback& playback : playing) {
            const auto known = m_decoded.find(playback.id);
            // A play keeps the samples it got in its first frame, so they are not asked for anew
            // in each one. `Get` decodes or waits, so the recording misses nothing while a clip is
            // being decoded.
            const std::optional<Samples>& samples =
                (stillPlaying[playback.id] = known != m_decoded.end() ? known->second : playback.clip->Decoding())
                    ->Get();
            Run& run = runs[playback.id];
            // A new entry counts zero frames. The assignment replaces the whole run, and so sets
            // the count to 1 again.
            if (run.frames++ == 0)
                run = {.name = playback.clip->name,
                       .kind = playback.clip->Kind(),
                       .loop = playback.loop,
                       .length = playback.clip->Length(),
                       .frames = 1,
                       .firstFrame = frames.size()};
            run.lastTime = playback.time;
            run.pitch = playback.pitch;
            // A damaged clip still has a run, but adds nothing to any meter.
            if (!samples)
                continue;
            const Block block = Resample(*samples, playback);
            powers[playback.id] = Power(block);
            ClipMeter& clip = clips[{playback.clip->Kind(), playback.clip->name}];
            clip.meter.Add(block);
            // Counts a play once, in its first frame.
            clip.runs += run.frames == 1;
            whole.Add(block);
            kinds[playback.clip->Kind()].Add(block);
            groups[playback.group].Add(block);
        }
        m_decoded = std::move(stillPlaying);

        // The powers must be read before `EndFrame` clears the blocks below.
        frame.voice = Power(kinds[SoundKind::Voice].Current());
        frame.effect = Power(kinds[SoundKind::Effect].Current());
        frame.music = Power(kinds[SoundKind::Music].Current());
        frame.whole = Power(whole.Current());
        frames.push_back(frame);
        if (frame.music > QUIETEST_HEARD_POWER)
            for (const auto& [id, power] : powers)
                if (Run& run = runs[id]; run.kind == SoundKind::Voice && power > QUIETEST_HEARD_POWER) {
                    // The voice's own power is set against all the music of the frame, summed over
                    // the same frames so that the two can be compared.
                    run.overMusic += power;
                    run.music += frame.music;
                    ++run.framesWithMusic;
                }
        std::vector<std::string> speaking;
        for (const auto& [id, power] : powers)
            if (const Run& run = runs[id]; run.kind == SoundKind::Voice && power > QUIETEST_HEARD_POWER)
                speaking.push_back(run.name);
        if (speaking.size() > 1) {
            // Sorted, so that the same voices share one entry whichever began first: "Bye" and
            // "Hi" are always "Bye and Hi".
            std::ranges::sort(speaking);
            std::string names = speaking.front();
            for (std::size_t i = 1; i < speaking.size(); ++i)
                names += " and " + speaking[i];
            ++overlaps[names];
        }
        // `m_decoded` now holds the id of everything in this frame, damaged clips included, so a
        // run without an entry there has stopped. A restart or a seek brings a new id, and so ends
        // the old run as well.
        for (auto run = runs.begin(); run != runs.end();)
            if (m_decoded.contains(run->first)) {
                ++run;
            } else {
                ended.push_back(std::move(run->second));
                run = runs.erase(run);
            }

        // Counted on the mono sum of all playbacks, while the block is still there.
        for (const float sample : whole.Current())
            clipped += std::abs(sample) >= 1;
        mix.insert(mix.end(), whole.Current().begin(), whole.Current().end());
        whole.EndFrame();
        for (auto& [kind, meter] : kinds)
            meter.EndFrame();
        for (auto& [name, meter] : groups)
            meter.EndFrame();
        for (auto& [clip, meter] : clips)
            meter.meter.EndFrame();
    }

private:
    static double Power(const Block& block) {
        double power = 0;
        for (const float sample : block)
            power += sample * sample;
        return power / block.size();
    }

    // The samples of the plays in the latest frame, by playback id. Holding them keeps them alive
    // between frames.
    std::map<std::uint64_t, std::shared_ptr<ClipSamples>> m_decoded;
};

// Only a weak reference is handed out: the tape is fed for as long as the recording keeps it.
SoundRecording::SoundRecording() : m_tape(std::make_shared<Tape>()) {
    AttachSoundOutput(m_tape);
}

SoundLevel SoundRecording::Level() const {
    return m_tape->whole.Level();
}

SoundLevel SoundRecording::Level(SoundKind kind) const {
    // A kind not heard so far gets an empty meter here, which gives the default level.
    return m_tape->kinds[kind].Level();
}

SoundLevel SoundRecording::GroupLevel(const std::string& group) const {
    const auto found = m_tape->groups.find(group);
    // Looked up without adding it, because `Report` lists every group in the map.
    return found == m_tape->groups.end() ? SoundLevel{} : found->second.Level();
}

VoiceOverMusic SoundRecording::VoicesOverMusic() const {
    /// Shorter than this together, a voice's level over the music says little.
    constexpr int FRAMES_TOGETHER = Time::FRAMES_PER_SECOND / 4;
    VoiceOverMusic result;
    double voice = 0, music = 0;
    int together = 0;
    for (const Tape::Frame& frame : m_tape->frames)
        if (frame.voice > QUIETEST_HEARD_POWER && frame.music > QUIETEST_HEARD_POWER) {
            voice += frame.voice;
            music += frame.music;
            ++together;
        }
    // Nothing to compare, and the music's power would be a zero divisor.
    if (together == 0)
        return result;
    result.decibels = static_cast<float>(10 * std::log10(voice / music));
    result.secondsTogether = static_cast<float>(together) / Time::FRAMES_PER_SECOND;
    const auto weigh = [&](const Tape::Run& run) {
        if (run.kind != SoundKind::Voice || run.framesWithMusic < FRAMES_TOGETHER)
            return;
        const auto decibels = static_cast<float>(10 * std::log10(run.overMusic / run.music));
        // On a tie the earlier one stays; runs that have ended are weighed before those still
        // playing.
        if (decibels < result.quietestDecibels) {
            result.quietestDecibels = decibels;
            result.quietestVoice = run.name;
        }
    };
    std::ranges::for_each(m_tape->ended, weigh);
    for (const auto& [id, run] : m_tape->runs)
        weigh(run);
    return result;
}

int SoundRecording::ClippedSamples() const {
    return m_tape->clipped;
}

// Lists voices that stopped before their clip was through. One that is restarted or moved early
// counts too, as its old run ends there; one that still plays does not.
std::vector<std::string> SoundRecording::CutVoices() const {
    /// What may be missing of a line's end: its last breath, or a frame's rounding.
    constexpr float TOLERANCE = 0.15f;
    std::vector<std::string> cut;
    // The last frame's own length, at the run's pitch, is added to `lastTime`, which marks only
    // its start. Of a line of 3 s, a stop at 2 s is listed, but one at 2.9 s is within the
    // tolerance.
    for (const Tape::Run& run : m_tape->ended)
        if (run.kind == SoundKind::Voice && !run.loop &&
            run.lastTime + run.pitch * Time::FRAME_SECONDS < run.length - TOLERANCE)
            cut.push_back(Format("{}, {:.1f} of {:.1f} s, at {:.1f} s", run.name,
                                 run.lastTime + run.pitch * Time::FRAME_SECONDS, run.length,
                                 static_cast<float>(run.firstFrame + run.frames) * Time::FRAME_SECONDS));
    return cut;
}

std::vector<std::string> SoundRecording::LoopsAtTheEnd() const {
    std::vector<std::string> loops;
    // What is left in `runs` sounded in the latest frame. Music is expected to loop and is passed
    // over.
    for (const auto& [id, run] : m_tape->runs)
        if (run.loop && run.kind != SoundKind::Music)
            loops.push_back(Format("{}, for {:.1f} s", run.name, static_cast<float>(run.frames) * Time::FRAME_SECONDS));
    return loops;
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
    // The factor is turned over to give a positive number: 0.5 is down by 6.0 dB, and 1 by 0.
    report += Format("limiter: down by up to {:.1f} dB, for {:.1f} s\n", 20 * std::log10(1 / m_tape->leastLimited),
                     static_cast<float>(m_tape->framesLimited) / Time::FRAMES_PER_SECOND);
    report += Format("clipped samples: {}\n", ClippedSamples());
    const VoiceOverMusic over = VoicesOverMusic();
    if (over.secondsTogether > 0)
        report +=
            Format("voices over music: {:.1f} dB, both heard for {:.1f} s\n", over.decibels, over.secondsTogether);
    else
        report += "voices over music: never heard together\n";
    if (!over.quietestVoice.empty())
        report += Format("quietest voice over music: {:.1f} dB, {}\n", over.quietestDecibels, over.quietestVoice);
    for (const std::string& voice : CutVoices())
        report += "voice cut off: " + voice + "\n";
    for (const auto& [names, frames] : m_tape->overlaps)
        report += Format("voices at once: {}, for {:.1f} s\n", names, static_cast<float>(frames) * Time::FRAME_SECONDS);
    /// A loop that runs longer is listed, to be heard whether the game means it to.
    constexpr int LONG_LOOP_FRAMES = 5 * Time::FRAMES_PER_SECOND;
    // Only loops that have stopped; those still running are listed further down, however short.
    for (const Tape::Run& run : m_tape->ended)
        if (run.loop && run.kind != SoundKind::Music && run.frames >= LONG_LOOP_FRAMES)
            report += Format("long loop: {}, from {:.1f} to {:.1f} s\n", run.name,
                             static_cast<float>(run.firstFrame) * Time::FRAME_SECONDS,
                             static_cast<float>(run.firstFrame + run.frames) * Time::FRAME_SECONDS);
    // Needs an entry for every `SoundKind`, since `at` throws for one that is missing.
    static const std::map<SoundKind, std::string> KINDS{
        {SoundKind::Voice, "voice"}, {SoundKind::Effect, "effect"}, {SoundKind::Music, "music"}};
    for (const auto& [clip, meter] : m_tape->clips) {
        const SoundLevel level = meter.meter.Level();
        report += Format("{} {}: played {} times, peak {:.1f} dB, average {:.1f} dB, heard for {:.1f} s\n",
                         KINDS.at(clip.first), clip.second, meter.runs, level.peak, level.average, level.secondsHeard);
    }
    for (const std::string& loop : LoopsAtTheEnd())
        report += "looping at the end: " + loop + "\n";
    return report;
}

// One row for each `step` seconds. Unlike a meter's average, a row's mean takes in the silent
// frames: half a step at power 0.02 and half at zero give 0.01, shown as -20.0.
std::string SoundRecording::Timeline(float step) const {
    const auto decibels = [](double power) {
        return power > QUIETEST_HEARD_POWER ? Format("{:.1f}", 10 * std::log10(power)) : std::string("-");
    };
    // At least one frame, or the loop below would not move on: a step of 0 gives a row for each
    // frame.
    const int per = std::max(1, static_cast<int>(std::lround(step * Time::FRAMES_PER_SECOND)));
    std::string timeline = "seconds voices effects music all limiter\n";
    const std::vector<Tape::Frame>& frames = m_tape->frames;
    for (std::size_t from = 0; from < frames.size(); from += per) {
        // The last row may cover fewer frames, so the means divide by `to - from` and not by
        // `per`.
        const std::size_t to = std::min(frames.size(), from + per);
        Tape::Frame mean;
        for (std::size_t i = from; i < to; ++i) {
            mean.voice += frames[i].voice / static_cast<double>(to - from);
            mean.effect += frames[i].effect / static_cast<double>(to - from);
            mean.music += frames[i].music / static_cast<double>(to - from);
            mean.whole += frames[i].whole / static_cast<double>(to - from);
            // The strongest limiting within the step, not its mean, so that a short dip still
            // shows. The column is negative where `Report` gives a positive number: 0.5 is -6.0
            // here.
            mean.limited = std::min(mean.limited, frames[i].limited);
        }
        timeline +=
            Format("{:.2f} {} {} {} {} {:.1f}\n", static_cast<float>(from) * Time::FRAME_SECONDS, decibels(mean.voice),
                   decibels(mean.effect), decibels(mean.music), decibels(mean.whole), 20 * std::log10(mean.limited));
    }
    return timeline;
}

bool SoundRecording::Save(const std::string& path) const {
    // Encoding cuts off what lies beyond -1 and 1, while the mix itself stays whole.
    const std::vector<std::uint8_t> file = SoundFile::Encode(m_tape->mix, RATE, SoundFile::Encoding::Wav);
    return Files::Write(path, {reinterpret_cast<const char*>(file.data()), file.size()});
}

}
