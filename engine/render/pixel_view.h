#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/blob.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace Quorbel {

/// Pixels to read, wherever they lie: a large picture goes from the decoder to the device without a copy between.
struct PixelView {
    int width = 0, height = 0;
    const Pixel* bottomRow = nullptr;
    std::ptrdiff_t rowStep = 0;        ///< In pixels, to the row above.
    std::shared_ptr<const void> owner; ///< None when the pixels are borrowed.

    static PixelView Borrowing(const Bitmap& bitmap) {
        return {bitmap.width, bitmap.height, bitmap.Row(0), bitmap.width};
    }
    static PixelView Owning(Bitmap bitmap) {
        const auto kept = std::make_shared<const Bitmap>(std::move(bitmap));
        return {kept->width, kept->height, kept->Row(0), kept->width, kept};
    }
    /// As DecodeImage.
    static std::optional<PixelView> Decode(const Blob& bytes);

    const Pixel* Row(int y) const { return bottomRow + y * rowStep; }

    Bitmap ToBitmap() const {
        Bitmap bitmap;
        bitmap.width = width;
        bitmap.height = height;
        bitmap.pixels.reserve(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y)
            bitmap.pixels.insert(bitmap.pixels.end(), Row(y), Row(y) + width);
        return bitmap;
    }
};

}
