#include "engine/render/gl/pixel_transfer.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include <cstring>
#include <utility>
#include <vector>

namespace Quorbel::Drawing {
namespace {

/// Large pictures go up in strips, so that no second copy of them is ever in memory.
constexpr int STRIP_PIXELS = 64 * 1024;

uint8_t Scaled(unsigned channel, unsigned alpha) {
    const unsigned product = channel * alpha + 128;
    return uint8_t((product + (product >> 8)) >> 8);
}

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
    if (glGetError() != GL_NO_ERROR || !CanDrawInto(probe))
        m_format = GL_RGBA;
    glDeleteTextures(1, &probe);
}

unsigned PixelTransfer::CreateTexture(int width, int height) const {
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(m_format), width, height, 0, m_format, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool PixelTransfer::Upload(unsigned texture, int x, int y, const PixelView& source, PixelRect area) {
    if (area.Empty())
        return true;
    const bool blueFirst = m_format != GL_RGBA;
    const int stripRows = std::clamp(STRIP_PIXELS / area.width, 1, area.height), lastColumn = source.width - 1;
    std::vector<Pixel> strip(size_t(stripRows) * size_t(area.width));
    unsigned commonAlpha = 255;

    glBindTexture(GL_TEXTURE_2D, texture);
    for (int first = area.y; first < area.Top(); first += stripRows) {
        const int rows = std::min(stripRows, area.Top() - first);
        Pixel* out = strip.data();
        for (int row = first; row < first + rows; ++row) {
            const Pixel* in = source.Row(std::clamp(row, 0, source.height - 1));
            for (int column = area.x; column < area.Right(); ++column) {
                Pixel pixel = in[std::clamp(column, 0, lastColumn)];
                commonAlpha &= pixel.a;
                if (pixel.a != 255)
                    pixel = {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
                *out++ = blueFirst ? Pixel{pixel.b, pixel.g, pixel.r, pixel.a} : pixel;
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x + area.x, y + first, area.width, rows, m_format, GL_UNSIGNED_BYTE,
                        strip.data());
    }
    m_uploaded += area.Area();
    return commonAlpha == 255;
}

Bitmap PixelTransfer::Download(int width, int height) {
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Row(0));
    for (Pixel *pixel = picture.Row(0), *end = pixel + width * height; pixel != end; ++pixel) {
        const unsigned alpha = pixel->a;
        if (alpha == 0 || alpha == 255)
            continue;
        for (uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b})
            *channel = uint8_t(std::min(255u, (*channel * 255u + alpha / 2) / alpha));
    }
    return picture;
}

int PixelTransfer::TakeUploadCount() {
    return std::exchange(m_uploaded, 0);
}

Bitmap Halved(const PixelView& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel *lower = source.Row(2 * y), *upper = source.Row(std::min(2 * y + 1, source.height - 1));
        Pixel* out = half.Row(y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, source.width - 1);
            unsigned red = 0, green = 0, blue = 0, alpha = 0;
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
