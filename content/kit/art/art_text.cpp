/*
 * Turns a string into vector art. Trace has cairo lay out the glyphs and rewrites their outlines
 * as SVG path data in em units with y up. Painted draws that path as a stroke with a fill over it,
 * centred in its frame. Text returns this as it is, while Letter sets it in a frame one unit high
 * with a fixed baseline, so that letters drawn separately line up.
 */
#include "content/kit/art/markup.h"

#include <algorithm>
#include <cairo.h>
#include <fmt/format.h>

namespace Quorbel::Kit {
namespace {

// The font size for tracing. Trace divides its coordinates by it again, so it cancels out of the
// result.
constexpr double EM = 1000;
constexpr float EDGE = 0.06f;

/// Letters as outlines, one unit to the em, with the baseline at y = 0.
struct Outline {
    std::string path;
    float left = 0, right = 0, bottom = 0, top = 0;
};

Outline Trace(const std::string& text) {
    // UTF-8 lead bytes from 0xe3 begin the East Asian scripts, which Andika lacks.
    bool eastAsian = std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe3; });
    // Nothing is painted on this surface; it only carries a context that can build paths, so one
    // pixel is enough.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, eastAsian ? "WenQuanYi Micro Hei" : "Andika", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, EM);
    cairo_text_path(context, text.c_str());

    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    // Cairo's y grows downwards, hence the minus signs: a letter 700 tall has its top at -700,
    // which becomes 0.7.
    Outline outline{"", float(left / EM), float(right / EM), float(-bottom / EM), float(-top / EM)};
    cairo_path_t* path = cairo_copy_path(context);
    // An element is a header followed by its points, and header.length counts both, so a curve
    // moves on by 4.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        outline.path += "MLCz"[path->data[i].header.type];
        for (int k = 1; k < path->data[i].header.length; ++k)
            outline.path +=
                fmt::format("{:.4f} {:.4f} ", path->data[i + k].point.x / EM, -path->data[i + k].point.y / EM);
    }
    cairo_path_destroy(path);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return outline;
}

/// The letters, framed tightly.
Art Painted(const Outline& outline, Ink ink, Ink edge) {
    // Half of the stroke lies outside the letters, so a visible edge needs EDGE more room on each
    // side.
    float margin = 2 * (edge.alpha > 0 ? EDGE : 0.005f);
    std::string svg = fmt::format("<g transform='translate({0} {1})'><path d='{2}' fill='none' stroke='{3}' "
                                  "stroke-width='{4}' stroke-linejoin='round'/><path d='{2}' fill='{5}'/></g>",
                                  -(outline.left + outline.right) / 2, -(outline.bottom + outline.top) / 2,
                                  outline.path, edge.Text(), 2 * EDGE, ink.Text());
    return Art(Art::Markup::InFrame(svg, outline.right - outline.left + margin, outline.top - outline.bottom + margin));
}

}

Art Art::Text(const std::string& text, Ink ink, Ink edge) {
    return Painted(Trace(text), ink, edge);
}

Art Art::Letter(const std::string& text, Ink ink, Ink edge) {
    constexpr float BASELINE = -0.32f;
    Outline outline = Trace(text);
    Art letters = Painted(outline, ink, edge);
    // Painted centred the letters, so their own middle is added back. With bottom -0.2 and top 0.7
    // they move to -0.07, which puts their baseline at -0.32.
    return Blank(std::max(1.0f, letters.Size().x), 1).With(letters, {0, BASELINE + (outline.bottom + outline.top) / 2});
}

}
