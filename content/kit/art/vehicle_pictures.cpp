/*
 * Draws each vehicle as flat shapes in one shared set of coordinates, with the road's top at
 * GROUND. A name is looked up in Drawings, and the function found there paints on a Sheet, often
 * through shared parts such as Car, Cab, Van and Track. Fills pass through page(...), which
 * settles their colour for a coloured or a white page, while outlines use LINE directly. A pen has
 * to be set before the vehicle is drawn: Scenery does so for Page, and Side does it itself.
 */
#include "content/kit/art/vehicle_pictures.h"

#include "engine/core/log.h"

#include <cmath>
#include <functional>
#include <map>

namespace Quorbel::Kit::VehiclePictures {
namespace {

using namespace ColoringPictures;
/// A name of its own, since `Page` is also what this file makes.
using Sheet = ColoringPictures::Page;

constexpr Ink TYRE = 0x3b3946, HUB = 0xd9dce3, STEEL = 0x8a8f9c, DARK = 0x4a4d5c, HEADLIGHT = 0xfff3b0,
              GLASS = 0xc8eeff, SKY = 0xaee4fd, GRASS = 0x9bdc6a, ROAD = 0x8d93a3;
/// The top of the road, where wheels stand.
constexpr float GROUND = -2.7f, WHEEL = 0.95f;

using Drawing = std::function<void(Sheet&)>;

// The centre lies one radius above GROUND, so a wheel of any size touches the road; the default
// 0.95 puts it at y = -1.75. Hub and axle scale with the radius. Draw wheels after the bodywork,
// whose lower edge at -2 they have to cover.
void Wheel(Sheet& page, float x, float radius = WHEEL) {
    const float y = GROUND + radius;
    page.sketch.Dot(x, y, 2 * radius, page(TYRE))
        .Dot(x, y, 1.1f * radius, page(HUB))
        .Dot(x, y, 0.36f * radius, page(STEEL));
}

/// A track of the tracked vehicles, its rollers inside, between x `from` and `to`.
void Track(Sheet& page, float from, float to) {
    // The corner is half the height of 1.4, which makes the ends full half circles, and the
    // underside lies on GROUND.
    page.sketch.Box((from + to) / 2, GROUND + 0.7f, to - from, 1.4f, page(TYRE), 0.7f);
    // Counts the gaps, so the loop below draws one roller more. A track from -5 to 2.3 is 7.3
    // long: 6.1 / 1.3 rounds to 5, giving six rollers 1.18 apart. Keep tracks longer than 1.85, so
    // that this divisor is at least 1.
    const int rollers = int(std::round((to - from - 1.2f) / 1.3f));
    for (int i = 0; i <= rollers; ++i) {
        const float x = from + 0.7f + (to - from - 1.4f) * float(i) / float(rollers);
        page.sketch.Dot(x, GROUND + 0.7f, 0.78f, page(HUB));
    }
}

void Star(Sheet& page, Vec2 at, float radius, Ink ink) {
    // Ten corners 36 degrees apart, alternately at the full radius and at 0.45 of it, make five
    // points. The first corner is straight up.
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back(at + Vec2(0, i % 2 ? radius * 0.45f : radius).Rotated(float(i) * 36));
    page.sketch.Polygon(corners, page(ink), 0.03f);
}

/// Red and blue lamps side by side on a roof at `y`, centred on `x`.
void LightBar(Sheet& page, float x, float y) {
    // `y` is the underside of the lamps. Callers draw the bar before the body, at the roof's
    // height or slightly lower, so that the roof covers its lower edge.
    page.sketch.Box(x - 0.42f, y + 0.2f, 0.8f, 0.4f, page(Inks::RED), 0.12f)
        .Box(x + 0.42f, y + 0.2f, 0.8f, 0.4f, page(Inks::BLUE), 0.12f);
}

/// A bar between two points, `width` thick: an arm, a strut, a piston.
void Bar(Sheet& page, Vec2 from, Vec2 to, float width, Ink ink) {
    // A quarter turn of the direction, cut to half the width: from (0, 0) to (2, 0) with width 0.4
    // it is (0, 0.2). The two points must differ, or there is no direction to turn.
    const Vec2 across = Vec2(-(to - from).y, (to - from).x).Normalized() * (width / 2);
    page.sketch.Polygon({from + across, to + across, to - across, from - across}, page(ink), 0.02f);
}

// The whole car with its wheels, shared by Sedan and PoliceCar. Whatever a caller adds afterwards
// lies on top of the wheels too.
void Car(Sheet& page, Ink body) {
    page.sketch
        .Path("M-4.5 -2 V-0.4 Q-4.5 0.1 -3.9 0.15 L-2.4 0.3 L-1.3 1.55 Q-1.1 1.75 -0.8 1.75 H0.9 Q1.2 1.75 "
              "1.4 1.55 L2.6 0.35 L4 0.05 Q4.6 -0.05 4.6 -0.7 V-2 Z",
              page(body))
        .Polygon({{-2.05f, 0.4f}, {-1.15f, 1.45f}, {-0.25f, 1.45f}, {-0.25f, 0.4f}}, page(GLASS), 0.05f)
        .Polygon({{0.05f, 0.4f}, {0.05f, 1.45f}, {0.95f, 1.45f}, {1.95f, 0.4f}}, page(GLASS), 0.05f)
        .Line("M-0.1 0.35 V-1.7", LINE, PEN)
        .Box(0.45f, -0.1f, 0.45f, 0.16f, page(STEEL), 0.08f)
        .Oval(4.35f, -0.35f, 0.36f, 0.5f, page(HEADLIGHT))
        .Box(-4.45f, -0.2f, 0.22f, 0.5f, page(Inks::RED), 0.08f)
        .Box(4.55f, -1.6f, 0.55f, 0.45f, page(STEEL), 0.15f)
        .Box(-4.5f, -1.6f, 0.5f, 0.45f, page(STEEL), 0.15f);
    Wheel(page, -2.7f);
    Wheel(page, 2.8f);
}

void Sedan(Sheet& page) {
    Car(page, Inks::RED);
}

void PoliceCar(Sheet& page) {
    // The lamps start at 1.72, just under the roof at 1.75, which is painted over them.
    LightBar(page, -0.05f, 1.72f);
    Car(page, Inks::WHITE);
    page.sketch.Box(0.05f, -1.1f, 9.05f, 0.5f, page(Inks::NAVY));
    Star(page, {-1.2f, -0.4f}, 0.42f, Inks::GOLD);
    // The stripe reaches from y = -1.35 to -0.85 and so crosses the wheels Car has drawn, whose
    // tops are at -0.8. They are drawn again in the same places to lie over it.
    Wheel(page, -2.7f);
    Wheel(page, 2.8f);
}

void SchoolBus(Sheet& page) {
    // The roof lamps come before the body, so that its top edge at 2.4 hides their lower part.
    page.sketch.Box(-4.5f, 2.5f, 0.5f, 0.26f, page(Inks::RED), 0.1f)
        .Box(3.6f, 2.5f, 0.5f, 0.26f, page(Inks::RED), 0.1f);
    page.sketch.Path("M-6.3 -2 V1.9 Q-6.3 2.4 -5.8 2.4 H4.6 Q5.1 2.4 5.2 1.9 L5.6 0.2 Q6.3 0.1 6.3 -0.5 V-2 Z",
                     page(Inks::YELLOW));
    // Windows 1.2 wide at steps of 1.5 leave posts of 0.3. The last ends at x = 1.35, clear of the
    // door, which begins at 1.8.
    for (int i = 0; i < 5; ++i)
        page.sketch.Box(-5.25f + 1.5f * float(i), 1.3f, 1.2f, 1.25f, page(GLASS), 0.2f);
    page.sketch.Polygon({{3.65f, 0.35f}, {3.65f, 2.0f}, {4.75f, 2.0f}, {5.2f, 0.35f}}, page(GLASS), 0.05f)
        .Box(-2.3f, 0.38f, 7.9f, 0.22f, page(Inks::BLACK))
        .Box(-2.3f, -0.3f, 7.9f, 0.3f, page(Inks::BLACK))
        .Box(2.55f, 0.05f, 1.5f, 3.3f, page(GLASS), 0.12f)
        .Line("M2.55 -1.6 V1.7", LINE, PEN)
        .Oval(6.05f, -0.7f, 0.36f, 0.5f, page(HEADLIGHT))
        .Box(6.2f, -1.65f, 0.5f, 0.45f, page(Inks::BLACK), 0.15f)
        .Box(-6.3f, -1.65f, 0.45f, 0.45f, page(Inks::BLACK), 0.15f)
        .Box(-6.3f, 0.9f, 0.2f, 0.55f, page(Inks::RED), 0.08f);
    Wheel(page, -4.0f);
    Wheel(page, 3.9f);
}

// The front of FireTruck and GarbageTruck, from x = 2.4 forwards. It has no wheels: the caller
// adds the load behind it and then the wheels, so that they cover both.
void Cab(Sheet& page, Ink body) {
    page.sketch.Path("M2.4 -2 V1.8 Q2.4 2.2 2.8 2.2 H4.4 Q4.8 2.2 5 1.8 L5.9 0 Q6.3 -0.1 6.3 -0.6 V-2 Z", page(body))
        .Polygon({{2.9f, 0.35f}, {2.9f, 1.8f}, {4.3f, 1.8f}, {5.25f, 0.35f}}, page(GLASS), 0.05f)
        .Oval(6.05f, -0.75f, 0.36f, 0.5f, page(HEADLIGHT))
        .Box(6.25f, -1.7f, 0.5f, 0.45f, page(STEEL), 0.15f);
}

void FireTruck(Sheet& page) {
    LightBar(page, 3.6f, 2.18f);
    Cab(page, Inks::RED);
    page.sketch.Box(-1.9f, -0.45f, 8.6f, 3.1f, page(Inks::RED), 0.3f)
        .Box(0.05f, -0.65f, 12.4f, 0.32f, page(Inks::WHITE))
        .Line("M-3.0 1.0 V-0.5 M-0.4 1.0 V-0.5 M-3.0 -0.8 V-1.9 M-0.4 -0.8 V-1.9", LINE, PEN)
        .Dot(-1.7f, 0.25f, 1.1f, page(Inks::GOLD))
        .Dot(-1.7f, 0.25f, 0.45f, page(STEEL));
    // Posts for the ladder, from just inside the body's top at 1.1 up into the lower rail, which
    // is drawn next and covers their ends.
    for (const float x : {-4.8f, 1.5f})
        page.sketch.Box(x, 1.25f, 0.3f, 0.45f, page(STEEL));
    page.sketch.Box(-1.3f, 1.5f, 9.0f, 0.2f, page(Inks::WHITE), 0.08f)
        .Box(-1.3f, 2.0f, 9.0f, 0.2f, page(Inks::WHITE), 0.08f);
    // Eleven rungs, from x = -5.45 to 2.85, stop 0.35 short of the rails at both ends. They are
    // 0.32 high to bridge the gap between the rails, from 1.6 to 1.9.
    for (int i = 0; i < 11; ++i)
        page.sketch.Box(-5.45f + 0.83f * float(i), 1.75f, 0.16f, 0.32f, page(Inks::WHITE));
    // The rear pair stands 2.05 apart, a little more than a wheel's diameter of 1.9, so the tyres
    // don't overlap.
    Wheel(page, -4.3f);
    Wheel(page, -2.25f);
    Wheel(page, 4.2f);
}

// The body shared by Ambulance and MailTruck, without wheels. Its stripe ends at y = -0.42, so
// pictures on the side belong above that, behind the door line at x = 1.55.
void Van(Sheet& page, Ink body, Ink stripe) {
    page.sketch
        .Path("M-5.6 -2 V2.1 Q-5.6 2.5 -5.2 2.5 H2.6 Q3 2.5 3.1 2.1 L3.6 0.4 L5.4 0 Q6 -0.1 6 -0.7 V-2 Z", page(body))
        .Polygon({{1.75f, 0.45f}, {1.75f, 2.1f}, {2.75f, 2.1f}, {3.2f, 0.45f}}, page(GLASS), 0.05f)
        .Box(-4.6f, 1.4f, 1.3f, 1.0f, page(GLASS), 0.15f)
        .Box(0.2f, -0.6f, 11.6f, 0.36f, page(stripe))
        .Line("M1.55 0.4 V-1.8", LINE, PEN)
        .Oval(5.75f, -0.45f, 0.36f, 0.5f, page(HEADLIGHT))
        .Box(-5.6f, 0.1f, 0.2f, 0.55f, page(Inks::RED), 0.08f)
        .Box(5.95f, -1.65f, 0.5f, 0.45f, page(STEEL), 0.15f)
        .Box(-5.6f, -1.65f, 0.45f, 0.45f, page(STEEL), 0.15f);
}

void Ambulance(Sheet& page) {
    LightBar(page, 0.6f, 2.5f);
    Van(page, Inks::WHITE, Inks::RED);
    // A cross of twelve corners around (-1.8, 1.15), with arms 0.6 wide and 0.6 long.
    page.sketch.Path("M-2.1 0.25 H-1.5 V0.85 H-0.9 V1.45 H-1.5 V2.05 H-2.1 V1.45 H-2.7 V0.85 H-2.1 Z", page(Inks::RED));
    Wheel(page, -3.6f);
    Wheel(page, 3.9f);
}

void MailTruck(Sheet& page) {
    Van(page, Inks::BLUE, Inks::WHITE);
    // An envelope: the white sheet, a flap hanging from its top edge, and a stamp in the corner.
    page.sketch.Box(-1.7f, 1.05f, 2.5f, 1.55f, page(Inks::WHITE), 0.1f)
        .Polygon({{-2.95f, 1.8f}, {-1.7f, 0.95f}, {-0.45f, 1.8f}}, page(Inks::SKY), 0.05f)
        .Box(-0.8f, 1.4f, 0.4f, 0.45f, page(Inks::RED), 0.04f);
    Wheel(page, -3.6f);
    Wheel(page, 3.9f);
}

void GarbageTruck(Sheet& page) {
    Cab(page, Inks::WHITE);
    page.sketch.Box(-2.0f, -1.75f, 8.6f, 0.5f, page(STEEL), 0.1f)
        .Path("M-6.2 -1.5 V1.9 L-5.5 2.7 H2.2 V-1.5 Z", page(Inks::GREEN))
        .Path("M-6.2 -1.5 V1.9 L-6.9 1.3 V-1.2 Z", page(0x3a9a3e))
        .Box(-2.0f, -0.55f, 8.4f, 0.3f, page(Inks::YELLOW))
        .Box(-2.0f, 1.55f, 8.4f, 0.3f, page(Inks::YELLOW));
    // The three arrows of recycling, chasing each other round a triangle.
    for (int i = 0; i < 3; ++i) {
        // The corners lie 0.6 from the middle, 120 degrees apart, and the last step of 360 returns
        // to the first. Each bar stops at 80% of its side, which leaves the gap before the next
        // one.
        const Vec2 middle{-2.0f, 0.5f}, from = middle + Vec2(0, 0.6f).Rotated(120.0f * float(i)),
                                        to = middle + Vec2(0, 0.6f).Rotated(120.0f * float(i + 1));
        Bar(page, from, Vec2::Lerp(from, to, 0.8f), 0.2f, Inks::WHITE);
    }
    Wheel(page, -4.5f);
    Wheel(page, -2.45f);
    Wheel(page, 4.2f);
}

void Excavator(Sheet& page) {
    Bar(page, {1.6f, 0.2f}, {3.7f, 2.3f}, 0.22f, STEEL);
    // The arm comes before the track and the cabin, so that the cabin hides the end where it
    // joins. The bucket follows the arm to cover its tip.
    page.sketch
        .Polygon({{0.9f, 0.0f}, {1.5f, 0.6f}, {4.4f, 3.6f}, {5.2f, 3.5f}, {5.2f, 2.95f}, {2.0f, -0.3f}},
                 page(Inks::YELLOW), 0.1f)
        .Polygon({{4.6f, 3.45f}, {5.3f, 3.35f}, {6.35f, 0.55f}, {5.7f, 0.35f}}, page(Inks::YELLOW), 0.08f)
        .Path("M5.35 0.7 Q5.05 -0.9 6.3 -1.35 L7.4 -1.25 L7.05 0.85 Z", page(STEEL));
    Track(page, -5.0f, 2.3f);
    // The body's underside is at y = -1.3, exactly the top of the track.
    page.sketch.Box(-1.8f, -0.55f, 6.0f, 1.5f, page(Inks::YELLOW), 0.3f)
        .Box(-4.4f, -0.4f, 0.9f, 1.3f, page(0xe8b820), 0.2f)
        .Box(-3.3f, 0.65f, 0.25f, 0.9f, page(DARK), 0.08f)
        .Box(0.2f, 1.3f, 2.0f, 2.2f, page(Inks::YELLOW), 0.3f)
        .Box(0.35f, 1.5f, 1.35f, 1.3f, page(GLASS), 0.2f);
}

void Bulldozer(Sheet& page) {
    page.sketch.Path("M3.35 -2.7 Q4.15 -1 3.55 0.95 L4.35 0.95 Q5.05 -1 4.35 -2.7 Z", page(STEEL));
    // The push arm starts inside the body, which is painted later and hides that end; the other
    // end lies over the blade.
    Bar(page, {1.6f, -0.7f}, {3.65f, -1.35f}, 0.4f, Inks::ORANGE.Darker(0.2f));
    Track(page, -4.4f, 2.4f);
    page.sketch.Path("M-4.2 -1.3 V0.4 H-0.6 V0.1 H2 Q2.4 0.1 2.4 -0.3 V-1.3 Z", page(Inks::ORANGE))
        .Box(0.7f, 0.8f, 0.3f, 1.2f, page(DARK), 0.1f)
        .Box(-2.3f, 1.5f, 2.6f, 2.4f, page(Inks::ORANGE), 0.3f)
        .Box(-2.2f, 1.65f, 1.8f, 1.4f, page(GLASS), 0.2f)
        .Line("M-3.6 -0.5 H1.9", LINE, PEN);
}

void Helicopter(Sheet& page) {
    // Two crossed ovals form the tail rotor, drawn first so that the tail lies over its hub. There
    // are no wheels: the skids end at y = -2.05, which leaves the helicopter 0.65 above the road.
    page.sketch.Oval(-6.75f, 1.05f, 0.3f, 1.7f, page(Inks::GREY)).Oval(-6.75f, 1.05f, 1.7f, 0.3f, page(Inks::GREY));
    page.sketch.Polygon({{-2.6f, 1.1f}, {-6.9f, 1.35f}, {-6.9f, 0.8f}, {-2.6f, -0.1f}}, page(Inks::BLUE), 0.05f)
        .Polygon({{-7.4f, 0.8f}, {-6.5f, 0.85f}, {-6.95f, 2.5f}, {-7.6f, 2.5f}}, page(Inks::BLUE), 0.05f)
        .Box(-1.15f, -1.55f, 0.22f, 0.8f, page(STEEL))
        .Box(2.0f, -1.55f, 0.22f, 0.8f, page(STEEL))
        .Path("M-2.4 -2.05 H3.7 Q4.3 -2.05 4.4 -1.6 H4.1 Q4 -1.8 3.7 -1.8 H-2.4 Z", page(STEEL))
        .Box(0.4f, 2.25f, 0.45f, 0.55f, page(STEEL))
        .Path("M-2.8 -0.6 Q-3 1.9 -0.4 2 H1.2 Q3.6 1.9 3.8 0 Q3.8 -1.2 2.2 -1.3 H-1.8 Q-2.8 -1.3 -2.8 -0.6 Z",
              page(Inks::BLUE))
        .Path("M1.3 1.75 Q3.3 1.6 3.5 0.1 H1.3 Z", page(GLASS))
        .Box(-0.35f, 0.75f, 1.3f, 1.0f, page(GLASS), 0.2f)
        .Box(0.45f, -0.55f, 6.0f, 0.3f, page(Inks::YELLOW))
        .Box(0.4f, 2.6f, 11.0f, 0.28f, page(Inks::GREY), 0.14f)
        .Dot(0.4f, 2.6f, 0.55f, page(DARK));
}

// Built on the first call and kept, so the references DrawingOf returns stay valid. Its keys have
// to match the list in Names, which is written out separately.
const std::map<std::string, Drawing>& Drawings() {
    static const std::map<std::string, Drawing> DRAWINGS = {
        {"car", Sedan},
        {"school_bus", SchoolBus},
        {"fire_truck", FireTruck},
        {"police_car", PoliceCar},
        {"ambulance", Ambulance},
        {"excavator", Excavator},
        {"bulldozer", Bulldozer},
        {"mail_truck", MailTruck},
        {"garbage_truck", GarbageTruck},
        {"helicopter", Helicopter},
    };
    return DRAWINGS;
}

const Drawing& DrawingOf(const std::string& name) {
    const auto found = Drawings().find(name);
    if (found == Drawings().end())
        throw Error(Format("there is no picture of a vehicle called \"{}\"", name));
    return found->second;
}

void Scenery(Sheet& page) {
    // At 17 by 10 the sky overlaps the 16 by 9 frame, so its edges fall outside the picture. The
    // pen set after it stays on for the vehicle. The road's top, -3.75 + 1.05, is GROUND.
    page.sketch.Box(0, 0, 17, 10, page(SKY))
        .Pen(LINE, PEN)
        .Path("M-9 -2.7 V-1.3 Q-5 0.1 -1 -1.1 T9 -1 V-2.7 Z", page(GRASS))
        .Box(0, -3.75f, 17.2f, 2.1f, page(ROAD))
        .Dot(6.7f, 3.4f, 1.5f, page(Inks::YELLOW))
        .Path("M1.6 3.3 a.55 .55 0 0 0 .1 1.05 a.9 .72 0 0 0 1.7 .05 a.66 .52 0 0 0 1.05 -.3 a.45 .45 0 0 0 0 -.8 Z",
              page(Inks::WHITE));
    // Seven marks, from x = -7.5 to 7.5.
    for (float x = -7.5f; x < 8; x += 2.5f)
        page.sketch.Box(x, -3.75f, 1.2f, 0.22f, page(Inks::WHITE), 0.06f);
}

}

const std::vector<std::string>& Names() {
    // Keeps an order of its own, as the map would give the names alphabetically. A new vehicle
    // needs an entry here and in Drawings.
    static const std::vector<std::string> NAMES = {"car",           "school_bus", "fire_truck", "police_car",
                                                   "ambulance",     "excavator",  "bulldozer",  "mail_truck",
                                                   "garbage_truck", "helicopter"};
    return NAMES;
}

// Drawn with the front towards +x, and turned round at the end, so that they face left as the emoji do.
Art Page(const std::string& name, bool colored) {
    // Looked up first, so an unknown name throws before anything is drawn.
    const Drawing& drawing = DrawingOf(name);
    Sheet page{colored};
    Scenery(page);
    drawing(page);
    return page.sketch.Done().FlippedX();
}

Art Side(const std::string& name) {
    const Drawing& drawing = DrawingOf(name);
    Sheet page{true};
    // Without Scenery nothing else has set the outline.
    page.sketch.Pen(LINE, PEN);
    drawing(page);
    return page.sketch.Done().FlippedX();
}

}
