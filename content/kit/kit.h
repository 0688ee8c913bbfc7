#pragma once

// All that a recipe uses of the kit.

#include "content/kit/art/icons.h"
#include "content/kit/art/sketch.h"
#include "content/kit/backdrops/scenery.h"
#include "content/kit/characters/figure.h"
#include "content/kit/node.h"
#include "content/kit/pack.h"
