/*
 * Draws the pictures of the ice cream game from simple shapes and a few named icons. Most
 * flavoured pictures follow one path: the body is drawn in the flavour's cream, Creamy lays
 * stripes over it if the flavour is the rainbow, and details and outlines come last. Pictures that
 * are stacked in the game, such as jar and mix or jug and milk, share a frame so that they line up
 * at equal size. The flavour list is the one piece of shared data, built once and then read.
 */
#include "content/dessert/icecream/icecream_art.h"

#include <cmath>

namespace Quorbel::Kit::IcecreamArt {
namespace {

// GLASS is partly transparent, so what lies behind a jar or jug shows through. CUP is shared by
// PaperCup and CupFront, whose rims have to match.
constexpr Ink WAFFLE = 0xe8a85a, GLASS = {0xdff3ff, 0.55f}, GLASS_EDGE = 0x7fa7c2, STEEL = 0xc9d3de,
              STEEL_DARK = 0x8d99a8, MACHINE = 0xfff4f7, MACHINE_TRIM = 0xff8fb6, CUP = 0x7fd3f0;

// The rainbow's cream is plain white, which would darken to grey, so it gets an ink of its own.
Ink Edge(const Flavour& flavour) {
    return flavour.rainbow ? Ink(0xc779d9) : flavour.cream.Darker(0.3f);
}

/// Slanted stripes of the rainbow, seven to the shorter side of a frame, over more than the frame.
Art Stripes(Vec2 frame) {
    // The square is twice the longer side, so it still covers the frame after the turn by 20
    // degrees. Both sides of the frame must be above zero, because the band is a divisor below.
    const float band = Math::Min(frame.x, frame.y) / 7, side = 2 * Math::Max(frame.x, frame.y);
    Sketch stripes(side, side);
    // Rounds down. For a frame of 8 by 4.6 the band is about 0.66 and the square 16, which gives
    // 24 stripes; the sliver left at the bottom falls outside the frame. Stripes are drawn 2
    // percent too thick to close the seams.
    const int count = static_cast<int>(side / band);
    for (int i = 0; i < count; ++i)
        stripes.Box(0, side / 2 - band * (float(i) + 0.5f), side, band * 1.02f, Inks::Rainbow(i % 7).Lighter(0.35f));
    return Art(stripes).Rotated(20);
}

}

// Made at the first call and returned by reference afterwards. The order matters, since places and
// sprite lists are matched to it by index. The first text goes into node, state and sound names,
// while the third names an icon and may differ, as "blueberry" and "blueberries" do.
const List<Flavour>& Flavours() {
    static const List<Flavour> FLAVOURS = {
        {"strawberry", 0xffa3c6, "strawberry", "Strawberry!"}, {"banana", 0xffe682, "banana", "Banana!"},
        {"blueberry", 0xa7b1ff, "blueberries", "Blueberry!"},  {"mint", 0xa4ebcb, "herb", "Mint!"},
        {"choco", 0xa8683f, "chocolate-bar", "Chocolate!"},    {"rainbow", 0xffffff, "rainbow", "Rainbow!", true},
    };
    return FLAVOURS;
}

// Returns the shape unchanged unless the flavour is the rainbow. The stripes are cut to the shape
// and laid on top of what it already shows, so details that must stay clear of them are added
// after this call.
Art Creamy(const Art& outline, const Flavour& flavour) {
    if (!flavour.rainbow)
        return outline;
    return outline.With(Stripes(outline.Size()).Inside(outline));
}

Art Scoop(const Flavour& flavour) {
    Sketch scoop(1, 1);
    const Ink ink = flavour.cream;
    scoop.Pen(Edge(flavour), 0.03f).Oval(0, 0.08f, 0.92f, 0.78f, ink).Pen(Inks::NONE, 0);
    // Six dots from -0.38 to 0.38, each 0.2 wide but 0.152 apart, overlap into a ruffled lower
    // rim. They are drawn without a pen and cover the oval's edge there.
    for (int i = 0; i < 6; ++i)
        scoop.Dot(-0.38f + 0.152f * float(i), -0.26f, 0.2f, ink);
    const Art body = Art(scoop);
    // Kept apart from the body and added after Creamy, so that the rainbow's stripes do not hide
    // the shine.
    Sketch shine(1, 1);
    shine.Oval(-0.2f, 0.3f, 0.28f, 0.11f, {0xffffff, 0.6f}).Dot(0.18f, 0.36f, 0.06f, {0xffffff, 0.6f});
    return Creamy(body, flavour).With(shine).Outlined(Inks::WHITE, 0.025f);
}

Art Curl(const Flavour& flavour) {
    Sketch curl(1, 1);
    curl.Pen(Edge(flavour), 0.04f).Oval(0, 0, 0.9f, 0.62f, flavour.cream).Pen(Inks::NONE, 0);
    const Art body = Creamy(curl, flavour);
    return body.With(Sketch(1, 1).Line("M-.3 0A.3 .2 0 1 1 .3 0A.2 .14 0 1 1-.1 0", Edge(flavour), 0.045f))
        .Outlined(Inks::WHITE, 0.025f);
}

// Tiers 0, 1 and 2 are 1, 0.76 and 0.52 wide. The frame stays 1 wide for all three; if it shrank
// with the tier, drawing them at one common size would make them equally wide. From tier 5 the
// width would be negative.
Art SoftTier(const Flavour& flavour, int tier) {
    const float width = 1 - 0.24f * float(tier);
    Sketch part(1, 0.5f);
    part.Pen(Edge(flavour), 0.03f).Box(0, 0, width, 0.34f, flavour.cream, 0.17f).Pen(Inks::NONE, 0);
    part.Oval(-width * 0.22f, 0.08f, width * 0.3f, 0.07f, {0xffffff, 0.55f});
    return Creamy(part, flavour);
}

// Uses the frame of SoftTier, so that it keeps its proportion to the tiers when shown at the same
// size.
Art SoftTip(const Flavour& flavour) {
    Sketch tip(1, 0.5f);
    tip.Pen(Edge(flavour), 0.03f).Path("M-.22-.2Q-.2 .1 .02 .22Q.06 .05 .22-.2z", flavour.cream).Pen(Inks::NONE, 0);
    return Creamy(tip, flavour);
}

Art SoftServe(const Flavour& flavour) {
    Sketch swirl(1, 1.3f);
    // The tiers are 0.34 high but 0.3 apart, so they overlap a little and leave no gap. Going
    // upwards lets each one cover the top of the last.
    for (int tier = 0; tier < 3; ++tier)
        swirl.Put(SoftTier(flavour, tier), 0, -0.45f + 0.3f * float(tier));
    swirl.Put(SoftTip(flavour), 0, 0.45f);
    return Art(swirl).Outlined(Inks::WHITE, 0.02f);
}

Art WaffleCone() {
    // One outline serves as the filled shape and as the clip for the grid, so the two cannot come
    // apart.
    const std::string cone = "M-.5 .6L0-.7L.5 .6z";
    Sketch grid(1, 1.4f);
    // Nine lines lean each way and reach beyond the cone at both ends; the clip trims them. The
    // rim is drawn afterwards and hides their upper ends.
    for (int i = -4; i <= 4; ++i)
        grid.Line({{0.16f * float(i) - 0.6f, -0.8f}, {0.16f * float(i) + 0.6f, 0.8f}}, WAFFLE.Darker(0.25f), 0.03f)
            .Line({{0.16f * float(i) + 0.6f, -0.8f}, {0.16f * float(i) - 0.6f, 0.8f}}, WAFFLE.Darker(0.25f), 0.03f);
    return Sketch(1, 1.4f)
        .Pen(WAFFLE.Darker(0.4f), 0.035f)
        .Path(cone, WAFFLE)
        .Pen(Inks::NONE, 0)
        .Put(grid.Done().Clipped(cone), 0, 0)
        .Pen(WAFFLE.Darker(0.4f), 0.03f)
        .Box(0, 0.6f, 1.08f, 0.18f, WAFFLE.Lighter(0.2f), 0.09f)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

Art PaperCup() {
    return Sketch(1.4f, 1)
        .Pen(CUP.Darker(0.35f), 0.04f)
        .Path("M-.66 .42L-.48-.46L.48-.46L.66 .42z", CUP)
        .Pen(Inks::NONE, 0)
        .Box(0, -0.05f, 1.1f, 0.14f, Inks::WHITE.Faded(0.85f))
        .Dot(-0.3f, 0.2f, 0.12f, Inks::WHITE)
        .Dot(0.05f, 0.22f, 0.12f, Inks::WHITE)
        .Dot(0.38f, 0.2f, 0.12f, Inks::WHITE)
        .Pen(CUP.Darker(0.35f), 0.035f)
        .Box(0, 0.42f, 1.42f, 0.14f, CUP.Lighter(0.3f), 0.07f)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

// The rim of PaperCup alone, with the same pen, width and colour. The finished cup lays it over
// the rim at the same size, so change both together.
Art CupFront() {
    return Sketch(1.4f, 0.3f).Pen(CUP.Darker(0.35f), 0.035f).Box(0, 0, 1.42f, 0.14f, CUP.Lighter(0.3f), 0.07f).Done();
}

Art BlenderJar() {
    return Sketch(1.6f, 2.4f)
        .Pen(GLASS_EDGE, 0.05f)
        .Path("M-.65 .95L-.55-1.1L.55-1.1L.65 .95z", GLASS)
        .Line("M.62 .7Q.95 .6 .88 0Q.84-.5 .56-.6", GLASS_EDGE, 0.09f)
        .Pen(Inks::NONE, 0)
        .Box(0, 1.05f, 1.5f, 0.25f, 0xff7aa8, 0.12f)
        .Box(0, 1.2f, 0.4f, 0.12f, Ink(0xff7aa8).Darker(0.2f), 0.06f)
        .Line({{-0.4f, 0.7f}, {-0.34f, -0.8f}}, {0xffffff, 0.7f}, 0.06f)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

Art BlenderBase() {
    return Sketch(2, 1)
        .Pen(0xd25b88, 0.05f)
        .Path("M-.8 .45L.8 .45L.95-.45L-.95-.45z", 0xff8fb6)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.38f, 1.5f, 0.1f, 0xffc3d8, 0.05f)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

// Pressed, the button turns green and its lighter disc sinks from 0.04 to -0.02, which makes it
// look pushed in.
Art BlenderButton(bool pressed) {
    const Ink ink = pressed ? Ink(0x3fbf6a) : Ink(0xffd23f);
    const Art power = Sketch(1, 1)
                          .Line("M-.22 .2A.3 .3 0 1 0 .22 .2", Inks::WHITE, 0.1f)
                          .Line({{0, 0.34f}, {0, 0}}, Inks::WHITE, 0.1f);
    return Art::Circle(ink)
        .With(Art::Circle(ink.Lighter(0.2f)), {0, pressed ? -0.02f : 0.04f}, 0.8f)
        .With(power, {}, 0.8f)
        .Outlined(Inks::WHITE, 0.06f)
        .Shadowed();
}

// Drawn on the frame of BlenderJar. At its top, y = 0.5, it is 0.62 to each side, just inside the
// glass wall at about 0.63.
Art Mix(const Flavour& flavour) {
    const Art fill = Art::Path(1.6f, 2.4f, "M-.62 .5L-.55-1.08L.55-1.08L.62 .5z", flavour.cream, Finish::Matte);
    Sketch foam(1.6f, 2.4f);
    for (int i = 0; i < 6; ++i)
        foam.Dot(-0.52f + 0.21f * float(i), 0.5f, 0.22f, flavour.cream.Lighter(0.35f));
    return Creamy(fill, flavour).With(foam);
}

// The spout is on the right and the handle on the left; callers mirror the picture to pour the
// other way.
Art Jug() {
    return Sketch(1.6f, 2)
        .Pen(GLASS_EDGE, 0.05f)
        .Path("M-.55 .75L-.45-.9L.45-.9L.55 .75L.75 .85L.2 .85z", GLASS)
        .Line("M-.52 .55Q-.88 .45-.8-.05Q-.76-.45-.48-.55", GLASS_EDGE, 0.1f)
        .Pen(Inks::NONE, 0)
        .Line({{0.3f, 0.55f}, {0.24f, -0.7f}}, {0xffffff, 0.7f}, 0.06f)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

// On the frame of Jug and a little narrower than the glass. The lighter oval covers the straight
// upper edge and gives the milk a surface.
Art JugMilk(const Flavour& flavour) {
    const Art fill = Art::Path(1.6f, 2, "M-.5 .35L-.43-.87L.43-.87L.5 .35z", flavour.cream, Finish::Matte);
    return Creamy(fill, flavour).With(Art::Oval(0.95f, 0.16f, flavour.cream.Lighter(0.3f), Finish::Flat), {0, 0.35f});
}

// Centred on its own middle; a caller that wants it to hang from a spout moves it down by half its
// height, which is 1.
Art Stream(const Flavour& flavour) {
    const Art stream = Art::Box(0.22f, 2, flavour.cream, 0.11f, Finish::Matte);
    return Creamy(stream, flavour).Outlined(Edge(flavour), 0.02f);
}

Art Plate() {
    return Sketch(1, 1)
        .Pen(0xc9d3e6, 0.03f)
        .Dot(0, 0, 0.96f, Inks::WHITE)
        .Pen(Inks::NONE, 0)
        .Dot(0, 0, 0.7f, 0xeef2f9)
        .Done()
        .Shadowed();
}

Art FlavourButton(const Flavour& flavour) {
    const Art blob = Art::Circle(flavour.rainbow ? Ink(0xffffff) : flavour.cream, Finish::Matte);
    return Plate().With(Creamy(blob, flavour).Faded(0.8f), {}, 0.7f).With(Art(flavour.fruit), {0, 0.02f}, 0.62f);
}

// The head ends at y = -0.1 and the foot begins at -1.1. The column on the left joins them, and
// the space between, under the nozzle, is left open for what is being filled.
Art Machine() {
    return Sketch(3.2f, 4.6f)
        .Pen(MACHINE_TRIM.Darker(0.3f), 0.06f)
        .Box(0, 1.1f, 3, 2.4f, MACHINE, 0.35f)
        .Box(0, -1.7f, 3, 1.2f, MACHINE, 0.25f)
        .Box(-1.3f, -0.4f, 0.4f, 1.6f, MACHINE, 0.1f)
        .Pen(Inks::NONE, 0)
        .Box(0, 2.05f, 3, 0.35f, MACHINE_TRIM, 0.17f)
        .Box(0, 0.2f, 2.6f, 0.18f, MACHINE_TRIM.Lighter(0.2f), 0.09f)
        .Oval(-0.6f, 1.2f, 0.7f, 0.7f, 0xffd3e2)
        .Put(Art("ice-cream"), -0.6f, 1.2f, 0.6f)
        .Pen(STEEL_DARK, 0.05f)
        .Path("M-.32 0L.32 0L.2-.4L-.2-.4z", STEEL)
        .Pen(Inks::NONE, 0)
        .Box(0, -1.3f, 2.2f, 0.12f, STEEL_DARK, 0.06f)
        .Done()
        .Outlined(Inks::WHITE, 0.04f);
}

// The glowing version is a bare halo without the lever, meant to lie behind the plain one. Both
// use one frame so that they stay aligned.
Art Lever(bool glowing) {
    Sketch lever(0.9f, 1.8f);
    if (glowing)
        lever.Box(0, 0.1f, 0.8f, 1.7f, {0xfff27a, 0.8f}, 0.4f);
    else
        lever.Pen(STEEL_DARK, 0.05f)
            .Box(0, -0.2f, 0.2f, 1.2f, STEEL, 0.1f)
            .Pen(MACHINE_TRIM.Darker(0.3f), 0.05f)
            .Dot(0, 0.55f, 0.55f, MACHINE_TRIM);
    return lever.Done();
}

Art Tub() {
    return Sketch(2.4f, 1.2f)
        .Pen(STEEL_DARK, 0.06f)
        .Path("M-1.1 .35Q-1 -.55 0 -.55Q1 -.55 1.1 .35z", STEEL)
        .Oval(0, 0.35f, 2.2f, 0.42f, STEEL_DARK.Lighter(0.3f))
        .Pen(Inks::NONE, 0)
        .Line({{-0.7f, -0.1f}, {-0.3f, -0.35f}}, {0xffffff, 0.7f}, 0.07f)
        .Done()
        .Outlined(Inks::WHITE, 0.03f);
}

Art TubMilk(const Flavour& flavour) {
    return Creamy(Art::Oval(2, 0.34f, flavour.cream, Finish::Matte), flavour);
}

Art ConeHolder() {
    return Sketch(1.6f, 0.8f)
        .Pen(STEEL_DARK, 0.05f)
        .Box(0, -0.1f, 1.5f, 0.5f, STEEL, 0.12f)
        .Pen(Inks::NONE, 0)
        .Oval(0, 0.12f, 0.7f, 0.16f, STEEL_DARK)
        .Done();
}

Art Freezer() {
    Sketch freezer(9, 2.4f);
    freezer.Pen(0x5b7fa8, 0.06f).Box(0, -0.3f, 8.8f, 1.6f, 0x9ec9f0, 0.3f).Pen(Inks::NONE, 0);
    for (int i = 0; i < 5; ++i)
        freezer.Put(Art("snowflake").Faded(0.7f), -3.6f + 1.8f * float(i), -0.35f, 0.55f);
    freezer.Pen(STEEL_DARK, 0.05f).Box(0, 0.7f, 8.6f, 0.4f, STEEL, 0.15f);
    return freezer.Done().Outlined(Inks::WHITE, 0.04f);
}

Art FreezerButton() {
    return Art::Circle(0x4fb3ff).With(Art("snowflake"), {}, 0.7f).Outlined(Inks::WHITE, 0.06f).Shadowed();
}

// The frozen slab is the liquid one plus frost, so fading from one to the other changes nothing
// but the frost.
Art Slab(const Flavour& flavour, bool frozen) {
    const Art slab = Art::Box(8, 4.6f, flavour.cream, 0.5f, Finish::Matte);
    Art art = Creamy(slab, flavour).Outlined(Edge(flavour), 0.05f);
    if (!frozen)
        return art;
    Sketch frost(8, 4.6f);
    // The dots move right by 0.53 and step down by 0.93, starting again at the top after five.
    // They run from y = 2.05 to -1.67, which keeps them on the slab.
    for (int i = 0; i < 14; ++i)
        frost.Dot(-3.5f + 0.53f * float(i), 2.05f - 0.31f * float(i % 5) * 3, 0.16f, {0xffffff, 0.7f});
    return art.With(frost);
}

// The lighter inside, 8.3 by 4.8, is slightly larger than a Slab of 8 by 4.6, so a border of tray
// shows around the ice cream.
Art Tray() {
    return Sketch(9, 5.4f)
        .Pen(STEEL_DARK, 0.06f)
        .Box(0, 0, 8.8f, 5.2f, STEEL, 0.4f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0, 8.3f, 4.8f, STEEL.Lighter(0.3f), 0.3f)
        .Done();
}

Art Line() {
    return Sketch(0.5f, 4.6f).Line({{0, 2.2f}, {0, -2.2f}}, {0xffffff, 0.85f}, 0.09f, 0.25f).Done();
}

Art Syrup(Ink ink) {
    return Sketch(1.2f, 0.8f)
        .Pen(ink.Darker(0.25f), 0.03f)
        .Path("M-.55 .25Q0 .45 .55 .25L.52 .05Q.46-.3 .4 .02Q.3 .1 .22-.08Q.14-.36 .06-.05Q-.06 .1-.16 -.02Q-.26-.3 "
              "-.34 .0Q-.44 .12-.52 .05z",
              ink)
        .Pen(Inks::NONE, 0)
        .Oval(-0.2f, 0.26f, 0.35f, 0.07f, {0xffffff, 0.5f})
        .Done();
}

Art Sprinkles() {
    Sketch sprinkles(1, 1);
    // Each sprinkle turns 2.4 radians further, about 137 degrees, and moves out by 0.025, which
    // spreads them evenly without visible rows. The radius ends at 0.12 + 13 x 0.025 = 0.445,
    // inside the frame's half of 0.5.
    for (int i = 0; i < 14; ++i) {
        const float turn = 2.4f * float(i), radius = 0.12f + 0.025f * float(i);
        const float x = radius * std::cos(turn), y = radius * std::sin(turn) * 0.8f;
        sprinkles.Line({{x - 0.05f, y - 0.03f}, {x + 0.05f, y + 0.03f}}, Inks::Rainbow(i), 0.06f);
    }
    return sprinkles;
}

Art Slot() {
    return Art::Circle({0xffffff, 0.45f}, Finish::Flat).With(Art::Ring(0xff8fb6, 0.06f)).Sized(1);
}

Art Counter() {
    Sketch counter(24, 3.4f);
    counter.Box(0, 1.4f, 24, 0.5f, 0xfff6fa, 0.1f).Box(0, -0.3f, 24, 3, 0xf7a8c4);
    // Twelve panels 2 apart, centred from -11 to 11, divide the width of 24 evenly.
    for (int i = 0; i < 12; ++i)
        counter.Box(-11 + 2 * float(i), -0.4f, 1.2f, 2.2f, Ink(0xf7a8c4).Lighter(0.25f), 0.25f);
    return counter;
}

}
