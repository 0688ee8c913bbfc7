#pragma once

#include "engine/audio/sound_kind.h"

#include <memory>
#include <string>
#include <vector>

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

/// How the voices stood above the music, counted only in the frames in which both were heard.
struct VoiceOverMusic {
    static constexpr float NONE = 120;

    /// The voices' mean power over the music's, in dB; NONE when no voice was heard over music.
    float decibels = NONE;
    float secondsTogether = 0;
    /// Of the voice clips heard over music for a quarter of a second at least, the one that stood least above it.
    std::string quietestVoice;
    float quietestDecibels = NONE;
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
    VoiceOverMusic VoicesOverMusic() const;
    /// The lowest factor that the mixer's limiter put on everything: 1 when it never had to turn the mix down.
    float LeastLimited() const;
    /// The samples of the mix at or beyond full scale, which a device would clip.
    int ClippedSamples() const;
    /// Voice clips that stopped before their end, while the recording went on, in order: "name, 1.2 of 2.0 s, at 31.5
    /// s" into the recording.
    std::vector<std::string> CutVoices() const;
    /// Looping effects and voices that still sounded in the last frame: "name, for 40.0 s".
    std::vector<std::string> LoopsAtTheEnd() const;
    /// All of the levels, a line each.
    std::string Report() const;
    /// The mean levels of voices, effects, music and the whole mix, and the limiter's factor, in dB, for each `step`
    /// seconds: a line each, "-" for silence.
    std::string Timeline(float step = 0.25f) const;

    /// Writes the mix as a mono WAV file; false when that fails.
    bool Save(const std::string& path) const;

private:
    class Tape;
    std::shared_ptr<Tape> m_tape;
};

}
