#pragma once

#include "engine/audio/microphone.h"

namespace Quorbel {

/// The machine's microphones. Having none is an ordinary case, and quiet on the console.
std::unique_ptr<SoundInput> OpenCapture();

}
