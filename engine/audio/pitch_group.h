#pragma once

#include "engine/audio/sound_mixer.h"

#include <span>
#include <vector>

namespace Quorbel {

/// A mixer group that changes the pitch, but not the speed, of the sources routed straight to it. A clip keeps the
/// pitch that its play began with.
class PitchGroup : public MixerGroup {
public:
    float semitones = 0;  ///< Heard as if it lay between -12 and 12.
    bool retunes = false; ///< Then moves each moment to the nearest note of the five-note scale on C.
    CONTENT_FIELDS(PitchGroup, semitones, retunes)

    /// As many samples as it is given.
    std::vector<float> Apply(std::span<const float> samples, int rate) const;
};

}
