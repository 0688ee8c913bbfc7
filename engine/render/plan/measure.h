#pragma once

#include "engine/render/plan/plan.h"

#include <span>

namespace Quorbel::Drawing {

// What a piece's triangles amount to on a surface.

/// The pixels that they may touch; empty when they lie off the surface, too near or too far.
PixelRect MeasureBounds(std::span<const PlanVertex> vertices, PixelRect surface);
/// The pixels that they fill, when they are one upright rectangle; otherwise empty.
PixelRect MeasureRectangle(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface);
/// How many times a texture of this size can be halved and still have a pixel for each pixel of the surface.
int MeasureLevel(std::span<const PlanVertex> vertices, std::span<const uint32_t> indices, PixelRect surface,
                 int textureWidth, int textureHeight);
uint64_t HashPiece(const Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices);
/// The same for the triangles of vertices that the device keeps, seen through `view`.
uint64_t HashKeptPiece(const Piece& piece, const KeptDraw& kept, const Mat4& view, std::span<const uint32_t> indices);
/// Fills in `hashBeforePaint` and `painted`, where the piece is simple enough to tell.
void MeasurePaint(Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices,
                  PixelRect surface);

}
