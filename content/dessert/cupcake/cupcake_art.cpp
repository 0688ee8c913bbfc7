/*
 * Draws the parts of the cupcake game, from the empty liner to the piped cream and its buttons.
 * The drawing functions keep no state: batter and cream colours come in as an ink, picked by the
 * caller from Pastes() or Creams(), while the liner, tray and oven have their own. Sizes are in
 * each drawing's own units; cupcake.cpp scales them and places glows, streams and cups to suit, so
 * a change of shape here may need one there.
 */
#include "content/dessert/cupcake/cupcake_art.h"

namespace Quorbel::Kit::CupcakeArt {
namespace {

constexpr Ink LINER = 0x7fc8f0, LINER_DARK = 0x4e98c4, TIN = 0xb9c3cf, TIN_DARK = 0x7d8896;

}

const List<Flavour>& Pastes() {
    // Lists of batter sprites are filled in this order and the names become part of the sprite
    // names, so keep them different from each other.
    static const List<Flavour> PASTES = {
        {"butter", 0xffe08a}, {"strawberry", 0xffa9c4}, {"kiwi", 0xb7e27a}, {"choco", 0x9a5c38}, {"vanilla", 0xf7d39a}};
    return PASTES;
}

const List<Flavour>& Creams() {
    // New creams belong at the end: the piping tool and its dabs begin with entry 4, the vanilla
    // one.
    static const List<Flavour> CREAMS = {{"cream", 0xfffaf0},
                                         {"strawberry", 0xff9ec4},
                                         {"blueberry", 0xaeb6ff},
                                         {"choco", 0x8a5232},
                                         {"vanilla", 0xfff0c2}};
    return CREAMS;
}

Art Liner() {
    Sketch liner(1.4f, 1);
    liner.Pen(LINER_DARK, 0.04f).Path("M-.62 .42L-.46-.46L.46-.46L.62 .42z", LINER).Pen(Inks::NONE, 0);
    for (int i = -3; i <= 3; ++i)
        liner.Line({{0.14f * float(i), 0.38f}, {0.1f * float(i), -0.42f}}, LINER_DARK.Lighter(0.3f), 0.04f);
    return Art(liner).Outlined(Inks::WHITE, 0.03f);
}

Art Batter(Ink ink) {
    return Art::Oval(1.2f, 0.32f, ink, Finish::Matte).Outlined(ink.Darker(0.2f), 0.03f);
}

Art Muffin(Ink ink, int stage) {
    Sketch muffin(1.4f, 1.6f);
    // The dome's top lies at y = dome, half the oval's height less its shift of 0.05: 0.12 at
    // stage 0 and 0.72 at stage 5, under the frame's edge at 0.8. One more stage would reach 0.84
    // and leave the frame.
    const float dome = 0.12f + 0.12f * float(stage);
    muffin.Pen(ink.Darker(0.3f), 0.04f).Oval(0, -0.05f, 1.3f, dome * 2 + 0.1f, stage > 3 ? ink.Darker(0.12f) : ink);
    muffin.Pen(LINER_DARK, 0.04f).Path("M-.62 0L-.46-.78L.46-.78L.62 0z", LINER).Pen(Inks::NONE, 0);
    for (int i = -3; i <= 3; ++i)
        muffin.Line({{0.14f * float(i), -0.04f}, {0.1f * float(i), -0.74f}}, LINER_DARK.Lighter(0.3f), 0.04f);
    return Art(muffin).Outlined(Inks::WHITE, 0.03f);
}

Art BakedCupcake(Ink ink) {
    Sketch cake(2, 2);
    cake.Pen(ink.Darker(0.35f), 0.05f).Oval(0, 0.1f, 1.9f, 0.9f, ink.Darker(0.1f)).Pen(Inks::NONE, 0);
    cake.Oval(-0.4f, 0.3f, 0.5f, 0.16f, ink.Lighter(0.3f));
    cake.Pen(LINER_DARK, 0.05f).Path("M-.9 .05L-.68-.95L.68-.95L.9 .05z", LINER).Pen(Inks::NONE, 0);
    for (int i = -4; i <= 4; ++i)
        cake.Line({{0.19f * float(i), 0}, {0.14f * float(i), -0.9f}}, LINER_DARK.Lighter(0.3f), 0.05f);
    return Art(cake).Outlined(Inks::WHITE, 0.04f);
}

Art Tray() {
    // At the 6 units across that PourStep uses, the hollows at 1.2 land at 1.44, about under the
    // cups at 1.4.
    return Sketch(5, 1.4f)
        .Pen(TIN_DARK, 0.06f)
        .Box(0, -0.2f, 4.9f, 0.9f, TIN, 0.3f)
        .Pen(Inks::NONE, 0)
        .Oval(-1.2f, 0.15f, 1.8f, 0.4f, TIN_DARK)
        .Oval(1.2f, 0.15f, 1.8f, 0.4f, TIN_DARK)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

Art Bowl() {
    return Sketch(2.4f, 1.4f)
        .Pen(0xd25b88, 0.06f)
        .Path("M-1.1 .4Q-1.05-.6 0-.62Q1.05-.6 1.1 .4z", 0xff9cc0)
        .Pen(Inks::NONE, 0)
        .Line({{-0.7f, -0.05f}, {-0.3f, -0.35f}}, {0xffffff, 0.6f}, 0.07f)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

Art BowlBatter(Ink ink) {
    return Art::Oval(2.1f, 0.38f, ink, Finish::Matte).Outlined(ink.Darker(0.2f), 0.03f);
}

Art BatterStream(Ink ink) {
    return Art::Box(0.24f, 2, ink, 0.12f, Finish::Matte).Outlined(ink.Darker(0.2f), 0.02f);
}

Art Oven() {
    return Sketch(6, 5)
        .Pen(0xb7475f, 0.08f)
        .Box(0, 0, 5.8f, 4.8f, 0xff7f9c, 0.5f)
        .Pen(0x5c3340, 0.08f)
        .Box(0, 0.3f, 4.2f, 2.6f, 0x4a2f3a, 0.35f)
        .Pen(Inks::NONE, 0)
        .Box(0, 1.95f, 4.4f, 0.14f, 0xffd0db, 0.07f)
        .Dot(-1.8f, -1.8f, 0.55f, 0xffd23f)
        .Dot(-0.9f, -1.8f, 0.55f, 0xffd23f)
        .Box(1, -1.8f, 2.2f, 0.3f, 0xffd0db, 0.15f)
        .Line({{-1.8f, 1.3f}, {-1.2f, 1.5f}}, {0xffffff, 0.35f}, 0.12f)
        .Done()
        .Outlined(Inks::WHITE, 0.05f);
}

Art Heat() {
    return Art::Box(4, 2.2f, {0xffa040, 0.8f}, 0.35f, Finish::Flat);
}

Art CreamLayer(Ink ink, int layer) {
    // The frame stays 1 wide while the cream narrows from 1 to 0.78 and 0.56, so the layers share
    // one scale.
    const float width = 1 - 0.22f * float(layer);
    Sketch part(1, 0.5f);
    part.Pen(ink.Darker(0.25f), 0.03f).Box(0, 0, width, 0.36f, ink, 0.18f).Pen(Inks::NONE, 0);
    for (int i = 0; i < 4; ++i)
        part.Line({{-width / 2 + 0.12f + width * 0.25f * float(i), 0.1f},
                   {-width / 2 + 0.2f + width * 0.25f * float(i), -0.08f}},
                  ink.Darker(0.12f), 0.025f);
    part.Oval(-width * 0.2f, 0.09f, width * 0.3f, 0.07f, {0xffffff, 0.6f});
    return Art(part).Outlined(Inks::WHITE, 0.02f);
}

Art LayerGuide(int layer) {
    // Must match the width in CreamLayer, as the guide rings the place where that cream will lie.
    const float width = 1 - 0.22f * float(layer);
    // Two half arcs, there and back, since one SVG arc can't return to its own starting point.
    return Sketch(1, 0.5f)
        .Line(Format("M{} 0A{} .18 0 1 1 {} 0A{} .18 0 1 1 {} 0", -width / 2, width / 2, width / 2, width / 2,
                     -width / 2),
              {0xffffff, 0.9f}, 0.035f, 0.07f)
        .Done();
}

Art Dab(Ink ink) {
    return Art::Circle(ink, Finish::Matte)
        .With(Art::Circle(ink.Lighter(0.3f), Finish::Flat), {-0.1f, 0.1f}, 0.4f)
        .Outlined(ink.Darker(0.2f), 0.04f);
}

Art PipingBag(Ink ink, bool squeezed) {
    // This is the control point of the side curves, not their edge: at its midpoint the curve
    // reaches 0.11 + bulge / 2, so 0.36 at rest and 0.42 squeezed. It must be positive, as the
    // path text puts a minus in front of it.
    const float bulge = squeezed ? 0.62f : 0.5f;
    Sketch bag(1, 1.6f);
    bag.Pen(0x9aa6b4, 0.04f).Path("M-.12 .1L.12 .1L0-.05z", 0xd4dbe3);
    bag.Pen(ink.Darker(0.3f), 0.04f)
        .Path(Format("M-.14 .12Q-{0} .7-.3 1.25L.3 1.25Q{0} .7 .14 .12z", bulge), ink)
        .Pen(Inks::NONE, 0)
        .Box(0, 1.3f, 0.7f, 0.12f, 0xffffff, 0.06f);
    return Art(bag).Outlined(Inks::WHITE, 0.03f);
}

Art CreamButton(Ink ink, bool pressed) {
    const Art blob = Art::Circle(ink, Finish::Matte).With(Art::Circle(ink.Lighter(0.3f)), {-0.12f, 0.12f}, 0.4f);
    return RoundButton(blob, pressed ? Ink(0xffd23f) : Ink(Inks::WHITE)).Shadowed();
}

}
