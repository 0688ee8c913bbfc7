/*
 * Draws the candies, cones and machines of the cotton-candy stall. The candy layers come from one
 * routine, Puffed, which lines a shape's outline with round puffs; Rim, Fluff and Halo differ
 * mainly in the size of those puffs, so they stack neatly. Cart reuses the cone and candy layers,
 * while Chooser and Tub leave a dark window at a fixed height, on which the scene code places
 * candies.
 */
#include "content/park/cottoncandy/candy_art.h"

#include "content/park/shared_outlines.h"

namespace Quorbel::Kit::Stall {
namespace {

constexpr Ink ENAMEL = 0xff9d9a, WINDOW = 0x3b3f7d, TIN = 0xd5dcea;

// Fills the outline, then sets a dot of width `puff` on each of its points, which gives the cloudy
// edge. The outline is first shrunk to 0.84 to make room for the dots: a point at 0.5 moves in to
// 0.42.
Sketch Puffed(const std::string& shape, float puff, Ink ink) {
    std::vector<Vec2> outline = Fair::Outline(shape, 0.115f);
    for (Vec2& point : outline)
        point = point * 0.84f;
    Sketch candy(1, 1);
    candy.Polygon(outline, ink);
    for (const Vec2 point : outline)
        candy.Dot(point.x, point.y, puff, ink);
    return candy;
}

}

Ink Pale(Ink ink) {
    return ink.Lighter(0.3f);
}

Art Rim(const std::string& shape, Ink ink) {
    // Against the 0.115 of Fluff on the same outline, this stands out by (0.165 - 0.115) / 2 =
    // 0.025 all round, and that margin is the visible rim.
    return Puffed(shape, 0.165f, ink);
}

Art Fluff(const std::string& shape, Ink ink) {
    return Puffed(shape, 0.115f, ink)
        .Line("M-.14 .02q.06 .08 .13 .02M.03-.1q.06 .08 .13 .02M-.15-.13q.04 .05 .09 .01", ink.Darker(0.13f), 0.018f);
}

Art Candy(const std::string& shape, Ink ink) {
    return Rim(shape, ink).With(Fluff(shape, Pale(ink)));
}

Art Halo(const std::string& shape) {
    // Fades the finished picture as a whole. Fading the ink instead would let the overlapping
    // puffs show through one another.
    return Puffed(shape, 0.25f, Inks::WHITE).Done().Faded(0.55f);
}

Art Cone() {
    const std::string paper = "M-.075 .5H.075L.025-.48Q0-.52-.025-.48z";
    Sketch stripes(0.3f, 1);
    // Gives five slanted stripes, wider than the paper. They are clipped to it below, and the
    // outline is drawn last so that it covers their cut ends.
    for (float y = -0.4f; y < 0.5f; y += 0.2f)
        stripes.Line({{-0.1f, y - 0.04f}, {0.1f, y + 0.04f}}, 0xf2635c, 0.06f);
    return Sketch(0.3f, 1)
        .Path(paper, Inks::WHITE)
        .Put(stripes.Done().Clipped(paper), 0, 0)
        .Pen(0xb0788a, 0.012f)
        .Path(paper, Inks::NONE);
}

Art Cart() {
    Sketch cart(4.4f, 4.6f);
    // The middle candy comes last and higher, so it stands in front of its neighbours. The cones
    // reach down to -0.4, and the cart's box, drawn next with its top at 0, hides their tips.
    for (const auto& [x, ink] : {std::pair{-1.15f, Inks::WHITE}, {1.15f, Inks::WHITE}, {0.0f, Inks::CREAM}})
        cart.Put(Cone(), x, 0.4f, 1.6f)
            .Put(Rim("circle", TIN).With(Fluff("circle", ink)), x, x == 0 ? 1.55f : 1.25f, 1.4f);
    cart.Put(Art::Box(3.8f, 1.8f, ENAMEL, 0.25f), 0, -0.9f);
    for (const float x : {-1.3f, -0.45f, 0.45f, 1.3f})
        cart.Box(x, -0.9f, 0.36f, 1.6f, Inks::WHITE.Faded(0.8f));
    cart.Box(0, 0, 4.2f, 0.26f, Inks::GOLD, 0.13f);
    for (const float x : {-1.2f, 1.2f})
        cart.Dot(x, -1.8f, 1, WINDOW).Dot(x, -1.8f, 0.66f, Inks::CREAM).Dot(x, -1.8f, 0.22f, Inks::GOLD);
    return cart;
}

Art Chooser() {
    // The window's centre at 0.3 is relied on by the machine screen, which puts its candies and
    // question mark at the same height.
    Sketch machine(5, 6);
    machine.Pen(TIN.Darker(), 0.06f)
        .Polygon({{-1.1f, 2.9f}, {1.1f, 2.9f}, {0.5f, 2}, {-0.5f, 2}}, TIN, 0.1f)
        .Box(-1.5f, -2.7f, 0.8f, 0.5f, TIN, 0.15f)
        .Box(1.5f, -2.7f, 0.8f, 0.5f, TIN, 0.15f)
        .Pen(Inks::NONE, 0)
        .Put(Art::Box(4.6f, 4.9f, ENAMEL, 0.8f), 0, -0.15f)
        .Box(0, 0.3f, 3.7f, 3.4f, Inks::CREAM, 0.65f)
        .Box(0, 0.3f, 3.4f, 3.1f, WINDOW, 0.5f);
    for (const Vec2 at : Row(5, {-1.3f, -1.95f}, {1.3f, -1.95f}))
        machine.Put(Art::Circle(Inks::CREAM), at.x, at.y, 0.4f);
    return machine;
}

Art Tub() {
    // The window's centre at -0.95 has to agree with the height at which the spin screen places
    // its candies.
    return Sketch(6.4f, 4.6f)
        .Put(Art::Box(5, 2.9f, ENAMEL, 0.5f), 0, -0.7f)
        .Box(0, -0.95f, 2.3f, 2, Inks::CREAM, 0.4f)
        .Box(0, -0.95f, 2.06f, 1.76f, WINDOW, 0.3f)
        .Put(Art::Circle(Inks::GOLD), -1.8f, -1, 0.6f)
        .Put(Art::Circle(Inks::MINT), 1.8f, -1, 0.6f)
        .Pen(TIN.Darker(), 0.07f)
        .Path("M-3.1 1.4Q-3 .2 0 .2Q3 .2 3.1 1.4z", TIN)
        .Oval(0, 1.4f, 6.2f, 1.5f, Inks::WHITE)
        .Oval(0, 1.38f, 5.5f, 1.1f, TIN.Darker(0.15f))
        .Box(0, 1.45f, 0.8f, 0.7f, Inks::GOLD, 0.2f);
}

}
