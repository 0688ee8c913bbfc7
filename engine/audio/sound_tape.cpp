/*
 * Keeps recorded samples in a fixed buffer and gives one way to reach the samples of both tapes
 * and stored clips. A tape answers from its own buffer, while a stored clip is decoded into a
 * single slot that the next other clip replaces.
 */
#include "engine/audio/sound_tape.h"

#include "engine/core/per_run.h"

namespace Quorbel {
namespace {

/// Stands in for the loader that gives a stored clip its fields.
struct TapeFields {
    float seconds;

    // Chosen for the field list made of a blob, a float and a kind, in that order; the overload
    // below leaves other lists alone.
    void Add(const auto&, Blob&, float& length, SoundKind& kind) {
        length = seconds;
        kind = SoundKind::Voice;
    }
    void Add(const auto&, auto&...) {}
};

struct Decoded {
    Weak<SoundClip> clip;
    Samples samples;
};

PerRun<Decoded> lastDecoded;

}

SoundTape::SoundTape(int seconds, int rate)
    : m_samples{rate, 1, std::vector<std::int16_t>(std::size_t(seconds) * rate)} {
    name = "Microphone";
    TapeFields fields{static_cast<float>(seconds)};
    ListContentFields(fields);
}

bool SoundTape::Write(std::span<const std::int16_t> samples, bool loop) {
    std::vector<std::int16_t>& tape = m_samples.values;
    for (const std::int16_t sample : samples) {
        if (m_position == tape.size())
            break;
        tape[m_position++] = sample;
        // Wraps as soon as the tape is full. On four samples from position 3, three looped ones
        // land in 3, 0 and 1; without the loop only the first is kept.
        if (loop && m_position == tape.size())
            m_position = 0;
    }
    return m_position < tape.size();
}

void SoundTape::Read(int position, std::span<float> out) const {
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = m_samples.values[(position + i) % m_samples.values.size()] / 32768.0f;
}

const Samples& SamplesOf(const Ref<SoundClip>& clip) {
    if (const Ref<SoundTape> tape = clip.As<SoundTape>())
        return tape->Content();
    // A clip that is gone locks to null and so never matches.
    if (lastDecoded->clip.Lock() != clip)
        lastDecoded = Decoded{clip, clip->Decoding()->Get().value_or(Samples{})};
    return lastDecoded->samples;
}

}
