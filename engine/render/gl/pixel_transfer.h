#pragma once

#include "engine/render/pixel_rect.h"
#include "engine/render/pixel_view.h"

#include <functional>
#include <optional>

namespace Quorbel::Drawing {

/// Moves pixels to and from the device, which keeps them multiplied by alpha so that filtering leaves no dark fringes.
/// A texture of coverage keeps alpha alone, a quarter of the memory, and is read as white of that alpha: a picture of
/// one colour is drawn from it multiplied by its colour.
class PixelTransfer {
public:
    /// Needs a current context.
    PixelTransfer();

    /// A texture of undefined pixels, left bound.
    unsigned CreateTexture(int width, int height, bool coverage = false) const;
    /// Writes `area` of `source` into a texture, where the source's corner lies at (x, y). The area may reach outside
    /// the source, whose edge is then repeated. Into a texture of coverage, only alpha is written. True when every
    /// pixel written is opaque.
    bool Upload(unsigned texture, int x, int y, const PixelView& source, PixelRect area, bool coverage = false);
    /// The bound framebuffer, with straight alpha.
    static Bitmap Download(int width, int height);

    /// The pixels uploaded since the last call.
    int TakeUploadCount();
    /// Called before pixels are written into a texture that may be read meanwhile elsewhere than by this context.
    void BeforeWriting(std::function<void()> call) { m_beforeWriting = std::move(call); }

private:
    unsigned m_format;
    std::function<void()> m_beforeWriting;
    int m_uploaded = 0;
};

/// The colour of a picture, opaque, when every pixel has it at its own alpha, to within one step of 255 once
/// multiplied by that alpha.
std::optional<Pixel> OneColour(const PixelView& pixels);

/// The least rectangle that holds every pixel that is not wholly clear; empty when none is.
PixelRect SeenPart(const PixelView& pixels);

/// Half as wide and as high, rounded up. Transparent pixels lend no colour.
Bitmap Halved(const PixelView& source);

}
