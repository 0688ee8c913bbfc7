/*
 * Paints the festive backdrops: a palace, a party, a stage and a circus tent. Each lays down its
 * background first, then the floor or ring, then props, and finishes with what hangs or stands at
 * the front. Spotlights and swags are shared helpers that fit the fixed width of 24, and the flags
 * come from the Painter. Translucent light has to follow the surface it falls on, or that surface
 * would hide it.
 */
#include "content/kit/backdrops/painter.h"
#include "content/kit/backdrops/scenery.h"

#include <fmt/format.h>

namespace Quorbel::Kit::Paint {
namespace {

using namespace Scenery;

void Spotlights(Painter& p, float floor) {
    // Each beam is 1 wide at the top and 6 at the floor. The left one lands on -4.5 to 1.5 and the
    // right one on -1.5 to 4.5, so they cross in the middle.
    for (int x : {-5, 4})
        p.Path(fmt::format("M{} 5h1L{} {}h-6z", x, x < 0 ? 1.5f : 4.5f, floor), {0xfff8d0, 0.3f}, {0xfff8d0, 0.03f});
}

void Swags(Painter& p, Ink cloth) {
    // Eight swags of 3 fill the width. The gold dot at the start of each covers the joint with the
    // one before.
    for (float x = -12; x < 12; x += 3) {
        p.Path(fmt::format("M{} 5.1V4.7q1.5-1.3 3 0V5.1z", x), cloth.Darker(0.1f), cloth);
        p.Line(fmt::format("M{} 4.7q1.5-1.3 3 0", x), Inks::GOLD, 0.1f).Dot(x, 4.7f, 0.3f, Inks::GOLD);
    }
}

}

void Palace(Painter& p) {
    p.Fill(0xf3dcfa, 0xffe6f0);
    p.Scatter(Art::Shape("sparkle", {0xffffff, 0.7f}, Finish::Flat), 30, 4, -1.6f, 0.3f);
    p.Floor(-2.3f, 0xf7e3f2, true);
    for (float x : {-6.9f, 6.9f}) {
        // The pen stays set for later shapes, so it is switched off again before the columns,
        // which have no outline.
        p.Pen(Inks::WHITE, 0.18f)
            .Path(fmt::format("M{} -.6V2.2a1.1 1.2 0 0 0 2.2 0V-.6z", x - 1.1f), 0xa3dcff, 0xe9f8ff)
            .Pen(Inks::NONE, 0);
        p.Line(fmt::format("M{} -.6V3.4M{} 1.8h2.2m0-1.2h-2.2", x, x - 1.1f), Inks::WHITE, 0.09f);
    }
    for (float x : {-9.4f, -4.5f, 4.5f, 9.4f}) {
        p.Box(x, 1.3f, 0.85f, 7.4f, 0xfffafd).Line(fmt::format("M{} -1.8V5m.4 0V-1.8", x - 0.2f), 0xf0dff2, 0.08f);
        p.Box(x, -2.25f, 1.25f, 0.5f, 0xffdf94, 0.12f);
    }
    // The carpet widens from 4 at the floor line to 7.2 at the front, so it seems to come towards
    // the viewer.
    p.Polygon({{-2, -2.3f}, {2, -2.3f}, {3.6f, -5.1f}, {-3.6f, -5.1f}}, 0xffa3c0)
        .Line("M-1.8-2.35L-3.3-5M1.8-2.35L3.3-5", 0xffe6a0, 0.08f);
    Swags(p, 0xff9fc4);
}

void Party(Painter& p) {
    p.Fill(0xcdf2ee, 0xfff6d9);
    for (int i = 0; i < 4; ++i)
        p.Scatter(Art::Circle(Inks::Rainbow(2 * i).Faded(0.22f), Finish::Flat), 11 + i, 4, -1.7f, 0.2f, i);
    p.Floor(-2.3f, 0xf3cd9c);
    // Three strings of 8 join end to end from -12 to 12.
    for (float x : {-12.0f, -4.0f, 4.0f})
        p.Bunting(x, x + 8, 5);
    for (int side : {-1, 1}) {
        float x = 7.4f * float(side);
        for (int i : {-1, 1, 0})
            p.Put(Balloon(Inks::Rainbow(2 * i + 3 + side).Lighter(0.25f)).Moved({0, 0.5f}), x, -1.6f, i ? 3.5f : 4.2f,
                  19.0f * float(i));
        p.Plant(Art("wrapped-gift").Repainted(side < 0 ? Inks::SKY : Inks::MINT), x, -2.8f, 1.6f);
        p.Plant("wrapped-gift", x + 1.5f * float(side), -2.8f, 1.15f);
    }
}

void Stage(Painter& p) {
    p.Fill(0x43349a, 0x9466cf);
    p.Stars(-1.5f);
    p.Band(-2, -5.1f, 0xdda066, 0xf5c88c);
    for (float x = -12; x <= 12; x += 1.2f)
        p.Line({{x, -2}, {x * 1.4f, -4.5f}}, {0xb87a44, 0.35f}, 0.04f);
    Spotlights(p, -3.2f);
    p.Oval(0, -3.2f, 9.4f, 1.7f, {0xfff8d0, 0.35f});
    Ink red = 0xe84a5f;
    Sketch curtain(24, 10);
    // Only the right-hand curtain is drawn. The sketch has the size of the backdrop, so it and its
    // mirror image both fit when put at (0, 0).
    curtain.Path("M5.4 5Q5.8 1 7.6-.6Q6.8-1.6 6.8-2.7H12.1V5z", red, red.Darker(0.12f));
    curtain.Line("M6.6 5Q6.8 1.4 8.2-.6Q7.7-1.6 7.8-2.6M8 5Q8 1.6 8.9-.6V-2.6M9.5 5V-2.6M11 5V-2.6", red.Darker(0.25f),
                 0.13f);
    curtain.Line("M7.6-.6Q9.8-1 12 0", Inks::GOLD, 0.2f);
    p.Put(curtain, 0, 0).Put(curtain.Done().FlippedX(), 0, 0);
    Swags(p, red);
    p.Band(-4.5f, -5.1f, 0xa9653f);
    // Sixteen lamps from -11.25 to 11.25, even about the middle. The glow goes under the bulb.
    for (float x = -11.25f; x < 12; x += 1.5f)
        p.Put(Art::Glow(0xfff0a0), x, -4.75f, 0.7f).Dot(x, -4.75f, 0.22f, 0xfffbe0);
}

void Circus(Painter& p) {
    p.Fill(0xfff1dc, 0xffe6c7);
    // Panels are 1.5 wide and 3 apart at the bottom, but half of both at the top, so they seem to
    // gather towards a peak. Their ends at -1.5 are hidden by the band that starts at -0.6.
    for (float x = -15; x < 15; x += 3)
        p.Path(fmt::format("M{} 5Q{} 3 {} -1.5h1.5Q{} 3 {} 5z", x * 0.5f + 0.4f, x * 0.95f + 0.75f, x + 0.75f,
                           (x + 1.5f) * 0.95f + 0.75f, x * 0.5f + 1.15f),
               0xff9d97, 0xffc0b0);
    p.Band(-0.6f, -5.1f, 0x8f7fd6, 0x7466c4);
    p.Band(-0.5f, -0.68f, Inks::GOLD);
    for (float x = -11.25f; x < 12; x += 1.5f)
        p.Put(Art::Star(0xffe58a, Finish::Flat), x, -1.15f, 0.42f);
    p.Oval(0, -4.1f, 23, 5.2f, 0xf0605f)
        .Oval(0, -4.2f, 22.2f, 4.9f, Inks::WHITE)
        .Oval(0, -4.35f, 21.8f, 4.9f, 0xffdf9e);
    // Stretched to 7 by 2.2, the star looks as if it lies flat in the ring.
    p.Put(Art::Star({0xffffff, 0.35f}, Finish::Flat).Stretched(7, 2.2f), 0, -3.5f);
    Spotlights(p, -3.2f);
    for (float x : {-12.0f, -4.0f, 4.0f})
        p.Bunting(x, x + 8, 4.6f);
    Swags(p, 0x6f8ff0);
}

}
