#pragma once

#include "engine/audio/sound_source.h"

namespace Quorbel::ColoringBook {

/// Lets content start and stop the sound source beside it from a button or a touch.
class SoundCue : public Component {
public:
    CONTENT_FIELDS(SoundCue)
    CONTENT_METHODS(SoundCue, Play, Stop)

    void Play();
    void Stop();
};

}
