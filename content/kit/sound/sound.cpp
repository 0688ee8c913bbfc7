/*
 * Builds clips as recipes: a Sound holds a description and a function that renders it, and no
 * samples are made until Render or Encoded is called. Each modifier copies the sound, wraps the
 * old render function in a new one and extends the description, so chained changes run in the
 * order they were written. Encoded looks the description up in a table shared by the whole
 * process, then turns to the disk cache with a key made from the encoder and either the samples or
 * the spoken line.
 */
#include "content/kit/sound/sound.h"

#include "content/kit/cache.h"
#include "content/kit/sound/levels.h"
#include "engine/audio/sound_file.h"
#include "engine/packages/backend/sha256.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace Quorbel::Kit {
namespace {

using std::to_string;

std::vector<std::uint8_t> Encode(const Wave& wave) {
    return SoundFile::Encode(wave.samples, Wave::RATE, SoundFile::Encoding::Vorbis);
}

/// What the encoder makes of a probe stands for its version and settings.
const std::string& EncoderKey() {
    // Made once per run, on first use. An encoder that gives other bytes for the same tick gives
    // other keys, so files from the old one are no longer found.
    static const std::string KEY = [] {
        const std::vector<std::uint8_t> probe = Encode(Render(Effect::Tick));
        return Sha256(std::string(probe.begin(), probe.end()));
    }();
    return KEY;
}

Sound KeyNote(Instrument instrument, int key, float seconds) {
    return {"note " + to_string(static_cast<int>(instrument)) + " " + to_string(key) + " " + to_string(seconds),
            [=] { return PlayNote(instrument, key, seconds); }};
}

}

// The enum's number only tells sounds apart in memory. The disk key comes from the samples, so
// reordering the enum spoils no cached file.
Sound::Sound(Effect effect)
    : m_description("effect " + to_string(static_cast<int>(effect))),
      m_render([effect] { return Kit::Render(effect); }), m_loops(IsRunning(effect)) {}

Sound::Sound(Tune tune)
    : m_description("tune " + to_string(static_cast<int>(tune))), m_render([tune] { return Kit::Render(tune); }),
      m_kind(SoundKind::Music), m_loops(true) {}

Sound::Sound(const std::string& line, Voice voice)
    : m_description("voice " + to_string(static_cast<int>(voice)) + " " + line),
      m_render([=] { return Speak(line, voice); }), m_cacheKey([=] { return SpeechKey(line, voice); }),
      m_kind(SoundKind::Voice) {}

// The name alone tells such sounds apart: a second function under a used name would get the first
// one's bytes from Encoded.
Sound::Sound(const std::string& name, std::function<Wave()> synthesise)
    : m_description("own " + name), m_render([synthesise] { return synthesise().Level(Levels::EFFECT); }) {}

Sound Sound::Changed(const std::string& how, std::function<void(Wave&)> change) const {
    Sound result = *this;
    result.m_description = "(" + m_description + ") " + how;
    // The key describes the unchanged line. If it were kept, a pitched line would look itself up
    // as the plain one.
    result.m_cacheKey = nullptr;
    result.m_render = [render = m_render, change] {
        Wave wave = render();
        change(wave);
        return wave;
    };
    return result;
}

Sound Sound::Pitched(float semitones) const {
    return Changed("pitched " + to_string(semitones), [=](Wave& wave) { wave.Speed(std::exp2(semitones / 12)); });
}

Sound Sound::Louder(float decibels) const {
    return Changed("louder " + to_string(decibels), [=](Wave& wave) {
        constexpr float HIGHEST_PEAK = -1;
        // With a peak at -4 dB, a request for 6 dB becomes 3. A peak above -1 dB makes the second
        // term negative, so the wave is turned down even for a request of 0.
        wave.Scale(std::pow(10.0f, std::min(decibels, HIGHEST_PEAK - wave.Peak()) / 20));
    });
}

Sound Sound::Softened(float decibels) const {
    return Changed("softened " + to_string(decibels), [=](Wave& wave) {
        // Between a knee twice as far below the peak and the peak, samples bend towards the lowered peak.
        const float peak = std::pow(10.0f, wave.Peak() / 20), lowered = peak * std::pow(10.0f, -decibels / 20);
        // For 6 dB and a peak of 1, lowered is about 0.5, knee 0.25 and room 0.25: a sample of 0.2
        // stays, and one of 1 becomes about 0.5.
        const float knee = peak * std::pow(10.0f, -2 * decibels / 20), room = lowered - knee;
        if (decibels <= 0 || room <= 0)
            return;
        for (float& sample : wave.samples) {
            const float size = std::abs(sample);
            if (size > knee)
                sample = std::copysign(knee + room * std::tanh((size - knee) / room), sample);
        }
    });
}

