/*
 * Carries pictures between memory and OpenGL textures, multiplying colours by alpha on the way up
 * and dividing them out again on the way down. The constructor settles one channel order by trying
 * it on a tiny texture; creating and uploading both follow that choice, so texture and data agree.
 * An upload converts row by row into a reused strip, hands each strip to the driver, and gathers
 * on the way whether all alphas were full. The free functions at the end work on straight-alpha
 * pictures in memory alone and touch no device state.
 */
#include "engine/render/gl/pixel_transfer.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace Quorbel::Drawing {
namespace {

/// Large pictures go up in strips, so that no second copy of them is ever in memory.
constexpr int STRIP_PIXELS = 64 * 1024;

/// channel × alpha / 255, rounded; the same channel where alpha is 255.
uint32_t Scaled(uint32_t channel, uint32_t alpha) {
    // Exact rounding without a division: 200 at alpha 255 gives 51000 + 128 = 51128, plus its own
    // high part 199 is 51327, which shifts down to 200. Shifting 51000 alone would give 199, and
    // opaque pictures would darken.
    const uint32_t product = channel * alpha + 128;
    return (product + (product >> 8)) >> 8;
}

/// Multiplies `count` pixels by their alpha, and turns them blue-first if asked. Gives the bits set in every alpha.
/// Each pixel is read as one word, so that the compiler can convert several at once.
template <bool BLUE_FIRST>
uint32_t Convert(const Pixel* in, Pixel* out, int count) {
    // The shifts below take red from the lowest byte and alpha from the highest, which holds only
    // for this byte order and a pixel of four bytes.
    static_assert(std::endian::native == std::endian::little && sizeof(Pixel) == 4);
    uint32_t common = 0xFF;
    for (int index = 0; index < count; ++index) {
        const auto word = std::bit_cast<uint32_t>(in[index]);
        const uint32_t alpha = word >> 24;
        // The AND stays 0xFF only while each alpha is 255; a single 254 clears a bit for good. No
        // pixels at all leave it at 0xFF.
        common &= alpha;
        const uint32_t red = Scaled(word & 0xFF, alpha), green = Scaled((word >> 8) & 0xFF, alpha),
                       blue = Scaled((word >> 16) & 0xFF, alpha);
        out[index] = std::bit_cast<Pixel>(alpha << 24 |
                                          (BLUE_FIRST ? blue | green << 8 | red << 16 : red | green << 8 | blue << 16));
    }
    return common;
}

/// One row of `area`, whose columns outside the source repeat its edge pixels.
template <bool BLUE_FIRST>
uint32_t ConvertRow(const Pixel* in, int width, PixelRect area, Pixel* out) {
    // The row falls into three runs: repeats of the first pixel, source pixels, repeats of the
    // last. With area.x = -2, a width of 5 and a source 2 wide they are 2, 2 and 1. An area wholly
    // to one side has no middle run.
    const int left = std::clamp(-area.x, 0, area.width);
    const int inside = std::max(0, std::min(area.Right(), width) - std::max(area.x, 0));
    uint32_t common = 0xFF;
    for (int column = 0; column < left; ++column)
        common &= Convert<BLUE_FIRST>(in, out++, 1);
    common &= Convert<BLUE_FIRST>(in + std::max(area.x, 0), out, inside);
    out += inside;
    for (int column = left + inside; column < area.width; ++column)
        common &= Convert<BLUE_FIRST>(in + width - 1, out++, 1);
    return common;
}

/// One row of `area` as alpha alone, whose columns outside the source repeat its edge pixels.
uint32_t CoverageRow(const Pixel* in, int width, PixelRect area, uint8_t* out) {
    uint32_t common = 0xFF;
    for (int column = 0; column < area.width; ++column) {
        out[column] = in[std::clamp(area.x + column, 0, width - 1)].a;
        common &= out[column];
    }
    return common;
}

// Compares the colours as they will be stored, so faint pixels may differ widely: at alpha 2,
// channels 255 and 130 become 2 and 1 and still match.
bool Near(uint32_t channel, uint32_t alpha, uint32_t other) {
    return std::abs(int(Scaled(channel, alpha)) - int(Scaled(other, alpha))) <= 1;
}

// The texture needs its storage already. Deleting the bound framebuffer puts the binding back to
// the default one, not to what was bound before.
bool CanDrawInto(GLuint texture) {
    GLuint framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

}

// Software drivers fill upright rectangles twice as fast when texture and surface are both blue-first.
PixelTransfer::PixelTransfer() : m_format(GL_BGRA_EXT) {
    const GLuint probe = CreateTexture(1, 1);
    // A driver may refuse the blue-first format outright, which raises an error, or accept it but
    // not render into it, which the framebuffer shows. Either one settles on RGBA.
    if (glGetError() != GL_NO_ERROR || !CanDrawInto(probe))
        m_format = GL_RGBA;
    glDeleteTextures(1, &probe);
    // Rows of coverage are as long as they are wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

unsigned PixelTransfer::CreateTexture(int width, int height, bool coverage) const {
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Reading red into all four channels yields (a, a, a, a), which is white already
        // multiplied by its alpha, so shaders treat it like any other picture.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(m_format), width, height, 0, m_format, GL_UNSIGNED_BYTE, nullptr);
    }
    // There is only level 0, and the default filter expects mipmaps: without this the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool PixelTransfer::Upload(unsigned texture, int x, int y, const PixelView& source, PixelRect area, bool coverage) {
    if (area.Empty())
        return true;
    const bool blueFirst = m_format != GL_RGBA;
    // A width of 1000 gives strips of 65 rows; one beyond 65536 gives 0, raised to a single row.
    // The early return for an empty area comes before this division.
    const int stripRows = std::clamp(STRIP_PIXELS / area.width, 1, area.height);
    std::vector<Pixel> strip(size_t(stripRows) * size_t(area.width));
    uint32_t commonAlpha = 0xFF;

    // Runs once per upload, before the first strip, and ahead of the bind so that a texture bound
    // by the call cannot receive the writes.
    if (m_beforeWriting)
        m_beforeWriting();
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int first = area.y; first < area.Top(); first += stripRows) {
        const int rows = std::min(stripRows, area.Top() - first);
        for (int row = first; row < first + rows; ++row) {
            const Pixel* in = source.Row(std::clamp(row, 0, source.height - 1));
            if (coverage) {
                auto* alphas = reinterpret_cast<uint8_t*>(strip.data()) + size_t(row - first) * size_t(area.width);
                commonAlpha &= CoverageRow(in, source.width, area, alphas);
                continue;
            }
            Pixel* out = strip.data() + size_t(row - first) * size_t(area.width);
            commonAlpha &= blueFirst ? ConvertRow<true>(in, source.width, area, out)
                                     : ConvertRow<false>(in, source.width, area, out);
        }
        // `area` is in the source's coordinates: with x = 10 and area.x = -1, the repeated edge
        // lands in column 9. Rows are packed tightly, which relies on the unpack alignment of 1
        // set in the constructor; at the default 4, coverage rows of 5 bytes would be read as 8.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x + area.x, y + first, area.width, rows, coverage ? GL_RED : m_format,
                        GL_UNSIGNED_BYTE, strip.data());
    }
    m_uploaded += area.Area();
    return commonAlpha == 0xFF;
}

