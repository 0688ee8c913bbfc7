#pragma once

#include "content/kit/sound/wave.h"

#include <string>

namespace Quorbel::Kit {

/// Who speaks a line. All but the last speak English.
enum class Voice {
    Narrator, ///< A calm woman; guides and praise.
    Child,    ///< High and a little quicker; small characters.
    Deep,     ///< A man; big animals, cooks and drivers.
    Spanish,  ///< The narrator, for a line written in Spanish.
};

/// A line as espeak-ng speaks it, at the level of voices. Throws when the program is missing or says nothing.
Wave Speak(const std::string& text, Voice voice);

/// Everything that the result of `Speak` depends on, as a key for the cache.
std::string SpeechKey(const std::string& text, Voice voice);

}
