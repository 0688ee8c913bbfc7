// Registers the engine's classes that have no source of their own.
#include "framework/framework.h"
