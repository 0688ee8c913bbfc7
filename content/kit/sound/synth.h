#pragma once

#include <cstdint>
#include <vector>

#include "content/kit/sound/wave.h"

/// The raw materials of effects and tunes. Frequencies are in hertz and times in seconds.
namespace Quorbel::Kit::Synth {

/// Frequencies that a sound glides through, evenly spread over its length. A single one is a steady pitch.
using Glide = std::vector<float>;

/// The level over time: a rise, a decay to a third every `decay` seconds (0 holds the level), and a fall to silence.
struct Envelope {
    float attack = 0.003f;
    float decay = 0;
    float release = 0.02f;
};

struct Vibrato {
    float hertz = 0;
    float depth = 0; ///< As a share of the pitch; 0.01 is a singer's, 0.2 a spring's.
};

/// The first two resonances of a mouth.
struct Vowel {
    float low;
    float high;
};
inline constexpr Vowel AH{900, 1400}, EH{650, 2100}, EE{380, 2700}, OH{520, 950}, OO{360, 800};

/// One mode of a struck or plucked thing.
struct Overtone {
    float ratio;
    float gain;
    float decay;
};

/// A pitched sound; `harmonics` are the gains of its first, second, ... harmonic.
Wave Tone(const Glide& pitch, float seconds, Envelope envelope = {}, const std::vector<float>& harmonics = {1},
          Vibrato vibrato = {});

/// Noise around a gliding frequency. A sharpness of 0.5 is a wide hush, 10 is nearly a whistle.
Wave Noise(const Glide& centre, float sharpness, float seconds, Envelope envelope = {}, std::uint32_t seed = 1);

/// A throat moving from one vowel to another: animals, cheers and giggles.
Wave Call(const Glide& pitch, Vowel from, Vowel to, float seconds, Envelope envelope = {0.03f, 0, 0.08f},
          Vibrato vibrato = {});

/// Something struck, left to ring for at most `seconds`.
Wave Strike(float hertz, const std::vector<Overtone>& overtones, float seconds);

/// Draws that are the same on every build, and leave the engine's generator alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}

    std::uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        return m_state ^= m_state << 5;
    }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 8) / (1 << 24); }

private:
    std::uint32_t m_state;
};

}
