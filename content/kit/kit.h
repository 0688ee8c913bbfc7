#pragma once

// All that a recipe uses of the kit.

#include "content/kit/node.h"
#include "content/kit/pack.h"
