#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_file.h"

namespace Quorbel {

/// A clip with no file, whose one channel of samples is written as it is recorded. It begins as silence. A source that
/// plays it gives what was on it when the play began.
class SoundTape : public SoundClip {
public:
    SoundTape(int seconds, int rate);

    const Samples& Content() const { return m_samples; }
    /// In samples: where the next one goes.
    int Position() const { return static_cast<int>(m_position); }
    /// At the end it goes round if `loop` is set; otherwise the rest is dropped and the answer is false.
    bool Write(std::span<const std::int16_t> samples, bool loop);
    /// Fills `out` with values from -1 to 1, from that sample on and round the end.
    void Read(int position, std::span<float> out) const;

private:
    Samples m_samples;
    std::size_t m_position = 0;
};

/// The samples of a tape or of a stored clip; empty for a damaged one. Valid until the next call.
const Samples& SamplesOf(const Ref<SoundClip>& clip);

}
