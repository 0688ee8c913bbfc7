/*
 * Draws the pictures of the taco game in code: dough, board, chopper, fillings, finished taco and
 * sauce buttons. Shapes go into a Sketch in its own small units, centred on zero with y upwards,
 * and later shapes lie over earlier ones. Food comes in two steps: Scatter or Strip works out the
 * places, the caller may squash or lift them, and a painter such as Meat or Lettuce draws one
 * piece at each. No random numbers are used, so a picture comes out the same each time.
 */
#include "content/cooking/taco_art.h"

#include <cmath>

namespace Quorbel::Kit::TacoKit {
namespace {

/// Places that look scattered but are the same each time, within a disc of that radius.
std::vector<Vec2> Scatter(int count, float radius, float seed) {
    std::vector<Vec2> places;
    for (int index = 0; index < count; ++index) {
        // The golden angle in radians, about 137.5 degrees: neighbours in the list land far apart
        // and no spokes form. The seed only turns the whole pattern.
        const float turn = seed + float(index) * 2.39996f;
        // The square root spreads the places evenly over the area; without it they would crowd at
        // the centre. With 14 places and radius 3.8 the first lies 0.72 out and the last 3.73. A
        // count of 0 skips the loop, so nothing is divided by zero.
        const float reach = radius * std::sqrt((float(index) + 0.5f) / float(count));
        places.push_back({reach * std::cos(turn), reach * std::sin(turn)});
    }
    return places;
}

/// Within a strip that many wide and high.
std::vector<Vec2> Strip(int count, float width, float height, float seed) {
    std::vector<Vec2> places;
    for (int index = 0; index < count; ++index) {
        // The middle of one of count equal slots, so the ends stay half a slot inside the strip:
        // 30 places over 7.2 run from x -3.48 to 3.48.
        const float share = (float(index) + 0.5f) / float(count);
        const float wave = std::sin(seed + float(index) * 2.3f);
        places.push_back({(share - 0.5f) * width, wave * height / 2});
    }
    return places;
}

void Meat(Sketch& s, const std::vector<Vec2>& places, float size) {
    for (size_t index = 0; index < places.size(); ++index) {
        const Vec2 at = places[index];
        // Colours repeat after three pieces and widths after two, so the same piece comes back
        // only every sixth time.
        const Ink ink = index % 3 == 0 ? Ink(0x8a4b2a) : index % 3 == 1 ? Ink(0xa65c33) : Ink(0x6f3a1f);
        s.Pen(0x4e2813, 0.05f).Oval(at.x, at.y, size * (1 + 0.3f * float(index % 2)), size * 0.8f, ink);
    }
}

void Beans(Sketch& s, const std::vector<Vec2>& places, float size) {
    for (size_t index = 0; index < places.size(); ++index) {
        const Vec2 at = places[index];
        s.Pen(0x3d1a12, 0.05f).Oval(at.x, at.y, size * 1.3f, size * 0.85f, index % 2 ? Ink(0x7a2e22) : Ink(0x94402d));
        // The shine has no outline, which is why the bean's own pen is set again in each round of
        // the loop.
        s.Pen(Inks::NONE, 0)
            .Oval(at.x - size * 0.25f, at.y + size * 0.15f, size * 0.4f, size * 0.2f, {0xffffff, 0.35f});
    }
}

void Egg(Sketch& s, const std::vector<Vec2>& places, float size) {
    for (size_t index = 0; index < places.size(); ++index) {
        const Vec2 at = places[index];
        s.Pen(0xe0a516, 0.05f).Oval(at.x, at.y, size * 1.5f, size, index % 3 ? Ink(0xffd84a) : Ink(0xfff1a8));
    }
}

void Salsa(Sketch& s, const std::vector<Vec2>& places, float size) {
    for (size_t index = 0; index < places.size(); ++index) {
        const Vec2 at = places[index];
        if (index % 3 == 2)
            s.Pen(0xd9d2e6, 0.04f).Box(at.x, at.y, size * 0.8f, size * 0.7f, 0xfaf6ff, size * 0.2f);
        else
            s.Pen(0xa3221b, 0.04f).Box(at.x, at.y, size, size * 0.85f, 0xe8423a, size * 0.25f);
    }
}

void Lettuce(Sketch& s, const std::vector<Vec2>& places, float size) {
    for (size_t index = 0; index < places.size(); ++index) {
        const Vec2 at = places[index];
        // Turns 0 to 4 into -2 to 2, a lean of -0.4 to 0.4. The cast to int must come before the
        // subtraction, since index is unsigned and would wrap round below zero.
        const float lean = float(int(index % 5) - 2) * 0.2f;
        const Ink ink = index % 2 ? Ink(0x7ccf4f) : Ink(0x5bb13a);
        s.Line({{at.x - size * 0.6f, at.y - lean * size}, {at.x + size * 0.6f, at.y + lean * size}}, ink, size * 0.45f);
    }
}

// Picks the painter by exact name. The key is "bean" and not "beans", and a name that matches none
// of the four gets lettuce instead of an error.
void Filling(Sketch& s, const std::string& name, const std::vector<Vec2>& places, float size) {
    if (name == "meat")
        Meat(s, places, size);
    else if (name == "bean")
        Beans(s, places, size);
    else if (name == "egg")
        Egg(s, places, size);
    else if (name == "salsa")
        Salsa(s, places, size);
    else
        Lettuce(s, places, size);
}

}

Art TortillaArt(bool cooked) {
    Sketch s(10, 10);
    const Ink edge = cooked ? Ink(0xc98f45) : Ink(0xe0c898);
    s.Pen(edge, 0.14f).Dot(0, 0, 9.7f, cooked ? Ink(0xf2cf86) : Ink(0xf8ecd0));
    s.Pen(Inks::NONE, 0).Dot(0, 0, 8.4f, cooked ? Ink(0xf6da9c) : Ink(0xfbf2dd));
    if (!cooked) {
        for (const Vec2 at : Scatter(14, 3.8f, 0.4f))
            s.Dot(at.x, at.y, 0.18f, {0xffffff, 0.9f});
        return s;
    }
    int index = 0;
    for (const Vec2 at : Scatter(26, 4.2f, 1.1f)) {
        const Ink spot = index % 3 == 0 ? Ink(0xa8672c) : index % 3 == 1 ? Ink(0xc98a44) : Ink(0xb8793a);
        s.Oval(at.x, at.y, 0.45f + 0.25f * float(index % 4), 0.3f + 0.15f * float(index % 3), {spot.rgb, 0.75f});
        ++index;
    }
    return s;
}

Art DoughBall(float flatness) {
    // A ball seen from above: the rounder it is, the smaller, with a stronger light on it.
    Sketch s(10, 10);
    // From 6 across at flatness 0 to 9.6 at 1, which still fits the frame of 10. The light and the
    // inner disc are placed as shares of this size, so they grow with the dough.
    const float size = 6 + 3.6f * flatness;
    s.Pen(Inks::NONE, 0).Oval(0.3f, -0.35f, size, size * 0.96f, {0x6b4a2a, 0.22f});
    s.Pen(0xdcc08a, 0.12f).Dot(0, 0, size, 0xf3e2bb);
    s.Pen(Inks::NONE, 0).Dot(-0.05f * size, 0.05f * size, size * 0.78f, 0xf7ead0);
    const float light = 0.7f - 0.5f * flatness;
    s.Oval(-0.2f * size, 0.22f * size, size * 0.36f, size * 0.24f, {0xffffff, light});
    for (const Vec2 at : Scatter(9, size * 0.38f, 2.0f))
        s.Dot(at.x, at.y, 0.16f, {0xffffff, 0.8f});
    return s;
}

Art RollingPin() {
    Sketch s(12, 2.2f);
    s.Pen(0x7a4a22, 0.08f).Box(-5.05f, 0, 1.8f, 0.7f, 0xb7793f, 0.35f).Box(5.05f, 0, 1.8f, 0.7f, 0xb7793f, 0.35f);
    s.Pen(0x8a5a2c, 0.09f).Box(0, 0, 8.2f, 1.7f, 0xe6b77a, 0.8f);
    s.Pen(Inks::NONE, 0).Box(0, 0.42f, 7.4f, 0.32f, {0xffffff, 0.45f}, 0.16f);
    s.Box(0, -0.5f, 7.4f, 0.22f, {0x8a5a2c, 0.25f}, 0.1f);
    return s;
}

Art Board() {
    Sketch s(10, 10);
    s.Pen(Inks::NONE, 0).Oval(0.2f, -0.3f, 9.8f, 9.6f, {0x4a2d14, 0.25f});
    s.Pen(0x9a6a36, 0.14f).Dot(0, 0, 9.6f, 0xd9a866);
    s.Pen(Inks::NONE, 0).Dot(0, 0, 8.8f, 0xe2b578);
    // Seven lines of wood grain, from -3.5 to 3.1. The limit of 3.6 lies well between 3.1 and the
    // next step, 4.2, so rounding in the float sum can't change their number.
    for (float y = -3.5f; y <= 3.6f; y += 1.1f)
        s.Line(Format("M{} {}Q0 {} {} {}", -3.9f, y, y + 0.25f, 3.9f, y), {0xb98646, 0.5f}, 0.06f);
    return s;
}

Art FillingArt(const std::string& name) {
    Sketch s(8, 4);
    const bool big = name == "meat" || name == "bean" || name == "egg";
    // The length of the name is the seed: "meat" and "bean" both give 4 and share a layout, "egg"
    // gives 3. These three get more and larger pieces in a flatter strip than the rest.
    Filling(s, name, Strip(big ? 30 : 26, 7.2f, big ? 2.4f : 2.8f, float(name.size())), big ? 0.62f : 0.55f);
    return s;
}

Art FillingHeap(const std::string& name) {
    Sketch s(6, 6);
    std::vector<Vec2> places = Scatter(34, 2.2f, float(name.size()));
    for (Vec2& at : places)
        at.y = at.y * 0.7f + 0.3f;
    Filling(s, name, places, 0.65f);
    return s;
}

Art ChopperBowl(bool front) {
    Sketch s(8, 6);
    // Back and front share this outline, so the two pictures meet exactly when laid over each
    // other with the food between them.
    const char* bowl = "M-3.7 2.4C-3.7-.8-2.8-2.6 0-2.7C2.8-2.6 3.7-.8 3.7 2.4z";
    if (!front) {
        s.Pen({0x5f8fb8, 0.6f}, 0.1f).Path(bowl, {0xd8efff, 0.55f});
        return s;
    }
    // The front is filled at only 0.18, so what lies behind it stays visible.
    s.Pen(0x5f8fb8, 0.12f).Path(bowl, {0xeaf7ff, 0.18f});
    s.Pen(Inks::NONE, 0).Line("M-3.1 1.8C-3.1-.4-2.5-1.7-1.2-2.2", {0xffffff, 0.75f}, 0.22f);
    s.Line("M2.9 1.2C2.8.2 2.6-.6 2.2-1.2", {0xffffff, 0.5f}, 0.14f);
    s.Pen(0x2e7d3a, 0.08f).Box(0, -2.72f, 3.4f, 0.36f, 0x45a552, 0.18f);
    return s;
}

Art ChopperLid() {
    Sketch s(8, 3);
    s.Pen(0x2e7d3a, 0.1f).Path("M-3.85-.6H3.85Q3.9.1 3.2.5C1.8 1.2-1.8 1.2-3.2.5Q-3.9.1-3.85-.6z", 0x5cc46a, 0x3e9e4c);
    s.Pen(0x2e7d3a, 0.08f).Box(0, -0.75f, 7.9f, 0.45f, 0x45a552, 0.22f);
    s.Pen(Inks::NONE, 0).Line("M-2.6.55Q0 1.05 2.6.55", {0xffffff, 0.55f}, 0.16f);
    // The box on the side that the cord comes out of.
    s.Pen(0x2e7d3a, 0.08f).Box(3.7f, -0.25f, 1.1f, 1, 0x45a552, 0.3f).Dot(4.05f, -0.25f, 0.3f, 0x24602c);
    return s;
}

Art ChopperBlades() {
    Sketch s(6, 1.4f);
    s.Pen(0x77808e, 0.06f).Box(0, 0, 0.4f, 1.3f, 0xc9d1dc, 0.15f);
    s.Path("M.15.15L2.8.45Q2.9.1 2.6-.05L.15-.15z", 0xf4f7fb, 0xb9c3d1);
    s.Path("M-.15-.15L-2.8-.45Q-2.9-.1-2.6.05L-.15.15z", 0xf4f7fb, 0xb9c3d1);
    return s;
}

Art Chunks(bool fine, bool lettuce) {
    Sketch s(6, 3);
    std::vector<Vec2> places = Scatter(fine ? 44 : 16, 2.4f, lettuce ? 0.7f : 1.9f);
    for (Vec2& at : places)
        at.y *= 0.45f;
    if (lettuce)
        Lettuce(s, places, fine ? 0.5f : 0.8f);
    else
        Salsa(s, places, fine ? 0.38f : 0.75f);
    return s;
}

Art Cord() {
    Sketch s(4, 0.6f);
    return s.Line("M-2 0H2", 0xf2efe6, 0.16f).Line("M-2 0H2", {0xb9b2a0, 0.7f}, 0.05f, 0.2f);
}

Art CordHandle() {
    return Sketch(1.6f, 1.6f)
        .Pen(0x2e7d3a, 0.1f)
        .Dot(0, 0, 1.4f, 0x5cc46a)
        .Pen(Inks::NONE, 0)
        .Dot(0, 0, 0.7f, 0xffffff);
}

// Crops a window of 10 by 5 centred 2.5 above or below the middle, so the two halves meet at 0.
// Both come from the same repeatable drawing, so the brown spots match along the cut.
Art TacoHalf(bool top) {
    // Half of the warm tortilla, cut along its middle.
    return TortillaArt(true).Cropped({0, top ? 2.5f : -2.5f}, 10, 5);
}

Art FinishedTacoBack() {
    // The three layers use this same frame of 10 by 7, which is what makes them fit when stacked.
    Sketch s(10, 7);
    s.Pen(Inks::NONE, 0).Oval(0, -3.1f, 8.6f, 0.8f, {0x4a2d14, 0.22f});
    // The far side of the shell, with the lettuce heaped over its edge.
    s.Pen(0xc98f45, 0.14f).Path("M-4.4.9C-4.2 2.3 4.2 2.3 4.4.9z", 0xe9bb6c);
    std::vector<Vec2> lettuce = Strip(22, 8, 0.7f, 1.3f);
    for (Vec2& at : lettuce)
        at.y += 1.5f;
    Lettuce(s, lettuce, 0.9f);
    return s;
}

Art FinishedTacoFilling(const std::string& name) {
    Sketch s(10, 7);
    // Two rows along the shell's opening, the higher one shorter, so that the filling shows above the lettuce.
    const bool small = name == "bean";
    const float size = small ? 0.5f : name == "egg" ? 0.55f : 0.62f;
    // Beans are small, so they get more pieces to fill the same width: 26 and 18 against 20 and
    // 13.
    const struct {
        int count;
        float width, height, rise, seed;
    } rows[] = {{small ? 26 : 20, 7.4f, 0.5f, 1.05f, 0.4f}, {small ? 18 : 13, 6.2f, 0.4f, 1.5f, 3.1f}};
    for (const auto& row : rows) {
        std::vector<Vec2> places = Strip(row.count, row.width, row.height, row.seed);
        for (Vec2& at : places)
            at.y += row.rise;
        Filling(s, name, places, size);
    }
    return s;
}

Art FinishedTacoFront() {
    Sketch s(10, 7);
    // The pieces end up centred 1.35 to 1.75 high, just over the shell's rim, which dips from 1.1
    // at its ends to about 0.7 in the middle.
    std::vector<Vec2> salsa = Strip(12, 6.8f, 0.4f, 2.2f);
    for (Vec2& at : salsa)
        at.y += 1.55f;
    Salsa(s, salsa, 0.5f);
    // The near side, a half moon with the marks of the pan.
    s.Pen(0xc98f45, 0.14f).Path("M-4.8 1.1C-4.8-4.1 4.8-4.1 4.8 1.1C2.6.6-2.6.6-4.8 1.1z", 0xf6da9c, 0xe9bb6c);
    for (const Vec2 at : {Vec2{-2.8f, -0.6f},
                          {-1.0f, -1.9f},
                          {1.4f, -1.4f},
                          {3.1f, -0.3f},
                          {0.3f, -0.4f},
                          {-0.2f, -2.6f},
                          {2.2f, -2.3f}})
        s.Pen(Inks::NONE, 0).Oval(at.x, at.y, 0.6f, 0.35f, {0xa8672c, 0.7f});
    return s;
}

// The number is the one given to the sauce buttons, 0 to 7; 7 and anything outside the range end
// at the salt in default. The cases that build a Sketch need their braces, because a switch may
// not jump past an initialised variable.
Art SauceArt(int sauce) {
    switch (sauce) {
    case 0:
        return Art("cheese-wedge");
    case 1:
        return Art("hot-pepper");
    case 2: {
        // A dollop of sour cream in a little bowl.
        Sketch s(4, 4);
        s.Pen(0x8fa3b8, 0.1f).Path("M-1.8-.2H1.8Q1.6-1.8 0-1.8Q-1.6-1.8-1.8-.2z", 0xdfe9f3);
        s.Pen(0xd8d2c4, 0.08f).Path("M-1.5-.2C-1.5.8-.6.9-.3 1.3Q0 1.9.2 1.3C.6.9 1.5.8 1.5-.2z", 0xfffdf6);
        return s;
    }
    case 3: {
        // A pepper shaker.
        Sketch s(3, 4);
        s.Pen(0x3a3a44, 0.1f).Box(0, -0.5f, 1.8f, 2.6f, 0x5a5a66, 0.4f);
        s.Box(0, 1.15f, 1.4f, 0.8f, 0xc9d1dc, 0.35f);
        s.Pen(Inks::NONE, 0)
            .Dot(-0.3f, 1.2f, 0.16f, 0x2a2a30)
            .Dot(0.3f, 1.2f, 0.16f, 0x2a2a30)
            .Dot(0, 1.4f, 0.16f, 0x2a2a30);
        return s.Box(-0.45f, -0.4f, 0.3f, 1.8f, {0xffffff, 0.3f}, 0.15f);
    }
    case 4:
    case 5: {
        // A squeeze bottle, red for ketchup and yellow for mustard.
        const Ink ink = sauce == 4 ? Ink(0xe23b2e) : Ink(0xf2b21c);
        Sketch s(3, 5);
        s.Pen(ink.Darker(0.3f), 0.1f).Box(0, -0.6f, 2, 3.2f, ink, 0.6f);
        s.Box(0, 1.3f, 1.2f, 0.7f, ink.Darker(0.15f), 0.2f)
            .Polygon({{-0.25f, 1.6f}, {0.25f, 1.6f}, {0, 2.4f}}, ink, 0.05f);
        return s.Pen(Inks::NONE, 0).Box(-0.5f, -0.4f, 0.35f, 2.4f, {0xffffff, 0.35f}, 0.17f);
    }
    case 6:
        return Art("avocado");
    default:
        return Art("salt");
    }
}

}
