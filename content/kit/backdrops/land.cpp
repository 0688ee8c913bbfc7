/*
 * Paints outdoor scenes, from meadow to outer space, and a lawn seen from above. Each function
 * works from back to front on one Painter, so the order of calls decides what hides what: the sky
 * first, then distant hills, then the near ground and what stands on it. Where there is ground,
 * its nearest layer lies close to the ground line given in backdrop.cpp, and the two have to be
 * moved together.
 */
#include "content/kit/backdrops/painter.h"
#include "content/kit/backdrops/scenery.h"

#include <fmt/format.h>

namespace Quorbel::Kit::Paint {
namespace {

using namespace Scenery;

// Grass covers the ground from `top` down, while the flowers keep to a strip near the lower edge,
// out of the way of the game. Call it last, so that they stand in front.
void Blossoms(Painter& p, float top) {
    p.Scatter(Grass(), 22, top, -4.8f, 0.36f);
    p.Scatter(Flower(Inks::WHITE), 9, -4.1f, -4.7f, 0.6f, 1);
    p.Scatter(Flower(0xff9ec4), 7, -4.1f, -4.7f, 0.6f, 4);
}

void Peak(Painter& p, float x, float y, float height, Ink rock) {
    // The snow repeats the rock's slopes: its tip curves round (0, 5.4) from 1 unit down each
    // side, the same as the polygon's rounding. Change corners, rounding and snow together.
    Sketch s(14, 10);
    s.Polygon({{-7, -5}, {0, 5.4f}, {7, -5}}, rock, 1).Path("M.3 4.7L7-5H2z", rock.Darker(0.06f));
    s.Path("M-2.3 2L-.56 4.57Q0 5.4 .56 4.57L2.3 2L1.2 1.2L.4 2.1L-.6 1L-1.4 2.1z", Inks::WHITE);
    // 1.4 is the frame's width over its height, so a peak 3 high is planted 4.2 wide.
    p.Plant(s, x, y, height * 1.4f);
}

// The arms are thick strokes drawn before the trunk, which covers the place where they join; the
// light ribs go on top.
Art Cactus() {
    Ink green = 0x6cbf72;
    return Sketch(6, 10)
        .Line("M0-1.6Q-2.3-1.6-2.3 0V1.6M0-.2Q2.3-.2 2.3 1.4V2.8", green.Darker(0.08f), 1.3f)
        .Path("M-1-5V4A1 1 0 0 0 1 4V-5z", green)
        .Line("M-.35-4.5V3.8M.4-4.5V3.8", green.Lighter(0.3f), 0.1f);
}

Art Barn() {
    Sketch s(10, 9);
    s.Polygon({{-4.2f, -4.5f}, {-4.2f, 0.6f}, {-2.8f, 3}, {0, 4.2f}, {2.8f, 3}, {4.2f, 0.6f}, {4.2f, -4.5f}}, 0xee6f63);
    // The pen is set only after the walls and roof line, so the walls have no edge but the door
    // and the round window do.
    s.Line("M-4.6 .1L-2.9 3.1L0 4.25L2.9 3.1L4.6 .1", Inks::CREAM, 0.5f).Pen(Inks::CREAM, 0.3f);
    s.Box(0, -2.5f, 4.4f, 3.7f, 0xd4564f).Dot(0, 1.6f, 1.7f, 0x9c5548);
    return s.Line("M-2.2-4.3L2.2-.7M2.2-4.3L-2.2-.7M0-4.3V-.7", Inks::CREAM, 0.26f);
}

// A filled trunk, with the branches as one stroked path that starts anew at each M.
Art BareTree(Ink ink) {
    return Sketch(8, 10)
        .Path("M-1.1-5Q-.2-2-.5 1H.3Q.5-2 1.1-5z", ink)
        .Line("M-.1 .6Q0 3 1.2 4Q2 4.6 2.2 3.8M0-1Q-2.6-.4-2.8 2Q-2.8 3.2-3.6 2.9M.2-.2Q2.6 0 3 1.6Q3.2 2.4 3.7 "
              "2.1M-.1 1.6Q-1.4 2.4-1.3 4",
              ink, 0.42f);
}

}

void Meadow(Painter& p) {
    p.Band(5, -2, 0x7fd0fb, 0xf0fcff);
    p.Put(Sun(), 5.2f, 3.5f, 2.8f);
    p.Clouds();
    // The same colour twice leaves the farthest hills without shading, like haze.
    p.Hills(-0.2f, 0.7f, 2, 1, 0xbfebc0, 0xbfebc0);
    for (float x : {-3.9f, -3.1f, 3.4f, 10.9f})
        p.Plant(Tree(0x9adb9a), x, -1, x < -3.5f ? 1.7f : 1.3f);
    p.Hills(-0.9f, 0.4f, 3, 3, 0xa8e383, 0x8fd468);
    // These feet at -1.6 are lower than the near hills drawn next at about -1.4, which cover them,
    // so the trunks seem to grow from behind the rise.
    p.Plant(Tree(), -7.2f, -1.6f, 4.8f);
    p.Plant(Tree(0x86d35e), -10.1f, -1.6f, 3.5f);
    p.Plant(Tree(0x86d35e), 8, -1.6f, 4.2f);
    p.Hills(-1.4f, 0.1f, 2, 0, 0xb4e873, 0x86d05a);
    p.Plant(Bush(), -5.9f, -1.8f, 1.9f);
    p.Plant(Bush(), 9.6f, -1.8f, 2.3f);
    Blossoms(p, -2);
}

void Forest(Painter& p) {
    p.Fill(0xb5ecd9, 0xfaffd9);
    // i * 5 % 3 runs 0, 2, 1 and repeats, so the heights go 3.4, 4.4, 3.9 and the row looks uneven
    // without chance.
    for (int i = 0; i < 12; ++i)
        p.Plant(Fir(0xb4e6bf), -11 + 2 * float(i), -1.9f, 3.4f + 0.5f * float(i * 5 % 3));
    for (float x : {-8.6f, -4.4f, 4.7f, 9.0f})
        p.Box(x, 1.5f, 0.5f, 7, 0xa9cfa4);
    p.Humps(-1.6f, 14, 0x93d791);
    p.Hills(-1.9f, 0.1f, 3, 0, 0xb0e274, 0x7cc659);
    for (float x : {-10.6f, -6.7f, 6.9f, 10.7f}) {
        // The trunk is 1 wide around x and spreads to 2 at the roots. Its top at y = 5 disappears
        // under the leaves drawn later.
        p.Path(fmt::format("M{} -2.4q.55 .5 .5 2.4V5h1V0q-.05-1.9 .5-2.4z", x - 1), 0xa5714b, 0xbd8758);
        p.Line(fmt::format("M{} -.8v1.1m.35 .7v.9m-.3 .6v.6", x - 0.2f), 0x966441, 0.06f);
    }
    // Two rows of leaves, the upper one shifted by 1 to fill the gaps of the lower. Where i is
    // from -2 to 2 they sit 0.9 higher, which keeps the middle open.
    for (auto [y, ink] : {std::pair{4.7f, Ink(0x4aad5c)}, {5.3f, Ink(0x66c465)}})
        for (int i = -6; i <= 6; ++i)
            p.Dot(2 * float(i) + (y > 5 ? 1 : 0), y + (std::abs(i) < 3 ? 0.8f : -0.1f), 2.9f, ink);
    // The upper row runs from x = -11 to 13. The dot at 11 sticks out past the right edge at 12,
    // and this one, 24 further left, shows the same piece at the left edge, so the picture repeats
    // without a seam.
    p.Dot(-13, 5.2f, 2.9f, 0x66c465);
    for (float x : {-8.5f, 8.7f})
        p.Plant(Bush(0x56b85a), x, -2.5f, 2.6f);
    p.Plant("mushroom", -5.5f, -2.6f, 0.7f);
    p.Plant(Fern(), 5.9f, -2.6f, 1.5f);
    Blossoms(p, -2.6f);
}

void Farm(Painter& p) {
    p.Band(5, -2, 0x8ad4fb, 0xfffff5);
    p.Put(Sun(), 5.4f, 3.6f, 2.6f);
    p.Clouds();
    p.Hills(0.1f, 0.5f, 2, 5, 0xf5e39a, 0xf0d070);
    p.Hills(-0.5f, 0.4f, 2, -1, 0xbde592, 0x9ad672);
    // The silo's dome is 1.6 wide on a body of 1.4 and so juts out by 0.1 on both sides.
    p.Box(-9.3f, 0.4f, 1.4f, 3.6f, 0xdfe6ee).Path("M-10.1 2.2a.8 .8 0 0 0 1.6 0z", 0x8fb2d6);
    p.Line("M-9.95 1.2h1.3M-9.95 .2h1.3", 0xc3cfdd, 0.06f);
    p.Plant(Barn(), -6.8f, -1.5f, 4.3f);
    p.Plant(Tree(), 7.2f, -1.5f, 4);
    p.Plant(Tree(0x86d35e), 10.2f, -1.5f, 3);
    p.Band(-1.4f, -5.1f, 0xb4e474, 0x8ad05a);
    // The fence comes in two runs, leaving x from -9 to -4.8 open for the barn.
    p.Fence(-4.8f, 12, -1.5f, 0xfffaf0);
    p.Fence(-12, -9, -1.5f, 0xfffaf0);
    // The two straps of a bale stand 0.25 to either side of its middle.
    for (float x : {8.4f, 9.6f})
        p.Box(x, -1.6f, 1.15f, 0.8f, 0xf7d364, 0.18f)
            .Line(fmt::format("M{} -1.96v.72m.5 0v-.72", x - 0.25f), 0xd9a640, 0.05f);
    Blossoms(p, -2.1f);
}

void Jungle(Painter& p) {
    p.Band(5, -2, 0x7fd8f5, 0xfffde6);
    p.Clouds(0.7f);
    // The smoke grows and thins as it drifts from the crater: 0.7, 1 and 1.2 across, at opacities
    // 0.7, 0.6 and 0.5.
    p.Dot(3.7f, 2.9f, 0.7f, {0xffffff, 0.7f}).Dot(4.2f, 3.5f, 1, {0xffffff, 0.6f}).Dot(5, 3.9f, 1.2f, {0xffffff, 0.5f});
    p.Path("M-.6-1.5Q2 0 2.8 2.2H4.2Q5 0 7.8-1.5z", 0xb58f9c, 0xcfb09c);
    p.Path("M2.8 2.25H4.2L4.55 1.4Q4.2 1 4 1.5Q3.7 .6 3.4 1.4Q3 1.7 2.8 1.3Q2.5 1.1 2.48 1.45z", 0xff9a6b);
    p.Hills(-0.6f, 0.5f, 3, -1, 0xaadfae, 0xaadfae);
    // Comparing floats with == works here, since x holds the very literal it is compared with.
    // That palm is smaller than the other two.
    for (float x : {-4.2f, -2.9f, 9.0f})
        p.Plant(Palm(0x8fd6a0).Faded(0.6f), x, -1.4f, x == -2.9f ? 2.2f : 3);
    p.Humps(-1.6f, 16, 0x7fcf88);
    p.Hills(-1.9f, 0.1f, 3, 0, 0xc5e27a, 0x9acb58);
    p.Plant(Palm(), -6.8f, -2.3f, 6.4f);
    p.Plant(Palm(0x3fb070), -9.8f, -2.2f, 4.6f);
    p.Plant(Palm().FlippedX(), 7.6f, -2.3f, 5.8f);
    p.Plant(Rock(), 10.2f, -2.4f, 2);
    p.Scatter(Grass(0x80b848), 18, -2.6f, -4.8f, 0.36f);
    // Planted at -5.1, below the picture's edge at -5, so the nearest ferns rise from outside the
    // view.
    for (float x : {-9.8f, -6.6f, 6.8f, 10.0f})
        p.Plant(Fern(0x35a565), x, -5.1f, 3.2f);
}

void Snow(Painter& p) {
    p.Fill(0x8cc4f5, 0xeef8ff);
    // Only the first pair names its type and the others take it from there, so it has to stay
    // first in the list.
    for (auto [x, height] : {std::pair{-8.5f, 4.2f}, {-4.2f, 3.2f}, {8.6f, 3.6f}, {4.4f, 4.4f}})
        Peak(p, x, -1.5f, height, 0xb4d0f2);
    p.Hills(-0.9f, 0.35f, 3, 1, 0xe6f2ff, 0xcfe3fa);
    p.Plant(House(0xf3c9a0, 0xf07f78), 9.6f, -1.7f, 2.4f);
    for (auto [x, size] : {std::pair{-10.4f, 3.2f}, {-7.4f, 4.4f}, {-5.6f, 2.7f}, {6.8f, 3.8f}})
        p.Plant(Fir(0x4fae96, true), x, -1.8f, size);
    p.Hills(-1.6f, 0.12f, 2, 0, Inks::WHITE, 0xd5e8fc);
    p.Scatter(Art::Oval(5, 0.6f, 0xc6def8, Finish::Flat), 9, -2.5f, -4.7f, 1.5f);
    // The flakes come last, in front of everything, and end at -1.5, about where the ground
    // begins.
    p.Scatter(Art::Circle({0xffffff, 0.85f}, Finish::Flat), 70, 4.9f, -1.5f, 0.14f);
}

void Desert(Painter& p) {
    p.Band(5, -2, 0x84d4f8, 0xfffbe6);
    p.Put(Sun(), -4.8f, 3.3f, 3.2f).Put(Cloud().Faded(0.7f), 4, 3.7f, 2.4f).Put(Cloud().Faded(0.7f), 9.6f, 2.9f, 2);
    // The mesas reach down to -1.5, so that the dunes drawn next hide their straight lower edges.
    p.Polygon({{2, -1.5f}, {3, 1.1f}, {4.8f, 1.1f}, {5.2f, 0.2f}, {6.3f, 0.2f}, {7, -1.5f}}, 0xf0bb98, 0.3f);
    p.Polygon({{-11.6f, -1.5f}, {-10.6f, 1.4f}, {-8.4f, 1.4f}, {-7.4f, -1.5f}}, 0xf0bb98, 0.3f);
    p.Hills(-0.7f, 0.4f, 2, 5, 0xf9d595, 0xf2bf72);
    p.Hills(-1.5f, 0.2f, 3, 1, 0xffe3a3, 0xf7c877);
    for (auto [x, size] : {std::pair{-6.4f, 3.2f}, {7.4f, 3.6f}, {10.4f, 2}})
        p.Plant(Cactus(), x, -2.1f, size);
    p.Plant(Rock(0xdba887), -8.2f, -2.3f, 1.4f);
    p.Plant(Rock(0xdba887), 6.3f, -2.3f, 0.9f);
    // The t mirrors the first curve, so each ripple rises and then dips.
    p.Scatter(Sketch(4, 1).Line("M-1.8 0q.9 .5 1.8 0t1.8 0", 0xeab866, 0.18f), 14, -2.6f, -4.8f, 1.1f);
}

void Night(Painter& p) {
    p.Fill(0x232a72, 0x7a72c9);
    p.Stars(-0.8f);
    p.Put(Moon(), 5.1f, 3.2f, 3).Put(Cloud().Faded(0.14f), -5, 3.2f, 3.2f).Put(Cloud().Faded(0.14f), 9, 2, 2.8f);
    p.Hills(-1.3f, 0.5f, 2, 1, 0x4a55a8, 0x3c4896);
    for (auto [x, size] : {std::pair{-10.4f, 3.0f}, {-8.6f, 4.0f}, {7.0f, 3.6f}, {8.9f, 2.6f}, {10.6f, 3.4f}})
        p.Plant(Fir(0x2c5c8a), x, -2.6f, size);
    // Recolours the day's house for the night: 0xffe27a replaces 0xd9f4ff, and a dull violet
    // replaces white.
    p.Plant(House(0x9a94d9, 0xb5709c).Swapped(0xd9f4ff, 0xffe27a).Swapped(Inks::WHITE, 0x6a64b4), -6, -2.55f, 2.3f);
    p.Hills(-2.4f, 0.1f, 3, 0, 0x43889a, 0x2c6482);
    p.Scatter(Grass(0x2a6078), 18, -2.9f, -4.8f, 0.36f);
    // The fireflies come after the hills and grass, so that their glow lies over both.
    p.Scatter(Art::Glow(0xf6ff9a), 13, -1.2f, -4.2f, 0.3f, 3);
}

void Halloween(Painter& p) {
    p.Fill(0x38206e, 0xe88a8a);
    p.Stars(0.5f);
    p.Put(Moon(), -4.6f, 2.8f, 4.2f);
    // Made once and put three times, at different sizes and tilts.
    Art bat = Art::Path(4, 2,
                        "M0 .3L.25 .6L.35 .2Q1.2 1 2 .2Q1.4 .2 1.3-.3Q.8 0 .6-.5Q.2-.3 0-.7Q-.2-.3-.6-.5Q-.8 "
                        "0-1.3-.3Q-1.4 .2-2 .2Q-1.2 1-.35 .2L-.25 .6z",
                        0x33205e, Finish::Flat);
    p.Put(bat, -3.9f, 3.2f, 1.1f, 12).Put(bat, 3.4f, 3.8f, 0.8f, -14).Put(bat, 4.6f, 3.2f, 0.6f, 8);
    p.Hills(-1.3f, 0.5f, 2, 3, 0x74489c, 0x5c3a8c);
    p.Plant(House(0x58388c, 0x3e2670).Swapped(0xd9f4ff, 0xffcf5a).Swapped(Inks::WHITE, 0x3e2670).Stretched(0.8f, 1),
            6.4f, -1.3f, 3.4f);
    // The gap from -4.2 to 4.2 leaves the middle free. The near hills drawn later cover the foot
    // of the fence.
    p.Fence(-12, -4.2f, -2.5f, 0x4a2e7c);
    p.Fence(4.2f, 12, -2.5f, 0x4a2e7c);
    p.Plant(BareTree(0x38225f), -7.8f, -2.6f, 5.6f);
    p.Plant(BareTree(0x38225f).FlippedX(), 9.8f, -2.6f, 4.8f);
    p.Hills(-2.4f, 0.1f, 3, 0, 0x594090, 0x3b2a6c);
    p.Scatter(Grass(0x362562), 18, -2.9f, -4.8f, 0.36f);
    // The glow goes down before its lantern, so the light surrounds the pumpkin instead of veiling
    // it.
    for (float x : {-9.8f, -6.1f, 7.6f})
        p.Put(Art::Glow({0xffb040, 0.45f}), x, -2.4f, 2.2f).Put("jack-o-lantern", x, -2.4f, 1.1f);
}

void Sky(Painter& p) {
    p.Fill(0x62bdf8, 0xdff6ff);
    p.Put(Sun(), 5.4f, 3.5f, 2.8f).Put(Rainbow().Faded(0.7f), -6.6f, -1.9f, 9);
    p.Clouds();
    p.Put(Cloud().Faded(0.6f), 7.4f, -0.2f, 2.2f).Put(Cloud().Faded(0.5f), -10.4f, 0.6f, 1.6f);
    // The paler bank is higher and drawn first, so it shows behind the white one.
    p.Humps(-4, 10, 0xebf7ff);
    p.Humps(-4.7f, 13, Inks::WHITE);
}

void Space(Painter& p) {
    p.Fill(0x1c1f5c, 0x47328f);
    // The two nebulae come before the stars, which then shine through undimmed.
    p.Put(Art::Glow({0xe070d8, 0.3f}), -5, -1, 12).Put(Art::Glow({0x50b8f8, 0.28f}), 5.5f, 1.5f, 12);
    p.Stars(-5);
    p.Put("ringed-planet", 6.4f, 3.3f, 2.2f).Put(Moon(), -6.4f, 3.4f, 2).Put("globe-showing-americas", -9.2f, -3, 2.4f);
    p.Put(Art::Circle(0xff9a8a), 9.6f, -2.8f, 1.2f);
}

void Lawn(Painter& p) {
    // Seen from above there is no horizon, so stripes, grass and flowers spread over the full
    // height.
    p.Fill(0xa9e272, 0x97d964);
    p.Stripes(5, -5, 2, {0xffffff, 0.07f});
    p.Scatter(Grass(0x7fc850), 46, 4.8f, -4.8f, 0.36f);
    p.Scatter(
        Art::Shape("flower", {0xffffff, 0.85f}, Finish::Flat).With(Art::Circle(Inks::GOLD, Finish::Flat), {}, 0.3f), 17,
        4.7f, -4.7f, 0.3f, 2);
}

}
