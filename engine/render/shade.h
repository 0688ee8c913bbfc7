#pragma once

#include "engine/render/draw_list.h"

#include <span>
#include <vector>

namespace Quorbel {

/// Cuts triangles into bands of a value that is given at each vertex and runs straight across each triangle, so that
/// each band can have a flat tone with a sharp edge, as a picture drawn by hand would.
///
/// Band b lies from `edges[b - 1]` up to `edges[b]`: band 0 from below all, the last to above all. `tones` has one
/// colour a band, which multiplies the colours of its vertices; a band whose tone has an alpha of 0 is left out.
/// Vertices that lie wholly in one band are shared as before; only the triangles that a band's edge crosses are cut.
void CutIntoBands(std::span<const Vertex> vertices, std::span<const int> indices, std::span<const float> values,
                  std::span<const float> edges, std::span<const Color> tones, TriangleSet& out);

}
