#pragma once

#include "content/kit/art/art.h"

namespace Quorbel::Kit {

/// Draws a picture of one's own, back to front, in flat colours. (0, 0) is the middle and y points up; boxes and ovals
/// are given by their centre. It converts to Art.
///
///     Art pot = Sketch(3, 2).Pen(Inks::NAVY, 0.06f).Box(0, -0.2f, 2.4f, 1.4f, Inks::SKY, 0.3f).Oval(0, 0.5f, 2.6f,
///     0.5f, Inks::BLUE);
class Sketch {
public:
    /// The picture's frame; keep within it.
    Sketch(float width, float height) : m_width(width), m_height(height) {}

    /// Later boxes, ovals, polygons and paths get this edge; a width of 0 ends that.
    Sketch& Pen(Ink ink, float width);

    Sketch& Box(float x, float y, float width, float height, Ink ink, float corner = 0);
    Sketch& Oval(float x, float y, float width, float height, Ink ink);
    Sketch& Dot(float x, float y, float diameter, Ink ink) { return Oval(x, y, diameter, diameter, ink); }
    Sketch& Polygon(const std::vector<Vec2>& corners, Ink ink, float rounding = 0);
    /// Fills SVG path data, plainly or shaded from top to bottom.
    Sketch& Path(const std::string& path, Ink ink);
    Sketch& Path(const std::string& path, Ink top, Ink bottom);
    /// Strokes with round ends; a `dash` above 0 is the length of dashes and gaps.
    Sketch& Line(const std::string& path, Ink ink, float width, float dash = 0);
    Sketch& Line(const std::vector<Vec2>& points, Ink ink, float width, float dash = 0);

    Sketch& Put(const Art& art, float x, float y, float size = 0, float degrees = 0);
    /// Puts what is visible of `art` with its foot at (x, y), `height` high.
    Sketch& Stand(const Art& art, float x, float y, float height);

    operator Art() const { return Done(); }
    Art Done() const;

private:
    float m_width, m_height;
    std::string m_svg, m_pen;
};

}