Sound Sound::Lasting(float seconds) const {
    Sound result = Changed("lasting " + to_string(seconds), [seconds, loops = m_loops](Wave& wave) {
        // Read before the resize, which pads with silence and would hide where the original ended.
        const std::size_t period = wave.samples.size();
        wave.samples.resize(std::max(1, Wave::Count(seconds)));
        // Copies from one period back, which is itself filled by then: a loop of 2 seconds fills 5
        // with two and a half rounds.
        for (std::size_t i = period; loops && i < wave.samples.size(); ++i)
            wave.samples[i] = wave.samples[i - period];
        wave.Fade(loops ? 0.02f : 0, std::min(seconds / 4, 0.3f));
    });
    // The result has an end, so a further Lasting pads it with silence instead of repeating it.
    result.m_loops = false;
    return result;
}

Sound Sound::Then(const Sound& next, float pause) const {
    // The lambda holds its own copy of `next`, so a temporary may be passed.
    Sound result = Changed("then " + to_string(pause) + " (" + next.m_description + ")",
                           [=](Wave& wave) { wave.Add(next.Render(), wave.Length() + pause); });
    result.m_kind = std::max(m_kind, next.m_kind);
    result.m_loops = false;
    return result;
}

Sound Sound::With(const Sound& other, float at) const {
    Sound result = Changed("with " + to_string(at) + " (" + other.m_description + ")",
                           [=](Wave& wave) { wave.Add(other.Render(), at); });
    result.m_kind = std::max(m_kind, other.m_kind);
    // The sum of two waves can pass full scale. Louder(0) brings such a peak down to -1 dB and
    // leaves a lower one alone.
    return result.Louder(0);
}

const std::vector<std::uint8_t>& Sound::Encoded() const {
    struct Entry {
        std::mutex mutex;
        std::vector<std::uint8_t> bytes;
    };
    static std::mutex mutex;
    static std::map<std::string, Entry> entries;

    std::unique_lock tableLock(mutex);
    // References into a std::map outlast later insertions, so the table is locked for the lookup
    // alone. Different sounds can then be encoded at once, while callers of the same sound wait
    // for its entry.
    Entry& entry = entries[m_description];
    tableLock.unlock();

    const std::lock_guard entryLock(entry.mutex);
    // Empty means not made yet. If rendering or encoding throws, it stays empty and the next call
    // tries again.
    if (!entry.bytes.empty())
        return entry.bytes;
    if (m_cacheKey)
        return entry.bytes = Cached("sounds", EncoderKey() + m_cacheKey(), [this] { return Encode(Render()); });
    // Synthesis is quick and encoding is not, so the samples are the key, and a changed sound is never served stale.
    const Wave wave = Render();
    return entry.bytes = Cached("sounds", EncoderKey() + wave.Hash(), [&wave] { return Encode(wave); });
}

Sound Note(Instrument instrument, const std::string& name, float seconds) {
    // The name is read at once, so a bad one throws here; Melody reads its names when it is
    // rendered.
    return KeyNote(instrument, KeyNumber(name), seconds);
}

Sound ScaleNote(Instrument instrument, int step, float seconds) {
    return KeyNote(instrument, KeyInMajor(KeyNumber("C4"), step), seconds);
}

Sound Melody(Instrument instrument, const std::string& notes, float beat) {
    return {"melody " + to_string(static_cast<int>(instrument)) + " " + notes + " " + to_string(beat), [=] {
                std::istringstream stream(notes);
                const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
                Wave wave = Wave::Silent(beat * words.size());
                for (std::size_t start = 0, end; start < words.size(); start = end) {
                    // In "G5 - . C6" with beats of 0.2 seconds, G5 covers two words and is held
                    // for 0.4. A "-" after a rest lengthens the rest, and one at the very start is
                    // read as a note's name and throws.
                    for (end = start + 1; end < words.size() && words[end] == "-";)
                        ++end;
                    if (words[start] != ".")
                        wave.Add(PlayNote(instrument, KeyNumber(words[start]), beat * (end - start)), beat * start);
                }
                return wave;
            }};
}

Sound Silence(float seconds) {
    return {"silence " + to_string(seconds), [=] { return Wave::Silent(std::max(seconds, 0.01f)); }};
}

SoundList Louder(SoundList sounds, float decibels) {
    for (NamedSound& named : sounds)
        named.sound = named.sound.Louder(decibels);
    return sounds;
}

}