Bitmap PixelTransfer::Download(int width, int height) {
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Row(0));
    for (Pixel *pixel = picture.Row(0), *end = pixel + width * height; pixel != end; ++pixel) {
        const unsigned alpha = pixel->a;
        // Clear pixels have no colour to recover and would divide by zero; opaque ones are already
        // straight.
        if (alpha == 0 || alpha == 255)
            continue;
        // Rounding on the way up is not undone: 200 at alpha 128 was stored as 100 and comes back
        // as 199. The cap covers a channel greater than its alpha, which would overflow the byte.
        for (uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b})
            *channel = uint8_t(std::min(255u, (*channel * 255u + alpha / 2) / alpha));
    }
    return picture;
}

int PixelTransfer::TakeUploadCount() {
    return std::exchange(m_uploaded, 0);
}

std::optional<Pixel> OneColour(const PixelView& pixels) {
    // The most opaque pixel tells the colour best.
    Pixel colour;
    for (int y = 0; y < pixels.height && colour.a < 255; ++y)
        for (const Pixel *pixel = pixels.Row(y), *end = pixel + pixels.width; pixel != end && colour.a < 255; ++pixel)
            colour = pixel->a > colour.a ? *pixel : colour;
    const auto near = [&](const Pixel& pixel) {
        // Clear pixels match whatever the colour, so a wholly clear picture also counts as having
        // one.
        return pixel.a == 0 || (Near(pixel.r, pixel.a, colour.r) && Near(pixel.g, pixel.a, colour.g) &&
                                Near(pixel.b, pixel.a, colour.b));
    };
    for (int y = 0; y < pixels.height; ++y)
        if (!std::all_of(pixels.Row(y), pixels.Row(y) + pixels.width, near))
            return std::nullopt;
    colour.a = 255;
    return colour;
}

PixelRect SeenPart(const PixelView& pixels) {
    const auto clear = [&](int y) {
        return std::all_of(pixels.Row(y), pixels.Row(y) + pixels.width,
                           [](const Pixel& pixel) { return pixel.a == 0; });
    };
    // `top` and `right` are exclusive. In a wholly clear picture `bottom` meets `top`, the column
    // scan never runs, and `left` stays at or above `right`, which gives the empty rectangle.
    int bottom = 0, top = pixels.height;
    while (bottom < top && clear(bottom))
        ++bottom;
    while (top > bottom && clear(top - 1))
        --top;
    // Each row is read from its ends inward, only as far as the widest so far.
    int left = pixels.width, right = 0;
    for (int y = bottom; y < top; ++y) {
        const Pixel* row = pixels.Row(y);
        for (int x = 0; x < left; ++x)
            if (row[x].a) {
                left = x;
                break;
            }
        for (int x = pixels.width; x > right; --x)
            if (row[x - 1].a) {
                right = x;
                break;
            }
    }
    return left < right ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
}

Bitmap Halved(const PixelView& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // An odd last row or column is paired with itself: a width of 5 gives 3, and the last
        // output column reads source column 4 twice.
        const Pixel *lower = source.Row(2 * y), *upper = source.Row(std::min(2 * y + 1, source.height - 1));
        Pixel* out = half.Row(y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, source.width - 1);
            unsigned red = 0, green = 0, blue = 0, alpha = 0;
            // Colours are weighted by alpha: one red pixel of 255 beside three clear ones stays
            // 255 red, at alpha (255 + 2) / 4 = 64, instead of darkening towards the clear pixels'
            // colour.
            for (const Pixel& pixel : {lower[left], lower[right], upper[left], upper[right]}) {
                red += pixel.r * pixel.a;
                green += pixel.g * pixel.a;
                blue += pixel.b * pixel.a;
                alpha += pixel.a;
            }
            if (alpha > 0)
                out[x] = {uint8_t(red / alpha), uint8_t(green / alpha), uint8_t(blue / alpha),
                          uint8_t((alpha + 2) / 4)};
        }
    }
    return half;
}

}
