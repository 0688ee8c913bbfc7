#pragma once

#include "engine/particles/particle_emitter.h"
