#include "content/tracing/coloring_book/pictures.h"

namespace Quorbel::Kit::ColoringPictures {
namespace {

constexpr float PEN = 0.075f;

/// A sketch whose areas are either in colour or left white.
struct Page {
    bool colored;
    Sketch sketch{16, 9};

    Ink operator()(Ink ink) const { return colored ? ink : Inks::WHITE; }
};

void Smile(Page& page, Vec2 at, float size) {
    page.sketch.Pen(LINE, 0);
    for (const float side : {-1.0f, 1.0f})
        page.sketch.Oval(at.x + side * 0.36f * size, at.y + 0.2f * size, 0.2f * size, 0.3f * size, LINE);
    const std::string mouth =
        Format("M{} {} q{} {} {} 0", at.x - 0.36f * size, at.y - 0.2f * size, 0.36f * size, -0.4f * size, 0.72f * size);
    page.sketch.Line(mouth, LINE, PEN).Pen(LINE, PEN);
}

void Flower(Page& page, Vec2 at, float size, Ink petals) {
    page.sketch.Box(at.x, at.y - 1.3f * size, 0.24f, 2.6f * size, page(0x3f9f45), 0.12f);
    for (const float side : {-1.0f, 1.0f})
        page.sketch.Path(Format("M{0} {1} q0 {2} {3} {2} q0 -{2} {4} -{2}Z", at.x + side * 0.12f, at.y - 2.25f * size,
                                0.85f * size, side * 1.1f * size, -side * 1.1f * size),
                         page(Inks::GREEN));
    for (const Vec2 petal : Around(5, at, Vec2::ONE * 0.72f * size))
        page.sketch.Dot(petal.x, petal.y, 0.95f * size, page(petals));
    page.sketch.Dot(at.x, at.y, 0.9f * size, page(Inks::YELLOW));
}

void Sun(Page& page, Vec2 at) {
    std::vector<Vec2> rays;
    for (int i = 0; i < 20; ++i)
        rays.push_back(at + Vec2(0, i % 2 ? 1.1f : 1.75f).Rotated(float(i) * 18));
    page.sketch.Polygon(rays, page(Inks::ORANGE)).Dot(at.x, at.y, 2.3f, page(Inks::YELLOW));
    Smile(page, at, 1.1f);
}

void Butterfly(Page& page, Vec2 at) {
    for (const float side : {-1.0f, 1.0f}) {
        page.sketch.Dot(at.x + side * 0.6f, at.y - 0.55f, 1, page(Inks::PINK))
            .Dot(at.x + side * 0.8f, at.y + 0.35f, 1.45f, page(Inks::PURPLE))
            .Dot(at.x + side * 0.88f, at.y + 0.4f, 0.6f, page(Inks::YELLOW))
            .Line(Format("M{} {} q0 .5 {} .7", at.x, at.y + 0.7f, side * 0.4f), LINE, PEN);
    }
    page.sketch.Oval(at.x, at.y - 0.1f, 0.45f, 1.8f, page(Inks::ORANGE));
}

void Snail(Page& page) {
    for (const float side : {-1.0f, 1.0f})
        page.sketch.Line(Format("M{} .3 l{} 1", 2.5f + side * 0.35f, side * 0.3f), LINE, PEN)
            .Dot(2.5f + side * 0.65f, 1.4f, 0.55f, page(Inks::RED));
    page.sketch.Path("M-4.3 -3.5 Q-3.5 -2.3 -2 -2.2 L1.3 -1 V-.6 C1.3 1.1 3.7 1.1 3.7 -.6 V-1.7 Q3.7 -3.5 1.8 -3.5Z",
                     page(0xffd98a));
    Smile(page, {2.5f, -0.55f}, 1.25f);
    page.sketch.Dot(-0.7f, -0.55f, 4.5f, page(Inks::RED))
        .Dot(-0.45f, -0.85f, 3.3f, page(Inks::ORANGE))
        .Dot(-0.25f, -1.1f, 2.15f, page(Inks::YELLOW))
        .Dot(-0.1f, -1.3f, 1.05f, page(Inks::PINK));
}

Sketch Tool() {
    return Sketch(1.5f, 2.6f).Pen(LINE, 0.05f);
}

}

Art Garden(bool colored) {
    Page page{colored};
    page.sketch.Box(0, 0, 17, 10, page(0xaee4fd))
        .Pen(LINE, PEN)
        .Path("M-9 -5 V-1.8 Q-5 -.2 0 -1.6 T9 -1.4 V-5Z", page(0x9bdc6a))
        .Path("M-2.3 2.5 a.6 .6 0 0 0 .1 1.2 a.95 .75 0 0 0 1.8 .05 a.7 .55 0 0 0 1.1 -.3 a.48 .48 0 0 0 0 -.95Z",
              Inks::WHITE);
    Sun(page, {-5.8f, 2.5f});
    Butterfly(page, {5.3f, 2.7f});
    Flower(page, {-6.1f, -1.35f}, 0.95f, Inks::BLUE);
    Flower(page, {6, -0.9f}, 1.1f, Inks::PINK);
    Snail(page);
    return page.sketch;
}

Art Crayon(Ink ink) {
    return Tool()
        .Path("M-.38 .5 L-.12 1.15 Q0 1.3 .12 1.15 L.38 .5Z", ink)
        .Box(0, -0.36f, 1, 1.8f, ink, 0.12f)
        .Box(0, -0.36f, 1, 1.2f, ink.Lighter(0.35f))
        .Oval(0, -0.36f, 0.55f, 0.8f, ink);
}

Art RainbowCrayon() {
    Sketch crayon = Tool().Path("M-.38 .5 L-.12 1.15 Q0 1.3 .12 1.15 L.38 .5Z", Inks::PINK);
    float y = 0.39f;
    for (const Ink ink : {Inks::RED, Inks::ORANGE, Inks::YELLOW, Inks::GREEN, Inks::BLUE, Inks::PURPLE})
        crayon.Box(0, std::exchange(y, y - 0.3f), 1, 0.3f, ink, 0.04f);
    return crayon.Put(Art::Star(Inks::WHITE, Finish::Flat).Outlined(LINE, 0.05f), 0, -0.25f, 0.75f);
}

Art GlitterPot(Ink ink) {
    const Art filling = GlitterTile(ink).Sized(1.7f).Cropped({}, 1.25f, 1.65f, 0.28f);
    return Tool()
        .Box(0, 0.65f, 0.85f, 0.5f, 0xe4e8f2, 0.12f)
        .Box(0, -0.4f, 1.3f, 1.7f, ink, 0.3f)
        .Put(filling, 0, -0.4f)
        .Put(Art::Shape("sparkle", Inks::WHITE, Finish::Flat), 0, -0.15f, 0.8f);
}

Art Roller(const Art& tile) {
    return Tool()
        .Box(0, -0.75f, 0.42f, 1, Inks::CREAM, 0.2f)
        .Box(0, 0.35f, 1.4f, 1.4f, Inks::WHITE, 0.25f)
        .Put(tile.Sized(1.35f).Cropped({}, 1.35f, 1.35f, 0.23f), 0, 0.35f);
}

Art Eraser() {
    return Tool().Box(0, 0, 1.3f, 2.1f, Inks::PINK, 0.3f).Box(0, -0.45f, 1.4f, 1.3f, Inks::BLUE, 0.08f);
}

Art GlitterTile(Ink ink) {
    const Ink flakes[] = {ink.Lighter(0.35f), ink.Darker(0.2f), ink.Lighter(0.7f), Inks::WHITE};
    Sketch tile = Sketch(1, 1).Box(0, 0, 1.1f, 1.1f, ink);
    // Steps of irrational length, a little disturbed, scatter the flakes evenly.
    for (int i = 0; i < 260; ++i) {
        const float x = Math::Repeat(float(i) * 0.7549f + 0.04f * std::sin(float(i * i)), 1);
        const float y = Math::Repeat(float(i) * 0.5698f + 0.04f * std::cos(float(i * i)), 1);
        tile.Dot((x - 0.5f) * 0.98f, (y - 0.5f) * 0.98f, 0.022f + 0.007f * float(i % 3), flakes[i % 4]);
    }
    for (const Vec2 at : {Vec2(-0.28f, 0.3f), Vec2(0.3f, 0.08f), Vec2(-0.08f, -0.3f)})
        tile.Put(Art::Shape("sparkle", Inks::WHITE, Finish::Flat), at.x, at.y, 0.17f);
    return tile;
}

Art PatternTile(const Art& motif, Ink ground) {
    return Sketch(1, 1).Box(0, 0, 1.1f, 1.1f, ground).Put(motif, -0.25f, 0.25f, 0.42f).Put(motif, 0.25f, -0.25f, 0.42f);
}

}
