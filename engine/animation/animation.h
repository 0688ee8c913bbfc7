#pragma once

#include "engine/animation/ambient_motion.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/skeleton.h"
