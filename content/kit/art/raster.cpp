/*
 * Renders an Art to straight RGBA bytes with librsvg and cairo. Rasterize wraps the art's elements
 * in an SVG document that maps its painted extent to the pixel size, parses it and draws it into
 * the result's own buffer. Straighten then converts that buffer in place. A failure in parsing or
 * drawing leaves through Fail as an Error.
 */
#include "content/kit/art/raster.h"

#include "content/kit/art/markup.h"
#include "engine/core/log.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace Quorbel::Kit {
namespace {

[[noreturn]] void Fail(GError* error) {
    // The message is copied before the GError that owns it is freed.
    std::string message = std::string("A picture's SVG cannot be drawn: ") + (error ? error->message : "too large");
    g_clear_error(&error);
    throw Error(message);
}

/// Turns cairo's premultiplied words into straight bytes.
void Straighten(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        // Cairo stores a pixel as one word in the machine's byte order, alpha highest. The word is
        // read whole first because the bytes written below replace it.
        std::uint32_t word = *reinterpret_cast<const std::uint32_t*>(pixel);
        std::uint32_t alpha = word >> 24, red = (word >> 16) & 255, green = (word >> 8) & 255, blue = word & 255;
        // Zero alpha would divide by zero, and full alpha needs no change. Adding half the alpha
        // rounds to nearest: red 64 at alpha 128 becomes 128.
        if (alpha != 0 && alpha != 255) {
            red = (red * 255 + alpha / 2) / alpha;
            green = (green * 255 + alpha / 2) / alpha;
            blue = (blue * 255 + alpha / 2) / alpha;
        }
        pixel[0] = std::uint8_t(red);
        pixel[1] = std::uint8_t(green);
        pixel[2] = std::uint8_t(blue);
        pixel[3] = std::uint8_t(alpha);
    }
}

}

Pixels Rasterize(const Art& art, int width, int height) {
    const Art::Markup& source = art.Source();
    // The axes scale separately, so a size of another shape stretches the picture.
    float scaleX = float(width) / source.Extent().x, scaleY = float(height) / source.Extent().y;
    // The matrix sends low.x to column 0 and high.y to row 0, turning y over: for an extent of -1
    // to 1 at 100 pixels, x = 0 lands at 50.
    std::string document =
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                    "width='{}' height='{}'><g transform='matrix({} 0 0 {} {} {})'>{}</g></svg>",
                    width, height, scaleX, -scaleY, -source.low.x * scaleX, source.high.y * scaleY, source.svg);
    GError* error = nullptr;
    // The handle is released on every way out, also when Fail throws.
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle)
        Fail(error);

    // The vector starts as zeros, so whatever is not painted stays clear.
    Pixels pixels{width, height, std::vector<std::uint8_t>(size_t(width) * height * 4)};
    // Cairo draws straight into the vector, which must therefore keep its storage until the
    // surface is destroyed.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels.rgba.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before `drawn` is checked, so a failure does not leak them.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn)
        Fail(error);
    Straighten(pixels.rgba);
    return pixels;
}

}
