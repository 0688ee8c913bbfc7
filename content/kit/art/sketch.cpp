/*
 * Gathers SVG markup in m_svg, one element after another, so what is added later covers what came
 * before. Boxes, ovals and polygons become path data and end in Path, whose two forms add the edge
 * held in m_pen; Line brings its own stroke instead. Done frames the text as Art and leaves the
 * sketch unchanged, so drawing may go on.
 */
#include "content/kit/art/sketch.h"

#include "content/kit/art/markup.h"

#include <fmt/format.h>

namespace Quorbel::Kit {
namespace {

std::string Stroke(Ink ink, float width) {
    return fmt::format(" stroke='{}' stroke-width='{}' stroke-linecap='round' stroke-linejoin='round'", ink.Text(),
                       width);
}

}

Sketch& Sketch::Pen(Ink ink, float width) {
    m_pen = width > 0 ? Stroke(ink, width) : "";
    return *this;
}

Sketch& Sketch::Box(float x, float y, float width, float height, Ink ink, float corner) {
    return Path(BoxPath({x, y}, width, height, corner), ink);
}

Sketch& Sketch::Oval(float x, float y, float width, float height, Ink ink) {
    return Path(OvalPath({x, y}, width, height), ink);
}

Sketch& Sketch::Polygon(const std::vector<Vec2>& corners, Ink ink, float rounding) {
    return Path(PolygonPath(corners, rounding), ink);
}

Sketch& Sketch::Path(const std::string& path, Ink ink) {
    m_svg += fmt::format("<path d='{}' fill='{}'{}/>", path, ink.Text(), m_pen);
    return *this;
}

Sketch& Sketch::Path(const std::string& path, Ink top, Ink bottom) {
    // Offsets run from the smallest y of the shape's bounding box, which is its bottom as y points
    // up, so the bottom colour comes first.
    std::string stops =
        fmt::format("<stop stop-color='{}'/><stop offset='1' stop-color='{}'/>", bottom.Text(), top.Text());
    m_svg +=
        fmt::format("<linearGradient id='{0}' x2='0' y2='1'>{1}</linearGradient><path d='{2}' fill='url(#{0})'{3}/>",
                    IdFor(stops), stops, path, m_pen);
    return *this;
}

Sketch& Sketch::Line(const std::string& path, Ink ink, float width, float dash) {
    m_svg += fmt::format("<path d='{}' fill='none'{}{}/>", path, Stroke(ink, width),
                         dash > 0 ? fmt::format(" stroke-dasharray='{}'", dash) : "");
    return *this;
}

Sketch& Sketch::Line(const std::vector<Vec2>& points, Ink ink, float width, float dash) {
    std::string path;
    // The first point moves and the others draw: (0, 0) and (1, 2) give "M0 0L1 2".
    for (Vec2 point : points)
        path += fmt::format("{}{} {}", path.empty() ? 'M' : 'L', point.x, point.y);
    return Line(path, ink, width, dash);
}

Sketch& Sketch::Put(const Art& art, float x, float y, float size, float degrees) {
    m_svg += Art().With(art, {x, y}, size, degrees).Source().svg;
    return *this;
}

Sketch& Sketch::Stand(const Art& art, float x, float y, float height) {
    // Trimming comes first, so that an empty margin counts neither towards the height nor as the
    // foot. Put takes the middle, hence half the height added to y.
    Art trimmed = art.Trimmed();
    return Put(trimmed.Scaled(height / trimmed.Size().y), x, y + height / 2);
}

Art Sketch::Done() const {
    return Art(Art::Markup::InFrame(m_svg, m_width, m_height));
}

}
