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
/// The same for pieces that give the same pixels: the same triangles, each with the same corners, however their
/// vertices are numbered, in the same place and way of filling.
uint64_t HashPiece(const Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices);
/// What one vertex adds to that.
uint64_t DigestVertex(const PlanVertex& vertex);
/// The same as HashPiece, given the digest of each vertex that the indices name: for vertices that are not in the plan.
uint64_t HashPiece(const Piece& piece, std::span<const uint64_t> digests, std::span<const uint32_t> indices);
/// Fills in `hashBeforePaint` and `painted`, where the piece is simple enough to tell.
void MeasurePaint(Piece& piece, std::span<const PlanVertex> vertices, std::span<const uint32_t> indices,
                  PixelRect surface);

}
