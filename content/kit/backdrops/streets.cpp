/*
 * Paints outdoor places with built things in them: a park, a town, a road and a building site. Sky
 * and clouds come first, then distant shapes, then pictures planted along a ground line, then the
 * ground itself. The ground often starts slightly above the feet of what stands on it, which hides
 * their lower edges, so the two heights have to be changed together. The helpers return pictures
 * on their own grids, to be sized by Plant, or draw rows across the full width.
 */
#include "content/kit/backdrops/painter.h"
#include "content/kit/backdrops/scenery.h"

#include <cmath>
#include <fmt/format.h>

namespace Quorbel::Kit::Paint {
namespace {

using namespace Scenery;

void Skyline(Painter& p, float y) {
    for (int i = 0; i < 16; ++i) {
        // i * 7 % 5 runs through 0, 2, 4, 1, 3, so heights go 2.2, 3.2, 4.2, 2.7, 3.7 and no two
        // neighbours are equal. `y` is the foot of the blocks, which are 1.38 wide in steps of
        // 1.5.
        float height = 2.2f + 0.5f * float(i * 7 % 5);
        p.Box(-11.25f + 1.5f * float(i), y + height / 2, 1.38f, height, 0xc4e4f8, 0.1f);
    }
}

void Dashes(Painter& p, float y) {
    for (float x = -11; x < 12; x += 2)
        p.Box(x, y, 1.1f, 0.13f, {0xffffff, 0.85f}, 0.06f);
}

Art BigWheel() {
    Sketch s(10, 11);
    // With no fill, the pen draws just the two rings. It is then switched off so that the cabins
    // get no outline.
    s.Pen(Inks::WHITE, 0.2f).Dot(0, 0.8f, 8, Inks::NONE).Dot(0, 0.8f, 4.6f, Inks::NONE).Pen(Inks::NONE, 0);
    for (int i = 0; i < 8; ++i) {
        // 0.785 is an eighth of a turn in radians, and 0.39 is half of that, so no cabin sits
        // exactly at the top or bottom. Cabins are shifted down from the rim but not turned, so
        // they hang upright.
        Vec2 at{4 * std::cos(0.785f * float(i) + 0.39f), 0.8f + 4 * std::sin(0.785f * float(i) + 0.39f)};
        s.Line({{0, 0.8f}, at}, Inks::WHITE, 0.14f)
            .Box(at.x, at.y - 0.4f, 1.5f, 1.5f, Inks::Rainbow(i).Lighter(0.3f), 0.55f);
        s.Box(at.x, at.y - 0.2f, 1.05f, 0.5f, 0xf2fbff, 0.2f);
    }
    return s.Line("M-2.2-5.4L0 .8L2.2-5.4", 0xb99ae8, 0.4f).Dot(0, 0.8f, 1.2f, Inks::GOLD);
}

Art Crane() {
    Ink steel = 0xffc247;
    Sketch s(10, 10);
    s.Line("M2-5V4.8L-4.8 3.4H4.6L2 4.8M3-5V3.4M-4.8 3.4V2.8H4.6V3.4", steel, 0.17f);
    // A thinner zigzag braces the mast between x = 2 and 3 up to the arm at 2.8, then a second one
    // fills the arm.
    s.Line("M2-5l1 1l-1 1l1 1l-1 1l1 1l-1 1l1 1l-1 .8M-4.8 2.8l.6 .6l.6-.6l.6 .6l.6-.6l.6 .6l.6-.6l.6 .6l.6-.6l.6 "
           ".6l.6-.6l.6 .6",
           steel, 0.11f);
    s.Line("M-3.6 2.8V.8q-.5-.5 0-.6", 0x8a90a6, 0.08f).Box(4.1f, 2.5f, 1.1f, 0.9f, 0xaab0c2, 0.1f);
    return s.Box(1.7f, 2.2f, 1.4f, 1.1f, 0xff9a4d, 0.2f).Box(1.5f, 2.3f, 0.7f, 0.55f, 0xe6f7ff, 0.1f);
}

Art Cone() {
    return Sketch(8, 10)
        .Polygon({{-3, -4.4f}, {0, 5.6f}, {3, -4.4f}}, 0xff8c42, 0.9f)
        .Polygon({{-1.9f, -0.7f}, {-1.3f, 1.3f}, {1.3f, 1.3f}, {1.9f, -0.7f}}, Inks::WHITE)
        .Box(0, -4.4f, 8, 1.2f, 0xf0742e, 0.5f);
}

}

void Park(Painter& p) {
    p.Band(5, -2, 0x86d2fb, 0xfff8fb);
    p.Clouds();
    std::string coaster = "M-4.8-1.6C-3-1.4-2.8 .7-1.4 .7S.2-.7 1.4-.7S2.6 .1 3.6 .1S5-1.2 6-1.6";
    Painter trestle;
    trestle.Tiles(1, -2, 0.5f, 0xc9c2f2);
    // The lattice is a whole backdrop of small tiles, clipped to the shape under the track. Both
    // use the same string and the same size of frame, so they line up at (0, 0). The humps drawn
    // next cover the foot.
    p.Put(trestle.Done().Clipped(coaster), 0, 0).Line(coaster, 0xf7b5d2, 0.18f);
    p.Humps(-1.5f, 18, 0xa3df9a);
    p.Plant(BigWheel(), -7, -2, 6);
    p.Plant(Tent(0x8fb4f5), 10, -2, 3);
    p.Plant(Tent(), 6.9f, -2, 4);
    p.Plant(Tree(), -10.8f, -2, 2.6f);
    // The grass starts at -1.85 and so covers the feet of the wheel, tents and tree, which stand
    // at -2.
    p.Band(-1.85f, -2.4f, 0xa5df72);
    p.Hills(-2.3f, 0.06f, 3, 0, 0xffeccb, 0xfbd9a8);
    p.Scatter(Art::Oval(2, 0.7f, {0xe8b878, 0.35f}, Finish::Flat), 26, -2.7f, -4.8f, 0.6f);
    for (float x : {-12.0f, -4.0f, 4.0f})
        p.Bunting(x, x + 8, 5.05f);
}

void Town(Painter& p) {
    p.Band(5, -2, 0x86d2fb, 0xffffff);
    p.Clouds();
    Skyline(p, -1);
    p.Plant(Building(0xffc4a3), -10.4f, -1, 3.9f);
    p.Plant(Building(0xb9c4f7, 4), -6.6f, -1, 4.7f);
    p.Plant(House(0xfff0c4, 0xf59088), -3.4f, -1, 2.7f);
    p.Plant(Building(0xb5e6d2, 2), 0, -1, 2.7f);
    p.Plant(House(0xffe0e6, 0x88b4ee), 3.4f, -1, 2.7f);
    p.Plant(Building(0xffdf8f), 6.7f, -1, 4.1f);
    p.Plant(House(0xe9e0ff, 0x7fcfae), 10.4f, -1, 2.8f);
    // The trees beside the low middle building are smaller than the outer ones.
    for (float x : {-8.5f, -1.7f, 1.7f, 8.6f})
        p.Plant(Tree(0x86d377), x, -1.05f, std::abs(x) > 2 ? 2.1f : 1.5f);
    p.Band(-1, -1.6f, 0xf2e9dc);
    p.Band(-1.55f, -5.1f, 0xd3cabf);
    // The road leaves 0.15 of the paler band above it as a kerb. It runs from -1.7 to -4.5, so the
    // dashes at -3.1 mark its exact middle.
    p.Band(-1.7f, -4.5f, 0x8790a8, 0x959db3);
    Dashes(p, -3.1f);
    p.Band(-4.5f, -5.1f, 0xf2e9dc);
    p.Band(-4.65f, -5.1f, 0x9ada6a);
}

void Road(Painter& p) {
    p.Band(5, 1, 0x86d2fb, 0xf0fbff);
    p.Clouds();
    p.Hills(2.3f, 0.4f, 3, 1, 0xbfebb8, 0xbfebb8);
    p.Hills(1.7f, 0.15f, 4, 0, 0xa9e272, 0x8fd460);
    for (int i = 0; i < 8; ++i)
        p.Plant(i % 3 == 1 ? Bush() : Tree(i % 2 ? 0x6cc95c : 0x86d35e), -10.5f + 3 * float(i), 1.3f,
                i % 3 == 1 ? 1.3f : 1.9f);
    p.Band(1.05f, -4.65f, 0xf2e9dc);
    // A kerb of 0.15 remains above and below. The dashes at -0.9 and -2.7 split the 5.4 of road
    // into three lanes of 1.8.
    p.Band(0.9f, -4.5f, 0x8790a8, 0x959db3);
    Dashes(p, -0.9f);
    Dashes(p, -2.7f);
}

void Site(Painter& p) {
    p.Band(5, -2, 0x8ad4fb, 0xfffff8);
    p.Clouds();
    Skyline(p, -1.5f);
    p.Plant(Crane(), 5.8f, -1.5f, 5.8f);
    p.Line("M-9.4-1.5V2.4M-7.7-1.5V2.4M-6-1.5V1.2M-9.7 2.2H-7.4M-9.7 1H-5.7M-9.7-.2H-5.7M-9.4 1L-7.7 2.2M-7.7-.2L-6 1",
           0xf09a82, 0.15f);
    for (float x = -11.5f; x < 12; x += 1)
        p.Box(x, -1, 0.96f, 1.1f, int(x + 12) % 2 ? 0xe6eef5 : 0xd3e2f0, 0.06f);
    // The panels end at -1.55 and the crane and skyline stand at -1.5, so ground from -1.45 hides
    // all their lower edges. The sand, stones and cones lie on it and must come later.
    p.Band(-1.45f, -5.1f, 0xecc996, 0xd9a96e);
    p.Path("M8-1.9Q9.2 .2 9.9-.2Q10.6-.2 11.7-1.9z", 0xd9a566, 0xcf9858);
    p.Scatter(Rock(0xcf9f6a), 22, -2.1f, -4.8f, 0.28f);
    for (float x : {-7.4f, -6.2f, 6.3f})
        p.Plant(Cone(), x, -2, 0.85f);
}

}
