#pragma once

#include "content/kit/kit.h"

namespace Quorbel::Kit::Boards {

/// The width of a drawn stroke, in world units.
constexpr float STROKE_WIDTH = 1;

/// One thing to trace.
struct Item {
    std::string name;
    /// The strokes in the order and direction in which they are taught, parted by '|'. The baseline is y = 0, small
    /// letters are 5 high and capitals 8. A stroke is points "x y" joined by straight lines, curves "C x y x y x y"
    /// and arcs "O centreX centreY radiusX radiusY fromDegrees toDegrees".
    std::string strokes;
    Ink ink = Inks::NONE; ///< None leaves it to the board.
    std::string emoji;    ///< What a number counts, or what a drawing turns into.
    Vec2 face;            ///< Where a finished drawing gets its face, in the table.
    float faceWidth = 2.4f;
};

/// By Board::Index.
const List<Item>& ItemsOf(int board);

/// A word that begins with a letter, and its picture.
struct Example {
    std::string word, emoji;
};
/// 0 is for a.
const Example& ExampleOf(int letter);

/// The middle line of a stroke, in world units.
struct Stroke {
    List<Vec2> points;

    float Length() const;
    /// The place that far along it.
    Vec2 At(float distance) const;
    Vec2 DirectionAt(float distance) const;
    List<Vec3> Between(float from, float to) const;
};

/// An item's strokes, centred on the board.
struct Glyph {
    explicit Glyph(const std::string& table);

    /// Where a point of the table lies on the board.
    Vec2 Place(Vec2 inTable) const;
    /// The strokes as one broad line with a rim.
    Art Drawn(Ink ink, Ink rim) const;

    List<Stroke> strokes;
    Vec2 size;   ///< With the strokes' width.
    Vec2 middle; ///< In the table.
};

}
