/*
 * Paints the indoor backdrops, along with a table top and a picnic cloth, onto a Painter that the
 * caller passes in. A room is layered from back to front: wall colours, stripes or tiles, the
 * floor or counter, then furniture and small things, so moving a call changes what hides what. The
 * helpers at the top build the repeated furniture, and their numbers have to agree with the bands
 * around them, since nothing is measured from the picture. The functions share no state but the
 * Painter.
 */
#include "content/kit/backdrops/painter.h"
#include "content/kit/backdrops/scenery.h"

#include <fmt/format.h>

namespace Quorbel::Kit::Paint {
namespace {

using namespace Scenery;

// The jars stand 0.9 apart with the middle one largest. Inks go two steps along the rainbow, so a
// firstInk of 3 uses 3, 5 and 7.
void Jars(Painter& p, float x, float y, int firstInk) {
    p.Shelf(x, y, 3);
    for (int i = 0; i < 3; ++i)
        p.Plant(Jar(Inks::Rainbow(firstInk + 2 * i).Lighter(0.35f)), x + 0.9f * float(i - 1), y, i == 1 ? 1 : 0.85f);
}

void Things(Painter& p, float x, float y, std::initializer_list<Art> things, Ink shelf = Inks::WOOD) {
    p.Shelf(x, y, float(things.size()) + 0.1f, shelf);
    // Moves x from the middle of the shelf to the first thing: three things around 6 stand at 5, 6
    // and 7. Each has a slot one unit wide and is sized 0.92, which leaves a gap.
    x -= float(things.size() - 1) / 2;
    // Planted 0.05 below the shelf's upper face, so that no gap shows under the feet.
    for (const Art& thing : things)
        p.Plant(thing, x++, y - 0.05f, 0.92f);
}

// (x, y) is the middle here, not the foot. For a width of 3 the doors are 1.32 wide and centred
// 0.72 to each side, which leaves 0.12 between them and 0.12 of frame at the outer edges.
void Cupboard(Painter& p, float x, float y, float width, float height, Ink ink) {
    p.Box(x, y, width, height, ink.Darker(0.08f), 0.15f);
    for (float side : {-1.0f, 1.0f})
        p.Box(x + side * (width / 4 - 0.03f), y, width / 2 - 0.18f, height - 0.26f, ink, 0.1f)
            .Dot(x + side * 0.28f, y - height * 0.15f, 0.17f, Inks::WHITE);
}

// `y` is the back edge of the worktop and `depth` how far it comes forward. The darker lip goes on
// last to cover the seam between top and front, and ends 0.22 below it.
void Counter(Painter& p, float y, float depth, Ink top, Ink front) {
    p.Band(y, y - depth, top.Darker(0.05f), top.Lighter(0.2f));
    p.Band(y - depth, -5.1f, front.Darker(0.1f), front);
    p.Band(y - depth, y - depth - 0.22f, top.Darker(0.13f));
}

// Glass first, then the liquid inside its outline, then the rim. It stays on its own 8 by 10 grid,
// because Plant resizes it.
Art Flask(Ink liquid) {
    return Sketch(8, 10)
        .Path("M-1.2 4.4V1L-3.8-3.8Q-4.2-5-3-5H3Q4.2-5 3.8-3.8L1.2 1V4.4z", {0xffffff, 0.85f})
        .Path("M-1.8-1L-3.2-3.8Q-3.4-4.4-2.8-4.4H2.8Q3.4-4.4 3.2-3.8L1.8-1z", liquid.Lighter(0.25f))
        .Box(0, 4.5f, 3.4f, 0.9f, Inks::WHITE, 0.4f);
}

}

void Room(Painter& p) {
    p.Fill(0xffeccc, 0xffe0b8);
    p.Stripes(5, -2, 0.75f, {0xffffff, 0.28f});
    p.Floor(-2, 0xeebf88);
    p.Put(Window(0xffa9a0), -5.9f, 1.9f, 4.2f);
    Things(p, 6, 2.3f, {"books", "teddy-bear", "rocket"});
    p.Box(9.8f, 2.2f, 1.9f, 1.6f, Inks::WOOD, 0.12f)
        .Box(9.8f, 2.2f, 1.6f, 1.3f, 0xe6f7ff)
        .Put(Rainbow(), 9.8f, 2.2f, 1.4f);
    // Its foot is at -1.2 - 1.1 = -2.3, below the floor line at -2, so it stands on the floor and
    // in front of the skirting board.
    Cupboard(p, 8.2f, -1.2f, 3, 2.2f, 0x9fd8d2);
    p.Plant("potted-plant", -9.6f, -2.5f, 2.4f);
    p.Oval(0, -3.6f, 11, 2.1f, 0xa9dcf0).Oval(0, -3.6f, 9.8f, 1.7f, 0xd5f0fa).Oval(0, -3.6f, 8.8f, 1.4f, 0xbde5f5);
}

void Kitchen(Painter& p) {
    p.Fill(0xfff1cf, 0xfff1cf);
    p.Band(2, -1, 0xd5f2ea);
    // The band is 3 high, exactly four rows of 0.75, so joints fall on both of its edges.
    p.Tiles(2, -1, 0.75f, 0xf7fffc);
    p.Put(Window(0xffc46b), 0, 2.9f, 3.8f);
    for (float x : {-9.8f, -6.6f, 9.8f})
        Cupboard(p, x, 3.9f, 3.1f, 2.5f, 0xffb5a3);
    Jars(p, 5.6f, 3.1f, 0);
    p.Line("M-7.6 1.75H-4.8", 0xb5bccb, 0.09f);
    // Handles hang from the rail at 1.75 and end at 0.85. The utensils come after them at the same
    // x positions and cover the lower ends, so the two sets of numbers must move together.
    for (float x : {-7.1f, -6.2f, -5.3f})
        p.Line(fmt::format("M{} 1.75v-.9", x), 0xc99a68, 0.1f);
    p.Oval(-7.1f, 0.65f, 0.42f, 0.6f, 0xc99a68)
        .Box(-6.2f, 0.6f, 0.48f, 0.6f, 0xb5bccb, 0.08f)
        .Dot(-5.3f, 0.5f, 0.85f, 0x9aa3ba);
    Counter(p, -1, 3.5f, 0xf5d5a4, 0xffb5a3);
    p.Line("M-11-2h3m2.5-1.4h4M1-1.7h3.4M6-3.4h4M-10.5-3.9h2", {0xd9a868, 0.3f}, 0.05f);
    // Both stand at -1.3, a little in front of the worktop's back edge at -1, and must follow the
    // counter or it would cover them.
    p.Plant("teapot", 8, -1.3f, 1.6f);
    p.Plant("potted-plant", -9.4f, -1.3f, 1.7f);
}

void Shop(Painter& p) {
    p.Fill(0xffe6ee, 0xfff3e2);
    p.Stripes(5, -2, 0.6f, {0xffffff, 0.4f});
    for (float side : {-1.0f, 1.0f}) {
        Jars(p, 7.2f * side, 1.6f, side < 0 ? 0 : 3);
        p.Put(Art::Circle(Inks::WHITE, Finish::Flat).With(side < 0 ? "soft-ice-cream" : "lollipop", {}, 0.7f),
              10.4f * side, 1.4f, 1.8f);
    }
    Things(p, -7.2f, -0.4f, {"cupcake", "doughnut", "shortcake"});
    Things(p, 7.2f, -0.4f, {"custard", "cookie", "cupcake"});
    for (int i = 0; i < 16; ++i) {
        // Formatted twice: this pass fills in x and turns the doubled braces into a single pair,
        // which the next pass fills with the depth. That pass needs fmt::runtime, as the pattern
        // is not known at compile time. The deeper, faint copy goes first and shows as a shadow
        // below the flap.
        std::string flap = fmt::format("M{} 5.1V{{}}a.75 .6 0 0 1 1.5 0V5.1z", -12 + 1.5f * float(i));
        p.Path(fmt::format(fmt::runtime(flap), 4.1f), {0xb05070, 0.12f})
            .Path(fmt::format(fmt::runtime(flap), 4.3f), i % 2 ? 0xffffff : 0xff93b3);
    }
    Counter(p, -2, 2, 0xfae0b8, 0x9fe0d2);
    // Starts where the counter's lip ends: -2 - 2 - 0.22 = -4.22.
    p.Stripes(-4.22f, -5, 0.6f, {0xffffff, 0.3f});
}

void Bathroom(Painter& p) {
    p.Fill(0xdff5ff, 0xcdeefc);
    p.Band(0.5f, -2.5f, 0xa9e0f2);
    // Counting down from 5.5 in whole steps puts joints on 0.5 and -2.5, the edges of the band.
    p.Tiles(5.5f, -2.5f, 1, {0xffffff, 0.7f});
    p.Floor(-2.5f, 0xfdeedd, true);
    p.Oval(-6.6f, 2.2f, 2.4f, 3, 0xffd98a)
        .Oval(-6.6f, 2.2f, 2.05f, 2.65f, 0xf0fbff)
        .Line("M-7.1 2.3l.8 .8M-7 1.7l1 1", 0xcfeefc, 0.12f);
    p.Line("M-6.6-.3v.5q0 .25 .35 .2", 0xaab4c8, 0.16f).Box(-6.6f, -1.8f, 0.7f, 2, 0xeef2fa, 0.15f);
    p.Path("M-8-.3H-5.2Q-5.3-1.4-6.6-1.4T-8-.3z", Inks::WHITE);
    p.Line("M-10.8 1.2H-8.9", 0xaab4c8, 0.1f)
        .Box(-9.85f, 0.4f, 1.3f, 1.8f, 0xffabc2, 0.15f)
        .Box(-9.85f, -0.1f, 1.3f, 0.16f, Inks::WHITE);
    Things(p, 6.6f, 2.2f, {"lotion-bottle", "soap", "sponge"}, Inks::WHITE);
    // Foam, with sizes cycling through 0.9, 1.4 and 1.15. It is drawn before the tub, as are the
    // gold feet, so that the rim hides the lower part of the foam and the tub the upper part of
    // the feet.
    for (int i = 0; i < 6; ++i)
        p.Dot(6.6f + 0.7f * float(i), -0.8f, 0.9f + 0.25f * float(i * 2 % 3), 0xf7fdff);
    p.Dot(6.9f, -2.8f, 0.45f, Inks::GOLD).Dot(9.9f, -2.8f, 0.45f, Inks::GOLD);
    p.Path("M5.9-1H10.9Q10.9-2.75 9.4-2.75H7.4Q5.9-2.75 5.9-1z", Inks::WHITE, 0xe6ecf8)
        .Box(8.4f, -1, 5.5f, 0.32f, 0xffc2d2, 0.16f);
    p.Scatter(Art::Circle({0xffffff, 0.5f}, Finish::Flat), 13, 4.6f, 0.8f, 0.4f);
}

void Clinic(Painter& p) {
    p.Fill(0xe6faf2, 0xdcf5ee);
    p.Band(-0.4f, -2.3f, 0xb0e6d8);
    // Covers the seam at -0.4, where the darker band begins.
    p.Band(-0.3f, -0.45f, Inks::WHITE);
    p.Floor(-2.3f, 0xe2ecf8, true);
    p.Put(Window(0x9fd0f7), -6.3f, 2.2f, 3.9f);
    p.Box(6.1f, 2.5f, 2, 2, Inks::WHITE, 0.3f).Put(Art::Heart(0xff9aa8, Finish::Flat), 6.1f, 2.5f, 1.5f);
    p.Put(Art::Shape("cross", Inks::WHITE, Finish::Flat), 6.1f, 2.55f, 0.6f);
    Jars(p, 9.4f, 1.8f, 3);
    Cupboard(p, 8, -1.5f, 3.2f, 2.2f, 0xa9d2f7);
    p.Plant("teddy-bear", 8.7f, -0.45f, 1.2f);
    p.Plant("potted-plant", -9.6f, -2.8f, 2.4f);
}

void Laboratory(Painter& p) {
    p.Fill(0xdcdcfb, 0xe2f2fd);
    p.Tiles(5.5f, -2, 1.5f, {0xffffff, 0.5f});
    p.Line("M-12 4.3H-4.6Q-4 4.3-4 5.2M12 4.1H8.6Q8 4.1 8 5.2", 0xb4b4ea, 0.3f);
    Things(p, -6.8f, 2.2f, {Flask(Inks::RED), Flask(Inks::YELLOW), Flask(Inks::BLUE)}, Inks::WHITE);
    Things(p, -7.6f, 0.3f, {"books", Jar(Inks::MINT), "test-tube", Flask(Inks::PURPLE)}, Inks::WHITE);
    // High on the wall and within what a 4:3 screen shows.
    p.Box(4.6f, 3.8f, 3.2f, 1.9f, Inks::WOOD, 0.15f).Box(4.6f, 3.8f, 2.9f, 1.6f, 0x5fa896, 0.08f);
    // The discs are 0.85 wide with centres about 0.6 apart, so they overlap, and being translucent
    // they mix where they do.
    p.Dot(4.3f, 4.05f, 0.85f, {0xff8a8a, 0.85f})
        .Dot(4.9f, 4.05f, 0.85f, {0xffe66b, 0.75f})
        .Dot(4.6f, 3.55f, 0.85f, {0x8ac8ff, 0.7f});
    Counter(p, -2, 2.2f, 0xf7f9ff, 0x9aa8ea);
    p.Plant("microscope", 8.6f, -2.4f, 2);
    p.Plant("alembic", -9.6f, -2.4f, 1.8f);
}

void Garage(Painter& p) {
    p.Fill(0xffe6c7, 0xfbd9b4);
    // The door reaches down to -2.2. The floor, drawn later from -2, covers the excess.
    p.Box(0, 1, 10.2f, 6.4f, 0x8fb8e0, 0.3f).Box(0, 0.8f, 9.4f, 6, 0xe2edf7);
    for (float y = -1.2f; y < 3.6f; y += 0.7f)
        p.Box(0, y, 9.4f, 0.06f, 0xc6d8ea);
    p.Floor(-2, 0xc3c9d9, true);
    // Each thing beside the door is whole on the screens that see it: up to 6.6 at 4:3, between 6.7 and 8.9 at 16:9,
    // and beyond at 21:9.
    p.Plant("screwdriver", -5.9f, 1.0f, 1.1f);
    p.Plant("oil-drum", -5.9f, -2.3f, 1.2f);
    p.Box(-7.8f, 1.9f, 2, 2.1f, 0xe6b87f, 0.15f).Put("wrench", -8.3f, 1.9f, 1).Put("hammer", -7.3f, 1.9f, 1);
    Cupboard(p, -10, -1.3f, 1.9f, 2, 0xf58f85);
    p.Plant("toolbox", 5.9f, -2.3f, 1.1f);
    Things(p, 7.8f, 2, {"nut-and-bolt", "bucket"});
    // Two stacks, listed from the bottom up. Tyres are 0.62 high and 0.65 apart, and small shifts
    // in x keep the piles from looking too regular.
    for (Vec2 at : {Vec2{7.8f, -2}, {7.85f, -1.35f}, {10, -2}, {10.05f, -1.35f}, {9.95f, -0.7f}})
        p.Box(at.x, at.y, 1.8f, 0.62f, 0x6b7088, 0.28f)
            .Line(fmt::format("M{} {}h1.3", at.x - 0.65f, at.y), 0x8a90a8, 0.08f, 0.16f);
}

void Table(Painter& p) {
    for (int i = 0; i < 5; ++i) {
        float top = 5 - 2 * float(i);
        // Planks start 2 apart but are 2.1 high, so neighbours overlap and no background shows
        // between them. The last one ends at -5.1.
        p.Band(top, top - 2.1f, i % 2 ? 0xf3d09c : 0xf7d9a9);
        p.Band(top + 0.03f, top - 0.03f, 0xe0b47c);
    }
    p.Scatter(Sketch(8, 1).Line("M-3.8 0q2 .3 4 0t3.6 0M-2-.35q2 .2 4-.05", {0xd9a868, 0.35f}, 0.08f), 23, 4.7f, -4.7f,
              3.4f);
}

void Picnic(Painter& p) {
    p.Fill(0xfffaf0, 0xfffaf0);
    p.Stripes(5, -5, 1, {0xff9a94, 0.26f});
    // Rows as high as the stripes are wide, in the same translucent ink. Where they cross, two
    // layers of 0.26 cover about 0.45, which makes the darker squares of the cloth.
    for (float y = -4; y < 5; y += 2)
        p.Box(0, y, 24, 1, {0xff9a94, 0.26f});
}

}
