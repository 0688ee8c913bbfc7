/*
 * Draws the pictures of a cookie game from simple shapes: the cookie raw, baked, bitten and from
 * the side, and the dough, tools and oven around it. Each drawing function builds a new Art from
 * its arguments and the shared inks, and keeps nothing between calls. A CookieShape carries the
 * outline's name and the icing's colour to the functions that need them. BittenCookie cuts pieces
 * out of BakedCookie, so a change to the baked look reaches the bitten one too.
 */
#include "content/dessert/cookie/cookie_art.h"

namespace Quorbel::Kit::CookieArt {
namespace {

constexpr Ink DOUGH = 0xf6dcae, BAKED = 0xd9954a, CRUST = 0xa8652c, STEEL = 0xc9d2dc, STEEL_DARK = 0x7f8b99;

/// The sprinkles on an iced cookie, in its own units.
const List<Vec2> SPRINKLES = {{-0.14f, 0.1f},  {0.13f, 0.08f},  {0.02f, -0.12f},
                              {-0.04f, 0.22f}, {0.16f, -0.13f}, {-0.17f, -0.1f}};

/// What a bite takes: three round nibbles along the rim, at the top right.
Art BiteMark(float turn) {
    // The turn is in radians and sets where on a circle of radius 0.5 the bite sits: 0.8 gives
    // about (0.35, 0.36), 2.3 about (-0.33, 0.37).
    const Vec2 middle = Vec2(0.5f * std::cos(turn), 0.5f * std::sin(turn));
    const Vec2 along = Vec2(-std::sin(turn), std::cos(turn)) * 0.14f;
    return Art::Blank(1, 1)
        .With(Art::Circle(Inks::BLACK, Finish::Flat), middle, 0.36f)
        .With(Art::Circle(Inks::BLACK, Finish::Flat), middle + along, 0.3f)
        .With(Art::Circle(Inks::BLACK, Finish::Flat), middle - along, 0.3f);
}

Art Crumb(Ink ink, int sides) {
    return Art::Polygon(sides, ink, Finish::Matte);
}

}

const List<CookieShape>& Shapes() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // callers need no copy.
    static const List<CookieShape> SHAPES = {{"star", 0xfff1a8},   {"heart", 0xff9ec4},  {"flower", 0xc9a7ff},
                                             {"circle", 0x9fdcff}, {"square", 0xffe27a}, {"cloud", 0xffffff}};
    return SHAPES;
}

Art RawCookie(const CookieShape& shape) {
    // The darker shape lies full size below; the lighter one at 0.92 leaves a rim, and its shift
    // of 0.02 upwards makes that rim thicker at the bottom.
    return Art::Shape(shape.name, DOUGH.Darker(0.12f), Finish::Flat)
        .With(Art::Shape(shape.name, DOUGH, Finish::Matte), {0, 0.02f}, 0.92f)
        .With(Art::Circle(DOUGH.Darker(0.08f), Finish::Flat), {-0.12f, -0.05f}, 0.05f)
        .With(Art::Circle(DOUGH.Darker(0.08f), Finish::Flat), {0.1f, 0.1f}, 0.05f);
}

Art BakedCookie(const CookieShape& shape) {
    Art cookie = Art::Shape(shape.name, CRUST, Finish::Flat)
                     .With(Art::Shape(shape.name, BAKED, Finish::Matte), {0, 0.02f}, 0.92f)
                     .With(Art::Shape(shape.name, shape.icing, Finish::Glossy), {0, 0.02f}, 0.68f);
    // With gives back a new picture, so the result has to be assigned again. Each sprinkle turns
    // 53 more than the one before, from 0 to 265, so no two lie alike.
    for (int i = 0; i < SPRINKLES.Count(); ++i)
        cookie = cookie.With(Art::Box(0.09f, 0.035f, Inks::Rainbow(i * 2 + 1), 0.02f, Finish::Flat),
                             SPRINKLES[i] * 0.9f, 0, float(i) * 53);
    return cookie;
}

Art BittenCookie(const CookieShape& shape, int bites) {
    // Three or more bites return here with crumbs alone; below, any other count, even 0, gets at
    // least one bite.
    if (bites >= 3) {
        Art crumbs = Art::Blank(1, 1);
        const List<Vec2> places = {{-0.25f, -0.2f}, {0.05f, -0.28f}, {0.3f, -0.18f}, {-0.05f, -0.05f}, {0.2f, 0.05f}};
        // Sides and size both step with i % 3: 5, 6 and 7 corners at scales 0.1, 0.13 and 0.16,
        // then from the start again.
        for (int i = 0; i < places.Count(); ++i)
            crumbs = crumbs.With(Crumb(i % 2 ? BAKED : CRUST, 5 + i % 3), places[i], 0.1f + 0.03f * float(i % 3));
        return crumbs.With(Crumb(shape.icing, 6), {-0.2f, 0.02f}, 0.09f);
    }
    Art cookie = BakedCookie(shape).Outside(BiteMark(0.8f));
    if (bites == 2)
        cookie = cookie.Outside(BiteMark(2.3f));
    return cookie;
}

Art Cutter(const CookieShape& shape, bool glowing) {
    const Ink metal = glowing ? Ink(0xfff27a) : Ink(0xff6f91);
    // Cutting the shape scaled to 0.84 out of itself leaves a hollow band, so what lies under the
    // cutter shows through.
    const Art ring =
        Art::Shape(shape.name, metal, Finish::Glossy).Outside(Art::Shape(shape.name, Inks::BLACK).Scaled(0.84f));
    if (!glowing)
        return ring.Outlined(Ink(0xb93f62), 0.02f);
    return Art::Shape(shape.name, {0xfff7b0, 0.5f}, Finish::Flat).Scaled(1.15f).With(ring.Outlined(Inks::WHITE, 0.03f));
}

