#pragma once

#include <string_view>

#include "content/kit/sound/wave.h"

namespace Quorbel::Kit {

enum class Instrument { Marimba, Xylophone, MusicBox, Bell, Piano, Guitar, SteelDrum, Bass, Flute, Trumpet, Organ };

/// The number of a key from its name: "C4" is 60 and each semitone adds one ("C#4", "Bb3"). Throws for other texts.
int KeyNumber(std::string_view name);

/// The key of a degree of a major scale, counted from 0 and running on into the octaves above and below.
int KeyInMajor(int tonic, int degree);

/// One note, held for `seconds`. Struck and plucked instruments ring on a little after that.
Wave PlayNote(Instrument instrument, int key, float seconds);

}
