// Registers the engine's classes that have no source of their own.
#include "engine/engine.h"
