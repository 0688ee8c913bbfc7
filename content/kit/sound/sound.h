#pragma once

#include "content/kit/sound/effects.h"
#include "content/kit/sound/instruments.h"
#include "content/kit/sound/speech.h"
#include "content/kit/sound/tunes.h"
#include "engine/audio/sound_kind.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quorbel::Kit {

/// What a clip is made from. An effect, a tune or an English line will do wherever one is asked for:
///
///     pack.Clip("right", Effect::Chime);
///     pack.Clip("praise", Sound(Effect::Ding).Then("Well done!"));
class Sound {
public:
    Sound(Effect effect);
    Sound(Tune tune);
    Sound(const char* line) : Sound(std::string(line)) {}
    Sound(const std::string& line, Voice voice = Voice::Narrator);
    /// A sound of your own, made with `Synth` and levelled like an effect. `name` must be its alone.
    Sound(const std::string& name, std::function<Wave()> synthesise);

    /// Higher and shorter, or lower and longer; 12 semitones are an octave.
    Sound Pitched(float semitones) const;
    /// Louder by that much, or as much as keeps its peak 1 dB below full scale.
    Sound Louder(float decibels) const;
    /// Its highest peaks brought down by up to `decibels`, softly, and what lies well below them left alone: room for a
    /// `Louder` that its peaks would stop short, as for the music of a game that plays it very softly.
    Sound Softened(float decibels) const;
    /// Exactly this long, for a game that waits on a clip. Music and running effects repeat; the rest end in silence.
    Sound Lasting(float seconds) const;
    /// This, a pause, and then another sound.
    Sound Then(const Sound& next, float pause = 0.05f) const;
    /// This with another sound over it, from `at` seconds on.
    Sound With(const Sound& other, float at = 0) const;

    SoundKind Kind() const { return m_kind; }
    Wave Render() const { return m_render(); }
    /// As an Ogg Vorbis file, from the disk cache where it can be. Equal sounds give the very same vector.
    const std::vector<std::uint8_t>& Encoded() const;

private:
    Sound Changed(const std::string& how, std::function<void(Wave&)> change) const;

    /// Equal for equal sounds.
    std::string m_description;
    std::function<Wave()> m_render;
    /// Set where rendering costs too much to do it just to look in the cache.
    std::function<std::string()> m_cacheKey;
    SoundKind m_kind = SoundKind::Effect;
    bool m_loops = false;
};

/// A line in another voice than the narrator's.
inline Sound Say(const std::string& line, Voice voice = Voice::Narrator) {
    return {line, voice};
}

/// One note, by name ("C4" is middle C; "F#5", "Bb3").
Sound Note(Instrument instrument, const std::string& name, float seconds = 0.4f);
/// The note `step` white keys above middle C: step 0 to 7 make a scale.
Sound ScaleNote(Instrument instrument, int step, float seconds = 0.4f);
/// Notes of `beat` seconds each, separated by blanks; "-" holds the note before and "." rests: "C5 E5 G5 - . C6".
Sound Melody(Instrument instrument, const std::string& notes, float beat = 0.2f);
/// For a clip that a game needs and a child does not.
Sound Silence(float seconds = 0.1f);

/// A sound under the name by which a game looks it up.
struct NamedSound {
    std::string name;
    Sound sound;
};

using SoundList = std::vector<NamedSound>;

/// The whole list louder, or quieter for a game that turns the mixer up.
SoundList Louder(SoundList sounds, float decibels);

/// In dB: how far the music of a game that speaks its lines at 0.7 of their level or less (as `QBSoundManager` does)
/// goes down, so that the lines still stand well above it: `Sound(Tune::Stroll).Louder(-MUSIC_UNDER_SOFT_LINES)`.
inline constexpr float MUSIC_UNDER_SOFT_LINES = 4;

/// In dB: what a game that plays its music at `volume` of its level (the makeovers at 0.2, the desserts at 0.125) takes
/// from it, for the music to make up, so that the lines stand above it as the kit levels them and no further:
/// `Sound(Tune::Stroll).Louder(MusicMakeUp(0.2f))`. A tune keeps 1 dB below full scale, which may leave a very quiet
/// game some of it short: `Softened` its peaks first.
inline float MusicMakeUp(float volume) {
    return -20 * std::log10(volume);
}

}
