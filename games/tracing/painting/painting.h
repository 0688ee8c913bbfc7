#pragma once

// Painting on the textures of a mesh; see docs/painting.md.

#include "games/tracing/painting/ink_canvas.h"
#include "games/tracing/painting/mouse_painter.h"
#include "games/tracing/painting/paint_manager.h"
#include "games/tracing/painting/texture_pixel_data.h"
#include "games/tracing/painting/texture_utils.h"
