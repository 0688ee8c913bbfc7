#pragma once

#include "engine/render/pixel_rect.h"
#include "engine/render/pixel_view.h"

namespace Quorbel::Drawing {

/// Moves pixels to and from the device, which keeps them multiplied by alpha so that filtering leaves no dark fringes.
class PixelTransfer {
public:
    /// Needs a current context.
    PixelTransfer();

    /// A texture of undefined pixels, left bound.
    unsigned CreateTexture(int width, int height) const;
    /// Writes `area` of `source` into a texture, where the source's corner lies at (x, y). The area may reach outside
    /// the source, whose edge is then repeated. True when every pixel written is opaque.
    bool Upload(unsigned texture, int x, int y, const PixelView& source, PixelRect area);
    /// The bound framebuffer, with straight alpha.
    static Bitmap Download(int width, int height);

    /// The pixels uploaded since the last call.
    int TakeUploadCount();

private:
    unsigned m_format;
    int m_uploaded = 0;
};

/// Half as wide and as high, rounded up. Transparent pixels lend no colour.
Bitmap Halved(const PixelView& source);

}
