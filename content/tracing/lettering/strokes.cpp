/*
 * Reads glyphs from a text table and measures their strokes. The Glyph constructor splits the text
 * at each bar, ReadStroke makes a row of points of every part, and all points are then centred and
 * scaled. From there on the strokes' lengths and positions are in world units.
 */
#include "content/tracing/lettering/strokes.h"

#include <sstream>

namespace Quorbel::Kit::Boards {
namespace {

/// World units to one of the table.
constexpr float TABLE_UNIT = 0.75f;
constexpr int CURVE_PIECES = 16;
constexpr float ARC_PIECE_DEGREES = 7;

Vec2 ReadPoint(std::istream& in) {
    Vec2 point;
    if (!(in >> point.x >> point.y))
        throw Error("a stroke lacks a number");
    return point;
}

Stroke ReadStroke(const std::string& text) {
    Stroke stroke;
    // Drops a point that nearly repeats the last one, so that no piece has length zero, by which
    // At would divide.
    const auto add = [&](Vec2 point) {
        if (stroke.points.Empty() || Vec2::Distance(point, stroke.points.Last()) > 0.02f)
            stroke.points.Add(point);
    };
    std::istringstream in(text);
    // Skipping the blanks first lets text that ends in spaces finish here instead of failing in
    // ReadPoint.
    while (!in.eof() && !(in >> std::ws).eof()) {
        if (in.peek() == 'C') {
            // A cubic curve that starts from the stroke's last point, so a stroke cannot begin
            // with one.
            const Vec2 a = stroke.points.Last(), b = ReadPoint(in.ignore()), c = ReadPoint(in), d = ReadPoint(in);
            for (int i = 1; i <= CURVE_PIECES; ++i) {
                const float t = float(i) / CURVE_PIECES, u = 1 - t;
                add(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
            }
        } else if (in.peek() == 'O') {
            // Centre, radii, then first and last angle. From 0 to 360 degrees gives 51 + 1 = 52
            // pieces.
            const Vec2 center = ReadPoint(in.ignore()), radii = ReadPoint(in), degrees = ReadPoint(in);
            const int pieces = int(std::abs(degrees.y - degrees.x) / ARC_PIECE_DEGREES) + 1;
            for (int i = 0; i <= pieces; ++i)
                add(center + radii * Vec2::RIGHT.Rotated(Math::Lerp(degrees.x, degrees.y, float(i) / pieces)));
        } else {
            add(ReadPoint(in));
        }
    }
    return stroke;
}

}

float Stroke::Length() const {
    float length = 0;
    for (int i = 1; i < points.Count(); ++i)
        length += Vec2::Distance(points[i - 1], points[i]);
    return length;
}

// Beyond the end, the last point is returned.
Vec2 Stroke::At(float distance) const {
    for (int i = 1; i < points.Count(); ++i) {
        const float piece = Vec2::Distance(points[i - 1], points[i]);
        if (distance <= piece)
            return Vec2::Lerp(points[i - 1], points[i], distance / piece);
        distance -= piece;
    }
    return points.Last();
}

Vec2 Stroke::DirectionAt(float distance) const {
    // Looks 0.1 to either side, which evens out the direction at corners.
    return (At(distance + 0.1f) - At(distance - 0.1f)).Normalized();
}

List<Vec3> Stroke::Between(float from, float to) const {
    List<Vec3> part{At(from)};
    float distance = 0;
    for (int i = 1; i < points.Count(); ++i) {
        distance += Vec2::Distance(points[i - 1], points[i]);
        // Leaves out points that all but coincide with either end.
        if (distance > from + 0.02f && distance < to - 0.02f)
            part.Add(points[i]);
    }
    part.Add(At(to));
    return part;
}

Glyph::Glyph(const std::string& table) {
    std::istringstream in(table);
    for (std::string text; std::getline(in, text, '|');)
        strokes.Add(ReadStroke(text));

    // Needs at least one stroke with a point.
    Vec2 low = strokes[0].points[0], high = low;
    for (const Stroke& stroke : strokes) {
        for (const Vec2 point : stroke.points) {
            low = Vec2::Min(low, point);
            high = Vec2::Max(high, point);
        }
    }
    middle = (low + high) / 2;
    // Adds half a stroke's width on each side.
    size = (high - low) * TABLE_UNIT + Vec2::ONE * STROKE_WIDTH;
    // Place uses the middle, which must be set by now.
    for (Stroke& stroke : strokes) {
        for (Vec2& point : stroke.points)
            point = Place(point);
    }
}

Vec2 Glyph::Place(Vec2 inTable) const {
    return (inTable - middle) * TABLE_UNIT;
}

Art Glyph::Drawn(Ink ink, Ink rim) const {
    Sketch sketch(size.x, size.y);
    // All rims come before all ink, so strokes that cross run into one another. The rim shows 0.08
    // on each side.
    for (const auto& [color, width] : {std::pair{rim, STROKE_WIDTH}, {ink, STROKE_WIDTH - 0.16f}}) {
        for (const Stroke& stroke : strokes)
            sketch.Line(std::vector<Vec2>(stroke.points.begin(), stroke.points.end()), color, width);
    }
    return sketch;
}

}
