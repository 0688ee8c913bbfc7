#pragma once

#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
