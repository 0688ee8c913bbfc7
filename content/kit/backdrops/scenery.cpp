/*
 * Builds single pieces of scenery, each on a sketch of its own with the origin in the middle, and
 * scales the result to 1 so that callers can give sizes directly in backdrop units. Within a
 * piece, order gives depth: shaded parts go first, then the main colour, then highlights. Pieces
 * that stand on the ground reach down to about the lower edge of their frame, because Plant puts
 * that edge on the ground. The functions keep no state, so calls are independent.
 */
#include "content/kit/backdrops/scenery.h"

#include "content/kit/art/sketch.h"

#include <cmath>
#include <fmt/format.h>

namespace Quorbel::Kit::Scenery {
namespace {

constexpr Ink BARK = 0xb57d52, GLASS = 0xd9f4ff;

/// Scenery is drawn on a grid of about ten.
Art Unit(const Sketch& sketch) {
    return sketch.Done().Sized(1);
}

// The stem is at the origin and the tip at the right, so turning the picture swings the leaf about
// its stem. The darker shape shares both ends and forms the underside. It is not scaled to 1, as
// callers give a size when they put it.
Art Leaf(Ink ink) {
    return Sketch(10, 10)
        .Path("M0 0Q1.6 2.3 5 -.5Q2.4 -.6 0 0z", ink)
        .Path("M0 0Q2.6 .9 5 -.5Q2.4 -.7 0 0z", ink.Darker(0.14f));
}

}

Art Cloud(Ink ink) {
    Art puff = Art::Path(
        10, 5.4f, "M-3.3-2.5A1.62 1.62 0 0 0-3.2 .7A2.2 2.2 0 0 0 1 1.3A1.5 1.5 0 0 0 3.3 .3A1.42 1.42 0 0 0 3.5-2.5z",
        ink, Finish::Flat);
    // The shade is an oval centred just below the flat base at -2.5. Keeping it inside the puff
    // leaves a soft strip along the bottom.
    return puff.With(Art::Oval(11, 2, {0x7fb8f0, 0.14f}, Finish::Flat).Moved({0, -2.6f}).Inside(puff)).Sized(1);
}

Art Sun() {
    // Discs go from large and faint to small and solid. In the other order the glow would tint the
    // disc.
    return Unit(
        Sketch(10, 10).Dot(0, 0, 10, {0xfffbd0, 0.25f}).Dot(0, 0, 7.8f, {0xfff7b0, 0.5f}).Dot(0, 0, 5.8f, 0xffe45e));
}

Art Moon() {
    Sketch s(10, 10);
    s.Dot(0, 0, 10, {0xfff6c8, 0.08f}).Dot(0, 0, 8.2f, {0xfff6c8, 0.14f}).Dot(0, 0, 6.4f, 0xfff2b8);
    return Unit(s.Dot(-1.2f, 1, 1.3f, 0xf7e29a).Dot(1.3f, -0.3f, 1.7f, 0xf7e29a).Dot(-0.7f, -1.7f, 0.8f, 0xf7e29a));
}

Art Rainbow() {
    Sketch s(10, 5);
    float radius = 4.8f;
    for (Ink ink : {0xff9a9au, 0xffc48au, 0xfff09au, 0xa8eba0u, 0x9ad4ffu, 0xc6b0f5u}) {
        // Each band is 0.36 thick but the radius shrinks by 0.34, so bands overlap by 0.02 and no
        // gap shows. The outer radii run from 4.8 to 3.1, around a centre on the lower edge of the
        // frame.
        s.Path(fmt::format("M-{0} -2.5A{0} {0} 0 0 0 {0} -2.5H{1}A{1} {1} 0 0 1 -{1} -2.5z", radius, radius - 0.36f),
               ink);
        radius -= 0.34f;
    }
    return Unit(s);
}

Art Tree(Ink leaves) {
    Ink shade = leaves.Darker(0.14f), light = leaves.Lighter(0.22f);
    Sketch s(8, 10);
    s.Path("M-.8-5Q-.35-3-.45 0H.45Q.35-3 .8-5z", BARK).Line("M0-2.4L1.3-.9", BARK, 0.45f);
    // Darker crowns sit lower and come first, so they remain visible under the leaves as shade.
    s.Dot(-2.1f, 0.4f, 3.7f, shade).Dot(2.1f, 0.5f, 3.7f, shade).Dot(0, 0.4f, 4, shade);
    s.Dot(-2.1f, 0.9f, 3.4f, leaves).Dot(1.9f, 1.2f, 3.3f, leaves).Dot(-0.1f, 2.5f, 5, leaves);
    return Unit(s.Oval(-0.9f, 3.5f, 1.7f, 1.1f, light).Dot(-2.5f, 1.4f, 0.8f, light).Dot(1.6f, 1.7f, 0.6f, light));
}

Art Fir(Ink needles, bool snowy) {
    Sketch s(7, 10);
    s.Box(0, -4.2f, 1, 1.6f, BARK.Mixed(needles, 0.3f));
    for (float tier : {0.0f, 1.0f, 2.0f}) {
        // The tiers have feet at -3.7, -1.3 and 1.1 and tips at 1.1, 3.15 and 5.2. Each is
        // narrower than the one below and covers its tip, so they must be drawn from the bottom
        // up.
        float half = 3.7f - 0.75f * tier, foot = -3.7f + 2.4f * tier, tip = foot + 4.8f - 0.35f * tier;
        s.Polygon({{-half, foot}, {half, foot}, {0, tip}}, needles.Lighter(0.08f * tier), 0.8f);
        if (snowy)
            s.Line(fmt::format("M{0} {1}q{2} -.6 {3} 0t{3} 0t{3} 0", -half * 0.78f, foot + 0.4f, half * 0.26f,
                               half * 0.52f),
                   Inks::WHITE, 0.55f);
    }
    return Unit(s);
}

Art Palm(Ink leaves) {
    Sketch s(9, 10);
    s.Path("M-1.5-5Q-1.4-1-.3 2.6H.3Q-.5-1-.2-5z", 0xc9955f);
    s.Line("M-1.3-3.6h.8M-1.1-2h.7M-.85-.4h.6M-.5 1.1h.45", 0xab7848, 0.14f);
    // Leaves come in mirrored pairs: flipping the picture and negating the angle gives the other
    // side. The steep pair is smaller, and the nearly level pair comes last and lies on top. The
    // nuts then cover the point where the stems meet.
    for (float degrees : {-35.0f, 38.0f, 2.0f})
        s.Put(Leaf(leaves), 0, 2.5f, degrees > 30 ? 7 : 8.6f, degrees)
            .Put(Leaf(leaves).FlippedX(), 0, 2.5f, degrees > 30 ? 7 : 8.6f, -degrees);
    return Unit(s.Dot(-0.4f, 2, 0.9f, 0x94643c).Dot(0.4f, 1.9f, 0.9f, 0xa6724a));
}

Art Bush(Ink leaves) {
    Sketch s(10, 5);
    s.Path("M-4.4-2.5A2.1 2.1 0 0 0-2.6 .7A2.65 2.65 0 0 0 2.3 .9A2.3 2.3 0 0 0 4.4-2.5z", leaves.Lighter(0.1f),
           leaves.Darker(0.1f));
    return Unit(s.Oval(-0.9f, 1.2f, 1.5f, 0.9f, leaves.Lighter(0.3f)).Dot(2.9f, -0.3f, 0.6f, leaves.Lighter(0.3f)));
}

Art Fern(Ink leaves) {
    Sketch s(10, 6);
    // The pair at 52 degrees is drawn last and lighter, so it stands out from the steep and the
    // flat pair. Comparing floats with == works here because the values are whole numbers taken
    // straight from the list.
    for (float degrees : {80.0f, 22.0f, 52.0f}) {
        Art leaf = Leaf(leaves.Lighter(degrees == 52 ? 0.15f : 0));
        s.Put(leaf, 0, -3, 10.5f, degrees).Put(leaf.FlippedX(), 0, -3, 10.5f, -degrees);
    }
    return Unit(s);
}

Art Flower(Ink petals) {
    Sketch s(7, 10);
    s.Line("M0-4.7Q.4-2 0 1", 0x4fa845, 0.55f).Path("M.1-3.6Q.6-1.2 2.8-1.5Q2.4-3.8 .1-3.6z", 0x4fa845);
    for (int i = 0; i < 5; ++i)
        s.Dot(1.8f * std::sin(1.2566f * float(i)), 1.8f + 1.8f * std::cos(1.2566f * float(i)), 2.7f, petals);
    return Unit(s.Dot(0, 1.8f, 2.1f, 0xffc93c));
}

Art Grass(Ink ink) {
    return Unit(Sketch(10, 7).Line("M-1.6-2.7Q-2-.5-4 .8M0-2.7V2.7M1.6-2.7Q2-.5 4 1.2", ink, 1.4f));
}

Art Rock(Ink ink) {
    Sketch s(10, 6);
    s.Polygon({{-5.2f, -3}, {-3.6f, 1.6f}, {0, 3.2f}, {3.8f, 1.2f}, {5.2f, -3}}, ink.Darker(0.12f), 1.3f);
    // Shares the upper left corners with the darker shape, which stays visible along the foot and
    // the right side.
    return Unit(s.Polygon({{-4.6f, -1.6f}, {-3.6f, 1.6f}, {0, 3.2f}, {2.8f, 1.7f}, {1.6f, -1.2f}}, ink, 1.3f));
}

Art Seaweed(Ink ink) {
    Sketch s(5, 10);
    s.Line("M-.7-4.6Q-2.4-3-1.5-1.6T-1.9 1.4M.7-4.6Q2.3-3.4 1.6-1.8T1.9 2.4", ink.Darker(0.14f), 0.75f);
    return Unit(s.Line("M0-4.6Q-.9-3 0-1.5T0 1.5T.1 4.5", ink, 0.9f));
}

Art Coral(Ink ink) {
    Sketch s(10, 10);
    s.Line("M0-4.3V4M0-2.4Q-3.8-2.4-3.8 1M0-1.2Q3.6-1.4 3.8 2.2M0 1Q-2 1.2-2 3.2M2-1Q1.9 .6 2 1M2.6-.8Q4-2 4.2-1.2",
           ink, 1.35f);
    return Unit(s.Dot(0, 3.8f, 0.55f, ink.Lighter(0.5f))
                    .Dot(-3.8f, 0.8f, 0.55f, ink.Lighter(0.5f))
                    .Dot(3.8f, 2, 0.55f, ink.Lighter(0.5f)));
}

Art House(Ink walls, Ink roof) {
    Sketch s(10, 10);
    // The chimney goes first, as the roof has to hide its foot. The roof also covers the top of
    // the walls.
    s.Box(2.5f, 3.2f, 1.1f, 2.4f, roof.Darker(0.15f), 0.2f)
        .Box(0, -1.9f, 7.8f, 6.2f, walls)
        .Box(0, 0.7f, 7.8f, 1, walls.Darker(0.08f));
    s.Polygon({{-5.3f, 0.7f}, {5.3f, 0.7f}, {0, 5.2f}}, roof, 0.7f);
    s.Path("M-2.8-5V-2.2A1.1 1.1 0 0 0-.6-2.2V-5z", roof.Darker(0.1f)).Dot(-1.05f, -3.3f, 0.3f, Inks::CREAM);
    // The pen outlines the shapes that follow it, so it is set after the parts that have no
    // outline.
    s.Pen(Inks::WHITE, 0.28f).Box(1.8f, -2, 2.1f, 2.1f, GLASS, 0.2f).Dot(0, 2.4f, 1.4f, GLASS);
    return Unit(s.Line("M1.8-3v2M.8-2h2", Inks::WHITE, 0.2f));
}

Art Building(Ink walls, int floors) {
    // `floors` counts the rows of windows above the door. With 3 the height is 9.8 and the foot
    // -4.9, the windows centre on -1.3, 0.8 and 2.9, and the topmost ends at 3.6, below the ledge
    // that starts at 4.3.
    float height = 3.2f + 2.2f * float(floors), foot = -height / 2;
    Sketch s(7, height);
    s.Box(0, 0, 6.4f, height, walls).Box(0, -foot - 0.3f, 7, 0.6f, walls.Darker(0.16f), 0.2f);
    for (int floor = 0; floor < floors; ++floor)
        for (float x : {-1.9f, 0.0f, 1.9f})
            s.Box(x, foot + 3.6f + 2.1f * float(floor), 1.25f, 1.4f, 0xf2fbff, 0.2f);
    s.Box(0, foot + 1, 1.8f, 2, walls.Darker(0.22f)).Box(0, foot + 2.1f, 2.8f, 0.45f, Inks::WHITE, 0.2f);
    return Unit(s);
}

Art Tent(Ink stripes) {
    Sketch s(10, 9);
    s.Line("M0 2.8V4.4", BARK, 0.12f).Polygon({{0, 4.45f}, {1.3f, 4}, {0, 3.55f}}, Inks::GOLD);
    // Seven strips of 1.4 run from -4.9 to 4.9. An odd number gives both outer strips the same
    // ink. The wall is drawn in to 0.85 of the roof's width at the top and 0.92 at the ground, so
    // the roof overhangs it.
    for (int i = 0; i < 7; ++i) {
        float x = -4.9f + 1.4f * float(i);
        Ink ink = i % 2 ? Inks::CREAM : stripes;
        s.Polygon({{x * 0.85f, -0.5f}, {(x + 1.4f) * 0.85f, -0.5f}, {(x + 1.4f) * 0.92f, -4.5f}, {x * 0.92f, -4.5f}},
                  ink.Darker(0.06f));
        s.Path(fmt::format("M0 3.2Q{} 1 {} -.4a.7 .7 0 0 1 1.4 0Q{} 1 0 3.2z", x * 0.4f, x, (x + 1.4f) * 0.4f), ink);
    }
    return Unit(s.Path("M-1.4-4.5Q-.3-3.2 0-1.6Q.3-3.2 1.4-4.5z", 0x8a5a96));
}

Art Balloon(Ink ink) {
    Sketch s(5, 10);
    s.Line("M0-.6Q-.7-2 0-3T0-4.9", {0xffffff, 0.9f}, 0.12f)
        .Polygon({{0, 0}, {0.45f, -0.8f}, {-0.45f, -0.8f}}, ink.Darker(0.12f), 0.1f);
    s.Path("M0-.3C-3.4 1-2.8 5 0 5C2.8 5 3.4 1 0-.3z", ink);
    return Unit(s.Line("M-1.4 3Q-1.3 3.8-.6 4.1", {0xffffff, 0.65f}, 0.4f));
}

Art Window(Ink curtains) {
    Sketch s(10, 8);
    s.Box(0, 0, 8.4f, 7, Inks::WHITE, 0.4f).Path("M-3.8-3.1h7.6v6.2h-7.6z", 0x9fdcff, 0xdff6ff);
    // The cloud and the hills go between the pane and the bars, so that the bars cross in front of
    // the view.
    s.Put(Cloud(), 1.7f, 1.6f, 2.6f).Path("M-3.8-3.1V-1.6Q-1.6-.4 .6-1.9Q2.4-1 3.8-1.6V-3.1z", 0xa9e28c);
    s.Box(0, 0, 0.3f, 6.4f, Inks::WHITE).Box(0, 0, 7.8f, 0.3f, Inks::WHITE).Box(0, -3.6f, 9.2f, 0.55f, 0xf1e6da, 0.25f);
    if (curtains.alpha > 0) {
        Art curtain = Sketch(10, 8)
                          .Path("M-4.8 3.6H-1.6Q-2 .4-3.9-1Q-3.2-2.2-3.3-3.6H-4.8z", curtains)
                          .Line("M-3.8 3.2Q-3.8 1-4.3-.6M-2.8 3.2Q-3 1.2-4-.5", curtains.Darker(0.1f), 0.12f)
                          .Box(-4.3f, -1, 1.15f, 0.4f, Inks::CREAM, 0.2f);
        // One curtain is drawn and the other is its mirror image. The rail comes last and covers
        // their upper edges.
        s.Put(curtain, 0, 0).Put(curtain.FlippedX(), 0, 0).Box(0, 3.7f, 10, 0.35f, Inks::WOOD, 0.17f);
    }
    return Unit(s);
}

Art Jar(Ink filling) {
    Sketch s(7, 10);
    // Glass, filling and lid fill the 10 units of height: the glass from -5 to 3.6, the lid from
    // 3.4 to 5, overlapping so that no gap shows.
    s.Box(0, -0.7f, 7, 8.6f, {0xffffff, 0.8f}, 1.6f)
        .Box(0, -1.5f, 5.8f, 5.8f, filling, 1.1f)
        .Box(0, 4.2f, 5.6f, 1.6f, Inks::WOOD, 0.5f);
    return Unit(s.Box(0, -1.3f, 3.2f, 2.2f, {0xffffff, 0.8f}, 0.6f));
}

}
