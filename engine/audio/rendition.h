#pragma once

#include "engine/audio/playback.h"
#include "engine/audio/sound_mixer.h"

namespace Quorbel {

/// Outputs play stored clips as they are. For a tape, or a clip routed to a `PitchGroup`, this puts in a clip of what
/// is to be heard, made when the play begins and kept while it is asked for in every frame.
Playback AsHeard(Playback playback, const Ref<MixerGroup>& group);

}
