/*
 * Makes the basic shapes, the lights and the speech bubble. Most outlines end in Path, which fills
 * SVG path data and adds the bands of the chosen finish; corner lists first become a path, and
 * UnitPolygon also fits them to a 1 by 1 frame. Outlines are drawn around (0, 0) with y up. Glow
 * and Gradient are written in ordinary SVG space instead and go through Svg, which converts them.
 */
#include "content/kit/art/markup.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace Quorbel::Kit {
namespace {

/// Corners around (0, 0) from the top, at the two radii in turn.
std::vector<Vec2> Spokes(int count, float even, float odd) {
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) {
        // Sine for x and cosine for y start at the top and go clockwise. Different radii need an
        // even count, or the last corner and the first would both use `even`.
        float angle = 2 * std::numbers::pi_v<float> * float(i) / float(count), radius = i % 2 ? odd : even;
        corners.push_back({radius * std::sin(angle), radius * std::cos(angle)});
    }
    return corners;
}

/// The polygon, centred and as large as a frame of 1 by 1 allows.
Art UnitPolygon(std::vector<Vec2> corners, Ink ink, Finish finish) {
    // Needs at least one corner. The results are copies, so the loop below can overwrite the
    // corners.
    auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    // One divisor for both axes keeps the proportions. A triangle from Spokes(3, 1, 1) is 1.73
    // wide and 1.5 high, and becomes 1 by 0.87, centred on its box rather than on its circle.
    float longer = std::max(right.x - left.x, top.y - bottom.y);
    for (Vec2& corner : corners)
        corner = {(corner.x - (left.x + right.x) / 2) / longer, (corner.y - (bottom.y + top.y) / 2) / longer};
    return Art::Path(1, 1, PolygonPath(corners, 0.08f), ink, finish);
}

Art WithGlint(const Art& shape, Finish finish, Vec2 at) {
    if (finish != Finish::Glossy)
        return shape;
    float size = std::min(shape.Size().x, shape.Size().y);
    // The glint must be Flat: Oval calls back here, and a glossy glint would add glints without
    // end.
    return shape.With(Art::Oval(2, 1, {0xffffff, 0.6f}, Finish::Flat), at, size * 0.17f, 42);
}

std::string FlowerPath() {
    // Neighbouring dips are 0.32 apart, as in any regular hexagon of that radius, so arcs of
    // radius 0.17 just span them. The large-arc flag makes each petal a little more than a half
    // circle, reaching about 0.5 from the centre.
    std::vector<Vec2> dips = Spokes(6, 0.32f, 0.32f);
    // Starts at the last dip, so the six arcs to the dips in order close the ring. The sweep flag
    // 0 suits their clockwise order; the other would turn the petals inwards.
    std::string path = fmt::format("M{} {}", dips.back().x, dips.back().y);
    for (Vec2 dip : dips)
        path += fmt::format("A.17 .17 0 1 0 {} {}", dip.x, dip.y);
    return path + "z";
}

}

Art Art::Path(float width, float height, const std::string& path, Ink ink, Finish finish) {
    std::string fill = fmt::format("<path d='{}' fill='{}'/>", path, ink.Text());
    if (finish == Finish::Flat)
        return Art(Markup::InFrame(fill, width, height));

    // Strokes are clipped to the shape, so that it keeps its size; a shifted one shows on one side only.
    float rim = 0.032f * std::min(width, height);
    auto band = [&](Ink color, float shift) {
        return fmt::format("<path d='{}' fill='none' stroke='{}' stroke-width='{}' stroke-linejoin='round' "
                           "transform='translate(0 {})'/>",
                           path, color.Text(), 2 * rim, shift);
    };
    if (finish == Finish::Glossy)
        fill += band(ink.Darker(0.1f), 1.3f * rim) + band(ink.Lighter(0.4f), -rim);
    return Art(Markup::InFrame(ClipTo(path, fill + band(ink.Darker(0.27f), 0)), width, height));
}

Art Art::Circle(Ink ink, Finish finish) {
    return Oval(1, 1, ink, finish);
}

Art Art::Oval(float width, float height, Ink ink, Finish finish) {
    return WithGlint(Path(width, height, OvalPath({}, width, height), ink, finish), finish,
                     {-0.23f * width, 0.25f * height});
}

Art Art::Box(float width, float height, Ink ink, float corner, Finish finish) {
    return Path(width, height, BoxPath({}, width, height, corner < 0 ? std::min(width, height) / 6 : corner), ink,
                finish);
}

Art Art::Star(Ink ink, Finish finish, int points) {
    // Tips and notches take turns, so five points need ten spokes.
    return UnitPolygon(Spokes(2 * points, 1, 0.52f), ink, finish);
}

Art Art::Heart(Ink ink, Finish finish) {
    const char* path =
        "M0 .27C.1 .53 .5 .52 .5 .16C.5-.1 .22-.3 .04-.44Q0-.47-.04-.44C-.22-.3-.5-.1-.5 .16C-.5 .52-.1 .53 0 .27z";
    return WithGlint(Path(1, 1, path, ink, finish), finish, {-0.31f, 0.26f});
}

Art Art::Triangle(Ink ink, Finish finish) {
    return Polygon(3, ink, finish);
}

Art Art::Polygon(int sides, Ink ink, Finish finish) {
    return UnitPolygon(Spokes(sides, 1, 1), ink, finish);
}

Art Art::Polygon(const std::vector<Vec2>& corners, Ink ink, Finish finish) {
    // Unlike UnitPolygon, this keeps the corners where they are and in their own units. Corners
    // reaching to 2 on the right and 1 upwards need a 4 by 2 frame, even if nothing lies on the
    // other side.
    float width = 0, height = 0;
    for (Vec2 corner : corners) {
        width = std::max(width, 2 * std::abs(corner.x));
        height = std::max(height, 2 * std::abs(corner.y));
    }
    return Path(width, height, PolygonPath(corners, 0.06f * std::min(width, height)), ink, finish);
}

