/*
 * Turns note names and scale degrees into key numbers, and key numbers into rendered notes.
 * KeyNumber and KeyInMajor count in the same semitones, so their results go straight into
 * PlayNote. PlayNote builds the sound in one of two ways: Strike for instruments that die away by
 * themselves, Tone for those that are sustained.
 */
#include "content/kit/sound/instruments.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/kit/sound/synth.h"

namespace Quorbel::Kit {

int KeyNumber(std::string_view name) {
    // A letter's place in this text is its distance from C in semitones, with dots for the black
    // keys: G is at 7. The empty name is caught first, since it has no front().
    const auto semitone = name.empty() ? name.npos : std::string_view("C.D.EF.G.A.B").find(name.front());
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (semitone == name.npos || name.front() == '.' || (name.size() != 2 && !altered) || name.back() < '0' ||
        name.back() > '8')
        throw std::invalid_argument("Not the name of a note: " + std::string(name));
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // "C#4" gives 12 * 5 + 0 + 1 = 61, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + alteration;
}

int KeyInMajor(int tonic, int degree) {
    constexpr int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
    // A remainder takes the sign of the degree, so 7 is added to bring the step into 0 to 6.
    // Degree -2 has step 5 and gives tonic - 12 + 9.
    const int step = (degree % 7 + 7) % 7;
    return tonic + 12 * (degree - step) / 7 + MAJOR[step];
}

Wave PlayNote(Instrument instrument, int key, float seconds) {
    using namespace Synth;
    // Key 69 is A4. The divisor must be a float, or integer division would drop the semitones.
    const float hertz = 440 * std::exp2((key - 69) / 12.0f);
    switch (instrument) {
    case Instrument::Marimba:
        return Strike(hertz, {{1, 1, 0.22f}, {4, 0.25f, 0.05f}, {9.2f, 0.05f, 0.015f}}, seconds + 0.4f);
    case Instrument::Xylophone:
        return Strike(hertz, {{1, 1, 0.14f}, {3, 0.45f, 0.06f}, {6.1f, 0.15f, 0.02f}}, seconds + 0.3f);
    case Instrument::MusicBox:
        return Strike(hertz, {{1, 0.8f, 0.45f}, {2, 0.12f, 0.25f}, {5.4f, 0.08f, 0.06f}}, seconds + 0.7f);
    case Instrument::Bell:
        return Strike(hertz, {{1, 0.7f, 0.5f}, {2, 0.3f, 0.3f}, {3.01f, 0.15f, 0.2f}, {4.2f, 0.1f, 0.1f}},
                      seconds + 0.7f);
    case Instrument::Piano:
        return Strike(hertz,
                      {{1, 0.5f, 0.6f},
                       {1.002f, 0.2f, 0.8f},
                       {2.001f, 0.35f, 0.4f},
                       {3.004f, 0.15f, 0.25f},
                       {4.01f, 0.08f, 0.15f},
                       {5.02f, 0.04f, 0.1f}},
                      seconds + 0.25f);
    case Instrument::Guitar:
        return Strike(hertz,
                      {{1, 0.7f, 0.35f}, {2, 0.45f, 0.2f}, {3, 0.3f, 0.12f}, {4, 0.12f, 0.08f}, {6, 0.08f, 0.04f}},
                      seconds + 0.25f);
    case Instrument::SteelDrum:
        return Strike(hertz, {{1, 0.7f, 0.3f}, {2.004f, 0.5f, 0.22f}, {2.99f, 0.2f, 0.12f}, {4.02f, 0.1f, 0.08f}},
                      seconds + 0.4f);
    case Instrument::Bass:
        // Rich in overtones, or a phone's speaker would not sound it at all.
        return Strike(hertz, {{1, 0.8f, 0.4f}, {2, 0.5f, 0.25f}, {3, 0.2f, 0.15f}, {4, 0.08f, 0.1f}}, seconds + 0.1f);
    case Instrument::Flute:
        // The envelope's release falls within `seconds`, so a sustained note gets no extra time.
        return Tone({hertz}, seconds, {0.04f, 2.5f, 0.07f}, {0.55f, 0.12f, 0.05f}, {5, 0.004f});
    case Instrument::Trumpet:
        return Tone({hertz}, seconds, {0.025f, 1.5f, 0.05f}, {0.35f, 0.3f, 0.22f, 0.13f, 0.07f, 0.03f}, {5.5f, 0.004f});
    case Instrument::Organ:
        return Tone({hertz}, seconds, {0.015f, 0, 0.05f}, {0.4f, 0.2f, 0.1f, 0.08f}, {6, 0.003f});
    }
    throw std::invalid_argument("Unknown instrument");
}

}
