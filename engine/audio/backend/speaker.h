#pragma once

#include "engine/audio/playback.h"

namespace Quorbel {

/// The machine's sound device. Null when there is none, without a word on the console.
std::unique_ptr<SoundOutput> OpenSpeaker();

}
