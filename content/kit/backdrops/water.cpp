/*
 * Paints four watery backdrops, and each function lays its shapes on the Painter it is given from
 * back to front. Sky, sun and clouds go first, then what stands far off, then water or sand, then
 * what is near. The order of calls is therefore part of the picture, as a later shape hides the
 * foot of an earlier one. Heights grow upwards from the middle, so small or negative ones are near
 * the viewer.
 */
#include "content/kit/backdrops/painter.h"
#include "content/kit/backdrops/scenery.h"

namespace Quorbel::Kit::Paint {
namespace {

using namespace Scenery;

Art Ripple() {
    return Sketch(4, 1).Line("M-1.8 .2q.6-.6 1.2 0q.6-.6 1.2 0q.6-.6 1.2 0", {0xffffff, 0.45f}, 0.18f);
}

// The palm goes first so that the sand lies over the foot of its trunk.
void Island(Painter& p, float x, float y) {
    p.Plant(Palm(), x + 0.1f, y + 0.3f, 2);
    p.Oval(x, y, 3.2f, 1, 0xffe2a0);
}

Art Reeds() {
    return Sketch(5, 10)
        .Line("M0-5Q0 0-.4 4.8M.6-5Q1-1 1.8 3M-.6-5Q-1-2-2.2 .6M.2-5Q1.6-3 2.3-1.4", 0x4fa856, 0.28f)
        .Line("M-.2 2.2L-.33 4M1.35 .7L1.65 2.3", 0xa5714b, 0.8f);
}

}

void Beach(Painter& p) {
    p.Fill(0x74cdfb, 0xffffff);
    p.Put(Sun(), 4.8f, 3.6f, 2.6f);
    p.Clouds();
    p.Band(1, -2, 0x45b8ee, 0x8cecea);
    p.Scatter(Ripple(), 15, 0.7f, -0.6f, 0.8f);
    p.Put("sailboat", -3.6f, 1.3f, 0.9f);
    // This white ridge starts 0.25 higher than the sand painted over it next, so a strip of it
    // stays in sight as foam.
    p.Hills(-0.95f, 0.12f, 7, 0, Inks::WHITE, Inks::WHITE);
    p.Hills(-1.2f, 0.1f, 7, 0.3f, 0xffedbb, 0xfbd88f);
    p.Plant(Palm(), -7, -2.2f, 6);
    p.Plant(Palm().FlippedX(), 9.4f, -2, 5.2f);
    p.Plant("umbrella-on-ground", 6.9f, -2.4f, 2.6f);
    p.Scatter(Art::Circle(0xeec47c, Finish::Flat), 50, -1.7f, -4.9f, 0.08f);
    p.Put(Art::Star(0xff9d80, Finish::Matte), -6, -4.3f, 0.7f, 15).Put("spiral-shell", 8, -4.2f, 0.7f);
}

void Sea(Painter& p) {
    p.Band(5, 0, 0x7fd0fb, 0xf0fbff);
    p.Put(Sun(), 5, 3.6f, 2.6f);
    p.Clouds();
    Island(p, -7, 1.1f);
    // From here each row starts 1.6 lower than the last and covers its lower part; the first one
    // also hides the island's base.
    p.Hills(1, 0.07f, 16, 0, 0x6fd6f5, 0x3aa5e8);
    p.Hills(-0.6f, 0.11f, 12, 0.5f, 0x58c5f2, 0x3399e2);
    p.Hills(-2.2f, 0.14f, 9, 0, 0x47b3ee, 0x2f8fdc);
    p.Hills(-3.8f, 0.17f, 7, 1, 0x3aa2e8, 0x2b88d8);
    p.Scatter(Ripple(), 17, 0.5f, -4.7f, 0.9f);
}

void Pond(Painter& p) {
    p.Band(5, 0, 0x8ad4fb, 0xf4fdff);
    p.Clouds();
    p.Humps(1.5f, 13, 0x9edb9a);
    for (float x : {-7.4f, 7.8f})
        p.Plant(Tree(), x, 1.1f, 3.4f);
    p.Band(1.3f, -5, 0xb0e674);
    // The pale bank and the water differ by 0.15 in height and share their next three numbers, so
    // their edges run parallel; change those numbers in both.
    p.Hills(0.7f, 0.12f, 3, 0, 0xd9efb0, 0xd9efb0);
    p.Hills(0.55f, 0.12f, 3, 0, 0x9ce8ee, 0x4cbbe0);
    p.Scatter(Ripple(), 15, 0, -4.7f, 0.9f);
    Art pad = Art::Path(2, 1, "M0 0L.8-.3A1 .5 0 1 0 .98 .08z", 0x63c46c, Finish::Flat);
    p.Put(pad, -6.4f, -3.9f, 2)
        .Put(pad, 9.4f, -1.2f, 1.6f)
        .Put(pad.FlippedX(), 6.6f, -4.2f, 1.8f)
        .Put(pad, -9.6f, -1.4f, 1.5f);
    p.Put("lotus", -6.6f, -3.6f, 0.9f).Put("lotus", 9.2f, -0.95f, 0.7f);
    for (Vec2 at : {Vec2{-8.6f, -5}, {8.4f, -5}, {10.6f, -5}, {-5.8f, 0.3f}, {6, 0.3f}})
        p.Plant(Reeds(), at.x, at.y, at.y < 0 ? 3 : 1.6f);
}

void Underwater(Painter& p) {
    p.Fill(0x6fdcf0, 0x2a86d6);
    // For x = -9 the shaft spans -9 to -7.9 at the top, and -7.7 to -5.3 at its foot 8 lower.
    for (float x : {-9.0f, -4.5f, -0.5f, 4.0f, 8.0f})
        p.Path("M" + std::to_string(x) + " 5h1.1l2.6-8h-2.4z", {0xffffff, 0.2f}, {0xffffff, 0});
    p.Hills(-2.2f, 0.6f, 3, 1, 0x3a9ddd, 0x2f8ad2);
    for (float x : {-8.8f, -4.2f, 4.6f, 9.6f})
        p.Plant(Seaweed(0x3fabd8), x, -3.2f, 3);
    // Painted after the pale weeds, whose roots at -3.2 it covers; the weeds that follow stand on
    // it.
    p.Hills(-3.15f, 0.15f, 4, 0, 0xfbe6b0, 0xeec98a);
    for (auto [x, size] : {std::pair{-10.6f, 3.4f}, {-7.2f, 4.2f}, {7.4f, 3.8f}, {10.8f, 3.0f}})
        p.Plant(Seaweed(), x, -3.8f, size);
    p.Plant(Rock(0x9a9fdc), -8.6f, -4, 2.3f);
    p.Plant(Rock(0x9a9fdc), 8.9f, -4, 1.9f);
    p.Plant(Coral(), -6.1f, -4, 1.7f);
    p.Plant(Coral(0xffb066).FlippedX(), 6.2f, -4, 1.5f);
    p.Plant(Coral(0xd39af2), 10, -4.3f, 1.4f);
    p.Scatter(Art::Circle(0xdfb878, Finish::Flat), 40, -3.6f, -4.9f, 0.09f);
    p.Put(Art::Star(0xff9d80, Finish::Matte), -4.6f, -4.5f, 0.6f, 15).Put("spiral-shell", 4.4f, -4.5f, 0.55f);
    p.Scatter(
        Art::Ring({0xffffff, 0.4f}, 0.09f).With(Art::Circle({0xffffff, 0.5f}, Finish::Flat), {-0.17f, 0.17f}, 0.2f), 21,
        4.6f, -2, 0.3f);
}

}