Art SideCookie(const CookieShape& shape, bool baked) {
    const Ink body = baked ? BAKED : DOUGH;
    Sketch side(1, 0.3f);
    side.Pen(baked ? CRUST : DOUGH.Darker(0.2f), 0.02f).Box(0, -0.04f, 0.96f, 0.16f, body, 0.07f).Pen(Inks::NONE, 0);
    if (baked) {
        side.Box(0, 0.06f, 0.8f, 0.07f, shape.icing, 0.035f);
        for (int i = 0; i < 4; ++i)
            side.Box(-0.27f + 0.18f * float(i), 0.1f, 0.06f, 0.025f, Inks::Rainbow(i * 3), 0.012f);
    }
    return Art(side);
}

Art DoughLump() {
    return Sketch(1, 0.8f)
        .Pen(DOUGH.Darker(0.2f), 0.03f)
        .Path("M-.46-.3Q-.5 .3 0 .36Q.5 .3 .46-.3Q0-.4-.46-.3z", DOUGH)
        .Pen(Inks::NONE, 0)
        .Oval(-0.16f, 0.16f, 0.3f, 0.1f, {0xffffff, 0.5f})
        .Done()
        .Outlined(Inks::WHITE, 0.02f);
}

Art DoughSheet(float w, float h) {
    Sketch sheet(w, h);
    sheet.Pen(DOUGH.Darker(0.18f), 0.05f).Box(0, 0, w * 0.97f, h * 0.94f, DOUGH, h * 0.4f).Pen(Inks::NONE, 0);
    // Nine specks spread from -0.38 to 0.38 of the width, low and high in turn; their size of 0.08
    // doesn't grow with the sheet.
    for (int i = 0; i < 9; ++i)
        sheet.Dot(w * (-0.38f + 0.095f * float(i)), h * (i % 2 ? 0.22f : -0.2f), 0.08f, DOUGH.Darker(0.06f));
    sheet.Oval(-w * 0.2f, h * 0.28f, w * 0.3f, h * 0.08f, {0xffffff, 0.45f});
    return Art(sheet).Outlined(Inks::WHITE, 0.01f);
}

Art DoughRound() {
    return Art::Circle(DOUGH.Darker(0.14f), Finish::Flat)
        .With(Art::Circle(DOUGH, Finish::Matte), {0, 0.02f}, 0.94f)
        .With(Art::Oval(0.4f, 0.12f, {0xffffff, 0.4f}, Finish::Flat), {-0.15f, 0.25f});
}

Art RollingPin() {
    // The handles reach in to 2.1 from the middle and the roller out to 2.15, and the roller is
    // drawn after them, so it hides the joins.
    return Sketch(6, 0.9f)
        .Pen(0x9a5b2c, 0.05f)
        .Box(-2.55f, 0, 0.9f, 0.34f, 0xd08a4a, 0.17f)
        .Box(2.55f, 0, 0.9f, 0.34f, 0xd08a4a, 0.17f)
        .Box(0, 0, 4.3f, 0.8f, Inks::WOOD, 0.4f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.2f, 3.8f, 0.12f, {0xffffff, 0.45f}, 0.06f)
        .Done()
        .Outlined(Inks::WHITE, 0.01f);
}

Art BakingTray(float w, float h) {
    return Sketch(w, h)
        .Pen(STEEL_DARK, 0.07f)
        .Box(0, 0, w * 0.98f, h * 0.95f, STEEL, 0.3f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0, w * 0.88f, h * 0.8f, STEEL.Lighter(0.2f), 0.2f)
        .Done()
        .Outlined(Inks::WHITE, 0.01f);
}

Art Oven() {
    return Sketch(6, 5.4f)
        .Pen(0x3f6d8a, 0.1f)
        .Box(0, 0, 5.8f, 5.2f, 0x8fd3f0, 0.45f)
        .Pen(0x2f3f52, 0.08f)
        .Box(0, 0.7f, 4.4f, 2.4f, 0x3a3f55, 0.3f)
        .Pen(Inks::NONE, 0)
        .Box(0, 2.35f, 4.6f, 0.16f, 0xe8f6ff, 0.08f)
        .Line({{-2, -0.15f}, {2, -0.15f}}, 0x6b7a8c, 0.08f)
        .Line({{-1.7f, 1.5f}, {-1.1f, 1.7f}}, {0xffffff, 0.3f}, 0.12f)
        .Box(0, -1.9f, 5, 0.9f, 0x6fb9dc, 0.3f)
        .Dot(-2, -1.9f, 0.5f, 0xffd23f)
        .Dot(2, -1.9f, 0.5f, 0xffd23f)
        .Done()
        .Outlined(Inks::WHITE, 0.02f);
}

Art OvenGlow() {
    // Same size and corner radius as the window box in Oven(), so it covers the glass when laid at
    // (0, 0.7); change the two together.
    return Art::Box(4.4f, 2.4f, {0xffa040, 0.7f}, 0.3f, Finish::Flat);
}

Art Plate() {
    return Art::Oval(1, 0.5f, Inks::WHITE, Finish::Glossy)
        .With(Art::Oval(0.7f, 0.3f, 0xeaf4ff, Finish::Flat), {0, 0.02f})
        .Outlined(0x9fc7e8, 0.02f);
}

}
