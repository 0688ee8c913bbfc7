#pragma once

// Painting on the textures of a mesh or of a UI image; see docs/painting.md.

#include "games/tracing/painter/ink_canvas.h"
#include "games/tracing/painter/mouse_painter.h"
#include "games/tracing/painter/paint_history.h"
#include "games/tracing/painter/paint_manager.h"
#include "games/tracing/painter/raw_image_canvas.h"
#include "games/tracing/painter/texture_pixel_data.h"
#include "games/tracing/painter/texture_utils.h"
