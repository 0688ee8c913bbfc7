/*
 * Draws shared strokes by formatting path strings and placing shapes, with x from -12 to 12, y
 * from -5 to 5 and y growing upward. Calls add to the sketch in order, so a later shape covers an
 * earlier one, and a band or floor has to go down before what stands on it. Shapes run a little
 * past the frame, to 13 sideways and -5.1 below, so that no edge shows. Positions come from
 * indices and seeds, not from a random generator.
 */
#include "content/kit/backdrops/painter.h"

#include "content/kit/backdrops/scenery.h"

#include <cmath>
#include <fmt/format.h>

namespace Quorbel::Kit {

void Painter::Band(float top, float bottom, Ink upper, Ink lower) {
    Path(fmt::format("M-13 {}H13V{}H-13z", top, bottom), upper, lower);
}

void Painter::Hills(float y, float height, int crests, float shift, Ink upper, Ink lower) {
    float half = WIDTH / float(crests) / 2;
    // A quadratic curve rises to half its control point, hence 2 * height. Each "t" then mirrors
    // the arc before it, so troughs follow crests. With 3 crests, half is 4 and 12 arcs reach from
    // shift - 24 to shift + 24, which covers the frame for shifts from -12 to 12.
    std::string path = fmt::format("M{} -5.1V{}q{} {} {} 0", shift - WIDTH, y, half / 2, 2 * height, half);
    for (int i = 1; i < 4 * crests; ++i)
        path += fmt::format("t{} 0", half);
    Path(path + "V-5.1z", upper, lower);
}

void Painter::Humps(float y, int count, Ink ink) {
    float step = WIDTH / float(count);
    Band(y, -5.1f, ink);
    // One hump more than `count`: the last sits at x = 12, and i % count gives it the size of the
    // first, so both edges match.
    for (int i = 0; i <= count; ++i)
        Dot(-12 + step * float(i), y - step * 0.2f, step * (1.25f + 0.22f * float(i % count * 7 % 3)), ink);
}

void Painter::Plant(const Art& art, float x, float y, float size) {
    Art sized = art.Sized(size);
    // The height is read after resizing, so the lift is half of what is really drawn.
    Put(sized, x, y + sized.Size().y / 2);
}

void Painter::Scatter(const Art& art, int count, float top, float bottom, float size, int seed) {
    // Steps of irrational length never line up, and never clump.
    for (int i = 0; i < count; ++i) {
        auto spread = [&](float step) { return std::fmod(float(i + 1 + 17 * seed) * step, 1.0f); };
        // Copy i stays in its own column, 1/count wide. The largest copy is 1.2 * size, so a
        // margin of 0.65 * size at each side keeps it inside the frame.
        float x = (float(i) + spread(0.755f)) / float(count) - 0.5f;
        Put(art, x * (WIDTH - 1.3f * size), std::lerp(bottom, top, spread(0.618f)),
            size * (0.65f + 0.55f * spread(0.414f)));
    }
}

void Painter::Clouds(float opacity) {
    Art cloud = Scenery::Cloud().Faded(opacity);
    Put(cloud, -9.8f, 2.9f, 2.6f)
        .Put(cloud.FlippedX(), -4.8f, 3.8f, 2.9f)
        .Put(cloud, 1.2f, 4.1f, 1.7f)
        .Put(cloud, 9.6f, 3.6f, 3);
}

void Painter::Stars(float bottom) {
    Scatter(Art::Circle({0xffffff, 0.6f}, Finish::Flat), 70, 4.9f, bottom, 0.07f, 1);
    Scatter(Art::Shape("sparkle", 0xfff0a8, Finish::Flat), 19, 4.7f, bottom + 0.8f, 0.3f, 2);
}

void Painter::Fence(float left, float right, float y, Ink ink) {
    for (float rail : {0.3f, 0.7f})
        Box((left + right) / 2, y + rail, right - left, 0.13f, ink.Darker(0.08f));
    for (float x = left + 0.3f; x < right; x += 0.6f)
        Polygon({{x - 0.14f, y}, {x + 0.14f, y}, {x + 0.14f, y + 0.9f}, {x, y + 1.1f}, {x - 0.14f, y + 0.9f}}, ink,
                0.05f);
}

void Painter::Bunting(float left, float right, float y) {
    float width = right - left, sag = width * 0.09f;
    Line(fmt::format("M{} {}q{} {} {} 0", left, y, width / 2, -2 * sag, width), Inks::WHITE, 0.05f);
    int count = int(width / 0.72f);
    for (int i = 0; i < count; ++i) {
        float t = (float(i) + 0.5f) / float(count);
        Art flag = Sketch(1, 1).Polygon({{-0.27f, 0}, {0.27f, 0}, {0, -0.66f}}, Inks::Rainbow(i).Lighter(0.25f), 0.06f);
        // The same curve as the string, so flags hang on it. For a width of 8 the sag is 0.72 and
        // 11 flags fit. The string's slope at its ends is 4 * 0.09 = 0.36, about 20 degrees, which
        // the tilt of 40 * (t - 0.5) follows.
        Put(flag, left + width * t, y - 4 * sag * t * (1 - t), 0, 40 * (t - 0.5f));
    }
}

void Painter::Stripes(float top, float bottom, float width, Ink ink) {
    // The step is twice the width, so gaps are as wide as stripes. The width must be above zero or
    // x never advances.
    for (float x = -12; x <= 12; x += 2 * width)
        Box(x, (top + bottom) / 2, width, top - bottom, ink);
}

void Painter::Tiles(float top, float bottom, float size, Ink joint) {
    std::string path;
    for (float x = -12; x <= 12; x += size)
        path += fmt::format("M{} {}V{}", x, top, bottom);
    for (float y = top; y >= bottom; y -= size)
        path += fmt::format("M-12 {}H12", y);
    Line(path, joint, 0.05f);
}

void Painter::Floor(float y, Ink ink, bool tiled) {
    Band(y, -5.1f, ink.Darker(0.05f), ink.Lighter(0.15f));
    std::string joints;
    // Joints fan out from the middle: the one at x = 6 ends at 9.3, while x = 0 stays upright. The
    // cross joints of a tiled floor lie further apart towards the front, for the same depth.
    for (float x = -12; x <= 12; x += 1.5f)
        joints += fmt::format("M{} {}L{} -5", x, y, x * 1.55f);
    for (float share : {0.22f, 0.52f, 0.9f})
        joints += tiled ? fmt::format("M-12 {}H12", std::lerp(y, -5.0f, share)) : "";
    Line(joints, ink.Darker(0.2f).Faded(0.45f), 0.04f);
    Band(y, y - 0.25f, {0x5a3a5a, 0.14f}, {0x5a3a5a, 0});
    Band(y + 0.32f, y, 0xfffcf5);
}

// `y` is the upper face of the board, so a picture planted at `y` stands on it. The brackets come
// first and the board hides their tops.
void Painter::Shelf(float x, float y, float width, Ink ink) {
    for (float side : {-0.36f, 0.36f})
        Box(x + side * width, y - 0.28f, 0.16f, 0.4f, ink.Darker(0.15f), 0.07f);
    Box(x, y - 0.09f, width, 0.18f, ink, 0.08f);
}

}
