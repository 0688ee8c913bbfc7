/*
 * Draws the signs, buttons and small pieces of the interface. IconArt looks a sign up in a table
 * by its enum value and scales it to one unit. Both forms of RoundButton lay their picture over
 * the same ButtonFace, the icon form adding a darker copy beneath its sign. The hand, card, bubble
 * and shadow are independent drawings.
 */
#include "content/kit/art/icons.h"

#include "content/kit/art/sketch.h"

namespace Quorbel::Kit {
namespace {

/// Paths on a grid of 10.
struct Sign {
    // IconArt draws `stroked` as a thick line and `filled` as an area with a pen of the same ink,
    // which softens its corners.
    const char *stroked, *filled;
    Ink usual;
};

// Rows must stand in the order of Icon, since the enum value is the index.
constexpr Sign SIGNS[] = {
    {"", "M-2.2 3.4L3.6 0L-2.2-3.4z", Inks::GREEN},
    {"", "M-2.6-3h1.2v6h-1.2zM1.4-3h1.2v6h-1.2z", Inks::BLUE},
    {"M3.4-.9A3.5 3.5 0 1 0 2.1 2.8", "M3.9 4L4 1L1 1.2z", Inks::GREEN},
    {"", "M0 4L4.2 .2H2.9V-3.3H1.3V-.6H-1.3V-3.3H-2.9V.2H-4.2z", Inks::ORANGE},
    {"M-2.8-2.8L2.8 2.8M-2.8 2.8L2.8-2.8", "", Inks::RED},
    {"M-3.4-.1L-1-2.6L3.5 2.7", "", Inks::GREEN},
    {"", "M-4 0L-.4 3.4V1.1H3.5V-1.1H-.4V-3.4z", Inks::ORANGE},
    {"", "M4 0L.4 3.4V1.1H-3.5V-1.1H.4V-3.4z", Inks::ORANGE},
    {"", "M0 4L3.4 .4H1.1V-3.5H-1.1V.4H-3.4z", Inks::ORANGE},
    {"", "M0-4L3.4-.4H1.1V3.5H-1.1V-.4H-3.4z", Inks::ORANGE},
    {"M-3.3 0H3.3M0-3.3V3.3", "", Inks::BLUE},
    {"M-3.3 0H3.3", "", Inks::BLUE},
    {"M3 2Q4.4 0 3-2", "M-4-1.2V1.2H-2.2L.4 3.3V-3.3L-2.2-1.2z", Inks::BLUE},
    {"M.6-2V3.6Q1.6 1.8 3.2 1.6", "M-2.7-2.4a1.7 1.4 0 0 0 3.4 0a1.7 1.4 0 0 0-3.4 0z", Inks::PURPLE},
    {"", "M-4-2.8V2.2H-2L-1.2 3.3H1.2L2 2.2H4V-2.8zM-2.2-.2a2.2 2.2 0 0 1 4.4 0a2.2 2.2 0 0 1-4.4 0z", Inks::PURPLE},
    {"M-3 2.7H3M-.4 3.6H.4", "M-2.3 .7H2.3L1.8-3.8H-1.8z", Inks::RED},
    {"M-3.3-3.4H3.3M0 3.6V1", "M-2.3 1H2.3L0-1.5z", Inks::BLUE},
    {"M-2 2C-2 4.6 2.2 4.6 2.2 2C2.2 .4 0 .6 0-1M0-3.7v.01", "", Inks::PURPLE},
    {"", "M0 4.1L1.2 1.5L4 1.2L1.9-.8L2.5-3.5L0-2.1L-2.5-3.5L-1.9-.8L-4 1.2L-1.2 1.5z", Inks::GOLD},
    {"", "M0 1.6C1 4.2 4.2 3.6 3.8 .8Q3.4-1.4 0-3.6Q-3.4-1.4-3.8 .8C-4.2 3.6-1 4.2 0 1.6z", Inks::PINK}};
// Catches an icon added without a row, but not two rows in the wrong order.
static_assert(std::size(SIGNS) == size_t(Icon::Count));

Art ButtonFace(Ink ink) {
    Sketch s(1, 1);
    // The shadow is as wide as the white disc and 0.03 lower, so only a sliver shows beneath. The
    // dark disc is 0.12 narrower than the white one, which leaves a rim of 0.06.
    s.Dot(0, -0.02f, 0.96f, {0x2a1f4d, 0.22f}).Dot(0, 0.01f, 0.96f, Inks::WHITE).Dot(0, 0.01f, 0.84f, ink.Darker(0.2f));
    // This oval touches the dark disc's top at 0.43 but ends at -0.36 where the disc reaches
    // -0.41, so a dark lip shows at the bottom and the button looks raised.
    s.Path("M-.405 .035a.405 .395 0 0 0 .81 0a.405 .395 0 0 0-.81 0z", ink.Lighter(0.25f), ink);
    return s.Line("M-.31 .17Q-.26 .3-.13 .35", {0xffffff, 0.55f}, 0.045f);
}

}

// `icon` is used as an index unchecked, so it must be a real sign and not Count.
Art IconArt(Icon icon, Ink ink) {
    const Sign& sign = SIGNS[int(icon)];
    return Sketch(10, 10).Line(sign.stroked, ink, 1.6f).Pen(ink, 1.1f).Path(sign.filled, ink).Done().Sized(1);
}

Art RoundButton(Icon icon, Ink ink) {
    // Zero opacity, as in Inks::NONE, means that no ink was chosen.
    if (ink.alpha == 0)
        ink = SIGNS[int(icon)].usual;
    // The darker copy lies 0.025 below the white sign and shows as its shadow.
    return ButtonFace(ink)
        .With(IconArt(icon, ink.Darker(0.25f)), {0, 0}, 0.52f)
        .With(IconArt(icon), {0, 0.025f}, 0.52f);
}

// The picture keeps its own colours, and `ink` colours only the face. A transparent ink is not
// replaced here.
Art RoundButton(const Art& picture, Ink ink) {
    return ButtonFace(ink).With(picture, {0, 0.025f}, 0.62f);
}

Art PointingHand() {
    constexpr Ink SKIN = 0xffdcb8, LINE = 0xb5703f;
    Sketch s(20, 20);
    s.Pen(LINE, 0.24f);
    // The fingertip's arc peaks at (0, 0), so the origin marks the point that the hand indicates,
    // and the other parts hang below it.
    s.Path("M-.85-.85A.85 .85 0 0 0 .85-.85V-3.3A.8 .7 0 0 0 2.35-3.6A.75 .7 0 0 0 3.75-4.1A.7 .7 0 0 0 "
           "5.05-4.7V-6.2Q5-7.6 4-8.6H0"
           "Q-1.4-7.6-2.7-5.4A.8 .8 0 0 0-1.5-4.5L-.85-5.3z",
           SKIN);
    s.Line("M.85-3.3V-4.5M2.35-3.6V-4.7M3.75-4.1V-4.9", LINE, 0.2f)
        .Pen(0x2a6fd0, 0.24f)
        .Box(2, -9, 4.9f, 1.3f, 0x5aaaf8, 0.5f);
    // The drawing is nearly 10 units long, and scaling by 0.1 makes that about 1.
    return Art().With(s.Done().Rotated(22).Tight().Outlined(Inks::WHITE, 0.012f).Scaled(0.1f)).Tight();
}

Art Card(float width, float height, Ink border) {
    // Rim and corners follow the shorter side, so long cards keep the same look: a 2 by 1 card has
    // a rim of 0.055.
    float shorter = width < height ? width : height, rim = 0.055f * shorter;
    Sketch s(width, height);
    // The second box is level with the first at the top but ends half a rim higher at the bottom,
    // which leaves a darker lip there.
    s.Box(0, 0, width, height, border.Darker(0.18f), 0.15f * shorter)
        .Box(0, rim / 4, width, height - rim / 2, border, 0.15f * shorter);
    // The offsets leave one rim of border on all four sides above that lip. The corner radius is
    // smaller by a rim too, so the border keeps its width round the corners.
    return s.Box(0, rim / 4, width - 2 * rim, height - 2.5f * rim, 0xfffdf7, 0.15f * shorter - rim);
}

Art SoapBubble(float rim, float fill) {
    // The pen is switched off before the gleam, which would otherwise get a blue ring as well.
    return Sketch(1, 1)
        .Pen(0x8fd3ff, rim)
        .Dot(0, 0, 0.9f, {0xe8f7ff, fill})
        .Pen(Inks::NONE, 0)
        .Oval(-0.2f, 0.2f, 0.25f, 0.15f, Inks::WHITE)
        .Done();
}

Art GroundShadow() {
    return Art::Oval(1, 0.22f, {0x2a1f4d, 0.16f}, Finish::Flat);
}

}
