#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/audio/sound_source.h"