Art Art::Shape(const std::string& name, Ink ink, Finish finish) {
    // Built once, on the first call. These corners can use any convenient units, since UnitPolygon
    // rescales them: the octagon is 10 across, so its 2 becomes 0.2.
    static const std::pair<const char*, std::vector<Vec2>> POLYGONS[] = {
        {"triangle", Spokes(3, 1, 1)},
        {"pentagon", Spokes(5, 1, 1)},
        {"hexagon", Spokes(6, 1, 1)},
        {"octagon", {{-2, 5}, {2, 5}, {5, 2}, {5, -2}, {2, -5}, {-2, -5}, {-5, -2}, {-5, 2}}},
        {"diamond", Spokes(4, 1, 0.76f)},
        {"rhombus", Spokes(4, 1, 0.76f)},
        {"star", Spokes(10, 1, 0.52f)},
        {"trapezoid", {{-3, 3}, {3, 3}, {5, -3}, {-5, -3}}},
        {"arrow", {{-5, 2}, {0, 2}, {0, 5}, {5.5f, 0}, {0, -5}, {0, -2}, {-5, -2}}},
        {"cross",
         {{-1, 3}, {1, 3}, {1, 1}, {3, 1}, {3, -1}, {1, -1}, {1, -3}, {-1, -3}, {-1, -1}, {-3, -1}, {-3, 1}, {-1, 1}}}};
    // Unlike the corners above, these paths are used as they stand, so they must already fit a 1
    // by 1 frame around (0, 0) with y up.
    static const std::pair<const char*, std::string> PATHS[] = {
        {"circle", OvalPath({}, 1, 1)},
        {"oval", OvalPath({}, 1, 0.68f)},
        {"square", BoxPath({}, 0.9f, 0.9f, 0.07f)},
        {"rectangle", BoxPath({}, 1, 0.62f, 0.06f)},
        {"semicircle", "M-.45-.25Q-.5-.25-.5-.2C-.44 .42 .44 .42 .5-.2Q.5-.25 .45-.25z"},
        {"crescent", "M.1 .48A.48 .48 0 1 1 .45-.19A.39 .39 0 0 0 .1 .48z"},
        {"drop", "M0 .5C.12 .3 .34 .08 .34-.16A.34 .34 0 0 0-.34-.16C-.34 .08-.12 .3 0 .5z"},
        {"cloud", "M-.31-.28A.18 .18 0 0 0-.32 .08A.23 .23 0 0 0 .12 .16A.14 .14 0 0 0 .33 .04A.16 .16 0 0 0 .33-.28z"},
        {"sparkle", "M0 .5Q.07 .07 .5 0Q.07-.07 0-.5Q-.07-.07-.5 0Q-.07 .07 0 .5z"},
        {"flower", FlowerPath()}};
    // Goes through Heart rather than a table to get its glint.
    if (name == "heart")
        return Heart(ink, finish);
    for (const auto& [known, corners] : POLYGONS)
        if (name == known)
            return UnitPolygon(corners, ink, finish);
    for (const auto& [known, path] : PATHS)
        if (name == known)
            return Path(1, 1, path, ink, finish);
    throw Error("No shape is called \"" + name + "\"");
}

Art Art::Ring(Ink ink, float thickness) {
    // The stroke reaches half its width to either side of the radius: a thickness of 0.1 gives the
    // radius 0.45 and a ring from 0.4 to 0.5, exactly up to the frame.
    return Art(Markup::InFrame(fmt::format("<circle r='{}' fill='none' stroke='{}' stroke-width='{}'/>",
                                           (1 - thickness) / 2, ink.Text(), thickness),
                               1, 1));
}

Art Art::Glow(Ink ink) {
    // The fixed id 'g' works because Svg renews ids; otherwise several glows or gradients in one
    // picture would share a name.
    return Svg(1, 1,
               fmt::format("<radialGradient id='g'><stop stop-color='{0}'/><stop offset='.5' stop-color='{0}' "
                           "stop-opacity='.45'/><stop offset='1' stop-color='{0}' stop-opacity='0'/></radialGradient>"
                           "<circle cx='.5' cy='.5' r='.5' fill='url(#g)'/>",
                           ink.Text()));
}

Art Art::Gradient(float width, float height, Ink top, Ink bottom) {
    // The gradient runs along y in SVG space, which points down, so its first stop is the top
    // colour.
    return Svg(width, height,
               fmt::format("<linearGradient id='g' x2='0' y2='1'><stop stop-color='{}'/><stop offset='1' "
                           "stop-color='{}'/></linearGradient><rect width='{}' height='{}' fill='url(#g)'/>",
                           top.Text(), bottom.Text(), width, height));
}

Art Art::Bubble(float width, float height, float tailX, Ink ink) {
    float tail = 0.22f * std::min(width, height);
    // The tip reaches from 0.6 above its centre to 1 below it, leaning left. Its frame of 2 is
    // scaled to 2 * tail, so 0.6 * tail overlaps the box and one tail hangs out.
    Art tip = Path(2, 2, "M-.7 .6Q-.3-.3-.5-1Q.4-.6 .7 .6z", ink, Finish::Flat);
    // The outline comes after the joining, so it runs around box and tail as one with no line
    // between them. The tail is mirrored on the right half so that it leans away from the middle.
    return Box(width, height, ink, 1.5f * tail, Finish::Flat)
        .With(tailX > 0 ? tip.FlippedX() : tip, {tailX, -height / 2}, 2 * tail)
        .Outlined(ink.Mixed(Inks::BLUE, 0.35f), 0.012f);
}

}
