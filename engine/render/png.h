#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/blob.h"

#include <optional>

namespace Quorbel {

/// Pictures wider or higher than this are refused, before any memory is taken for them.
constexpr int MAX_IMAGE_SIDE = 8192;

struct ImageSize {
    int width = 0, height = 0;
};

// These need no window or graphics device, and may be called from any thread. Those that decode or encode throw Error,
// in plain words, when the library of pictures can't be loaded.

/// The same pixels always give the same bytes. Throws for an empty bitmap.
Blob EncodePng(const Bitmap& bitmap);
/// Decodes a PNG or JPEG file; nothing for any other, damaged or oversized one.
std::optional<Bitmap> DecodeImage(const Blob& bytes);
/// The size that a PNG or JPEG file declares; nothing for any other or oversized one.
std::optional<ImageSize> ReadImageSize(const Blob& bytes);

}
