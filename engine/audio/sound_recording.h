#pragma once

#include "engine/audio/sound_kind.h"

#include <memory>
#include <string>

namespace Quorbel {

/// How loud some part of a recording was, in decibels of full scale.
struct SoundLevel {
    static constexpr float SILENT = -120;

    /// The highest sample; above 0 it would clip.
    float peak = SILENT;
    /// The mean power while it sounded: pauses don't count.
    float average = SILENT;
    float secondsHeard = 0;
};

/// Mixes all that plays, frame by frame in game time, from its creation until the engine unloads. It needs no device,
/// and can still be read after the unload.
///
///     SoundRecording recording;
///     ... play ...
///     recording.Level(SoundKind::Voice).average > recording.Level(SoundKind::Music).average
class SoundRecording {
public:
    static constexpr int RATE = 48000;

    SoundRecording();

    /// Of the whole mix.
    SoundLevel Level() const;
    SoundLevel Level(SoundKind kind) const;
    /// Of the sources routed straight to a mixer group; "" for those routed to none.
    SoundLevel GroupLevel(const std::string& group) const;
    /// The lowest factor that the mixer's limiter put on everything: 1 when it never had to turn the mix down.
    float LeastLimited() const;
    /// All of the levels, a line each.
    std::string Report() const;

    /// Writes the mix as a mono WAV file; false when that fails.
    bool Save(const std::string& path) const;

private:
    class Tape;
    std::shared_ptr<Tape> m_tape;
};

}
