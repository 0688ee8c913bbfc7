#pragma once

#include "content/kit/art/ink.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorbel::Kit {

struct ArtPiece;

/// How a shape is painted.
enum class Finish {
    Glossy, ///< Rim, highlight and shade: a toy.
    Matte,  ///< Rim only: a panel or a card.
    Flat,   ///< The colour alone: a mask, a bar, something to tint.
};

/// A vector picture. It never changes and is cheap to copy: every verb returns a new one.
///
///     Art card = Art::Box(2, 2.6f, Inks::CREAM).With("red-apple", {0, 0.3f}, 1.4f).With(Art::Text("A"), {0, -0.8f},
///     0.6f);
///
/// It has a *frame*, centred on (0, 0) with y up, in units of its own; an emoji's is 1 by 1. Wherever a `size` is asked
/// for, it is the length that the frame's longer side gets, and 0 keeps the units. Outlines, shadows and things put on
/// top may reach past the frame: they are drawn, and change neither the size nor the centre.
class Art {
public:
    /// Nothing, in a frame of 1 by 1.
    Art();
    /// An emoji by name, such as "red-apple". Throws on an unknown one, naming near ones; `kit_sheet --find` searches.
    Art(const char* emoji) : Art(std::string(emoji)) {}
    Art(const std::string& emoji);

    /// An empty frame to put things on.
    static Art Blank(float width, float height);
    /// SVG elements (with no <svg> around them) in the usual SVG space: 0,0 at the top left, y down. See also Sketch.
    static Art Svg(float width, float height, const std::string& elements);

    // Shapes. Those without measures fit a frame of 1 by 1.
    static Art Circle(Ink ink, Finish finish = Finish::Glossy);
    static Art Oval(float width, float height, Ink ink, Finish finish = Finish::Glossy);
    /// A negative `corner` radius means a sixth of the shorter side.
    static Art Box(float width, float height, Ink ink, float corner = -1, Finish finish = Finish::Glossy);
    static Art Star(Ink ink, Finish finish = Finish::Glossy, int points = 5);
    static Art Heart(Ink ink, Finish finish = Finish::Glossy);
    static Art Triangle(Ink ink, Finish finish = Finish::Glossy);
    /// A regular polygon with a corner at the top.
    static Art Polygon(int sides, Ink ink, Finish finish = Finish::Glossy);
    /// The frame is the least one around (0, 0) that holds the corners.
    static Art Polygon(const std::vector<Vec2>& corners, Ink ink, Finish finish = Finish::Glossy);
    /// SVG path data around (0, 0) with y up.
    static Art Path(float width, float height, const std::string& path, Ink ink, Finish finish = Finish::Glossy);
    /// "circle", "oval", "square", "rectangle", "triangle", "diamond", "rhombus", "trapezoid", "pentagon", "hexagon",
    /// "octagon", "star", "heart", "semicircle", "crescent", "cross", "arrow" (to the right), "drop", "cloud", "flower"
    /// or "sparkle". Throws on another.
    static Art Shape(const std::string& name, Ink ink, Finish finish = Finish::Glossy);
    /// `thickness` is a share of the diameter.
    static Art Ring(Ink ink, float thickness = 0.1f);
    /// A soft round light that fades to nothing.
    static Art Glow(Ink ink);
    /// A rectangle shaded from top to bottom.
    static Art Gradient(float width, float height, Ink top, Ink bottom);
    /// A speech bubble whose tail hangs below the frame, `tailX` from the middle.
    static Art Bubble(float width, float height, float tailX = 0, Ink ink = Inks::WHITE);

    /// One line of bold Andika, framed tightly; a capital is about 0.7 high. `edge` draws a border around the letters.
    static Art Text(const std::string& text, Ink ink = Inks::BLACK, Ink edge = Inks::NONE);
    /// As Text, in a frame 1 high (and at least 1 wide) on a common baseline, so that "a", "b" and "g" keep their
    /// sizes.
    static Art Letter(const std::string& text, Ink ink = Inks::BLACK, Ink edge = Inks::NONE);

    // Putting together. `at` is in this picture's units; degrees turn anticlockwise.
    Art With(const Art& top, Vec2 at = {}, float size = 0, float degrees = 0) const;
    Art Over(const Art& below, Vec2 at = {}, float size = 0, float degrees = 0) const;

    Art Sized(float size) const;
    Art Scaled(float factor) const;
    Art Stretched(float width, float height) const;
    Art Rotated(float degrees) const;
    /// Most emoji animals and vehicles face left.
    Art FlippedX() const;
    Art FlippedY() const;
    /// Shifts the drawing against its centre, which is a sprite's pivot: Moved({0, 0.5f}) stands an emoji on its pivot.
    Art Moved(Vec2 offset) const;
    /// Another frame around the same drawing.
    Art Framed(float width, float height) const;
    /// Centred on what is visible and framed tightly around it.
    Art Trimmed() const;
    /// Without its empty margins, but with the same frame and centre: a smaller sprite that looks the same.
    Art Tight() const;

    /// All in shades of one colour, the commonest becoming exactly `ink`. Black and white details (eyes) stay.
    Art Recolored(Ink ink) const;
    /// As Recolored, for the commonest colour and its shades only: an apple keeps its leaf, a car its windows.
    Art Repainted(Ink ink) const;
    /// One exact colour for another; `kit_sheet --colors NAME` lists an emoji's.
    Art Swapped(Ink from, Ink to) const;
    Art Greyed() const;
    Art Faded(float opacity) const;
    Art Silhouette(Ink ink = {0x2c2a4a, 0.55f}) const;
    /// A border around the whole, like a sticker's. `width` is a share of the frame's longer side.
    Art Outlined(Ink ink = Inks::WHITE, float width = 0.04f) const;
    /// With a soft shadow, `drop` (a share of the longer side) below it.
    Art Shadowed(float drop = 0.035f, float opacity = 0.28f) const;
    /// A colouring page: white areas with dark lines between them. `width` is a share of the longer side.
    Art Lined(Ink line = Inks::BLACK, float width = 0.014f) const;

    /// What lies inside SVG path data (in this picture's units, y up).
    Art Clipped(const std::string& path) const;
    /// What `shape`, laid on this picture unit for unit, covers; and what it leaves.
    Art Inside(const Art& shape) const;
    Art Outside(const Art& shape) const;
    /// A rectangle of this picture as a picture of its own.
    Art Cropped(Vec2 center, float width, float height, float corner = 0) const;
    /// Rectangles, row by row from the top left.
    std::vector<ArtPiece> Cut(int columns, int rows) const;
    /// As Cut, with knobs (which reach past each piece's frame) and a drawn edge.
    std::vector<ArtPiece> Jigsaw(int columns, int rows) const;

    /// The frame.
    Vec2 Size() const;
    /// Equal for equal pictures, from run to run.
    std::uint64_t Hash() const;

    /// For the kit's own drawing code: see markup.h.
    struct Markup;
    explicit Art(Markup markup);
    const Markup& Source() const { return *m_markup; }

private:
    std::shared_ptr<const Markup> m_markup;
};

/// A piece of a cut picture, and where its centre lies in the whole, in the whole's units.
struct ArtPiece {
    Art art;
    Vec2 at;
};

}
