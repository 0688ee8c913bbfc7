#pragma once

#include "engine/render/pixel_view.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Quorbel {

namespace Drawing {
class OpaqueRows;
}
struct PixelsAside;

/// Where a texture's picture is at the moment: stored only, in memory, on its way there from a thread beside the game,
/// or newer on the graphics device.
struct TextureStore {
    uint64_t stamp = NewStamp(); ///< Changes with the picture. No two textures ever have the same.
    Bitmap pixels;
    bool inMemory = false;
    bool edited = false; ///< The stored picture no longer holds.
    bool released = false;
    PixelRect unsent;               ///< Edited since the last upload.
    uint64_t stampBeforeUnsent = 0; ///< Of the picture that differs from this one only within `unsent`.
    /// Set while a camera's picture, or pixels sent alone, are only on the device.
    std::function<Bitmap()> readBack;
    /// Set by whoever gave the pixels, for pictures that follow one another, as a video's: once they are on the
    /// device, they are let go of in memory, and read back from there if they are asked for, exactly where they are
    /// opaque. Giving pixels again clears it.
    bool sentAlone = false;
    /// May be set with `sentAlone`: takes the pixels let go of, once the device has them or others are given in their
    /// place, so that the giver fills the same memory again rather than have more. Giving pixels again clears it.
    std::function<void(Bitmap)> takesBack;
    /// Set while the pixels are decoded beside the game, for memory: their first use takes them, and waits for them if
    /// they are not ready.
    std::shared_ptr<PixelsAside> aside;
    /// Where the picture of `opaqueStamp` is opaque, noted by the device as it decodes it whole for an upload; none
    /// where no pixel is. Read only while the device waits, as the next picture is planned.
    std::shared_ptr<const Drawing::OpaqueRows> opaqueRows;
    uint64_t opaqueStamp = 0;

    /// In memory, or on the way there.
    bool HoldsPixels() const { return inMemory || aside; }
    void MarkEdited(PixelRect area);
    void FetchFromDevice();
    static uint64_t NewStamp();
};

/// True while the texture shows its stored picture, which can be decoded again at any time.
bool IsStoredPicture(const Texture& texture);
/// The stored picture, decoded afresh or taken from DecodeAhead. A damaged or missing one is transparent; damage is
/// logged. So is every one when no picture can be decoded here, which is logged once.
PixelView DecodeStoredPicture(const Texture& texture);
/// Decodes the stored pictures of these textures now, while there is time, for their next DecodeStoredPicture, up to
/// a limit of memory. On several threads, since each picture is decoded by itself.
void DecodeAhead(std::span<const Texture* const> textures);
/// Drops what DecodeAhead kept and nobody took.
void ForgetDecodedAhead();

/// As Texture::DecodeAside.
bool DecodeAside(const Texture& texture);
/// Gives `into` the stored picture of `source`, decoded beside the game, as its pixels to come, in place of those it
/// has; false, and nothing changed, where DecodeAside would not decode it.
bool CopyAside(const Texture& source, Texture& into);
/// The pixels decoded beside the game for `texture`, once they are ready; a damaged picture is transparent, as with
/// DecodeStoredPicture. Empties `aside`.
Bitmap TakeAside(const Texture& texture);

}
