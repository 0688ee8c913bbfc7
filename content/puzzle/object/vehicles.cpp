/*
 * Draws the five vehicles of the object puzzle, cut into the four or five parts that the player
 * puts back together. Parts share the coordinates of one sheet, 9 by 7 around its middle, so
 * laying them over each other unmoved gives the whole vehicle; the screen relies on this for the
 * shadow and for where a part belongs. List order is drawing order, and later parts hide the joins
 * of earlier ones. Homes differ within a figure, or two parts would wait on top of each other.
 */
#include "content/puzzle/object/figures.h"

namespace Quorbel::Kit {
namespace {

using namespace Inks;

constexpr Ink GLASS = 0xc8eeff, STEEL = 0x6d7488;

// Comes on a full sheet with its place already in it, so a figure puts it at 0, 0 or uses it
// directly as a part. Where a vehicle has two of these, one is drawn into the body: two loose
// wheels would look alike and fit each other's outlines.
Art Wheel(float x, Ink hub) {
    return FigureSheet(BLACK).Dot(x, -2.2f, 2, BLACK).Dot(x, -2.2f, 1.15f, WHITE).Dot(x, -2.2f, 0.55f, hub);
}

/// A window with someone looking out.
Art Window(float width, float height, const Figure& who) {
    // The head goes by the shorter side so that it stays inside the pane: a 1.9 by 1.8 window
    // gives a head of 1.44.
    return Art::Box(width, height, GLASS, 0.25f, Finish::Matte)
        .With(HeadOf(who), {0, -0.1f}, 0.8f * Math::Min(width, height));
}

PartedFigure Bus() {
    // The body parts meet without a gap: the front ends at x -1.5, the doors, 2.4 wide around
    // -0.3, run from there to 0.9, and the back starts at 0.9. Moving one edge means moving its
    // neighbour's.
    return {"fx_bus",
            Sound(Effect::Horn).Then("It's a bus!"),
            Theme::Town,
            {{FigureSheet(YELLOW)
                  .Path("M-1.5 2.2H-3Q-4.2 2.2 -4.2 0V-2.2H-1.5z", YELLOW)
                  .Put(Window(1.9f, 1.8f, Who::Bear), -2.8f, 0.8f)
                  .Box(-2.85f, -0.65f, 2.7f, 0.35f, RED)
                  .Dot(-3.85f, -1.35f, 0.55f, WHITE),
              3},
             {FigureSheet(YELLOW)
                  .Box(-0.3f, 0, 2.4f, 4.4f, YELLOW)
                  .Box(-0.75f, -0.2f, 0.9f, 3.7f, GLASS, 0.15f)
                  .Box(0.15f, -0.2f, 0.9f, 3.7f, GLASS, 0.15f),
              0},
             {FigureSheet(YELLOW)
                  .Path("M0.9 2.2H3.4Q4.2 2.2 4.2 1.4V-2.2H0.9z", YELLOW)
                  .Put(Window(1.4f, 1.7f, Who::Cat), 1.75f, 0.8f)
                  .Put(Window(1.4f, 1.7f, Who::Pig), 3.3f, 0.8f)
                  .Box(2.55f, -0.65f, 3.3f, 0.35f, RED)
                  .Put(Wheel(2.5f, RED), 0, 0),
              2},
             {Wheel(-2.6f, RED), 5}}};
}

PartedFigure Helicopter() {
    // The body comes fourth to cover the foot of the mast, the tops of the struts and the root of
    // the tail. The tail rotor has to follow the tail it sits on.
    return {"fx_helicopter",
            Sound(Effect::Helicopter).Lasting(1.2f).Then("It's a helicopter!"),
            Theme::Sky,
            {{FigureSheet(STEEL)
                  .Box(-1.2f, 2.1f, 0.5f, 1.3f, STEEL)
                  .Oval(-2.65f, 2.8f, 2.9f, 0.6f, BLUE)
                  .Oval(0.25f, 2.8f, 2.9f, 0.6f, BLUE)
                  .Dot(-1.2f, 2.8f, 0.8f, YELLOW),
              5},
             {FigureSheet(STEEL)
                  .Line("M-2.2 -1.5L-2.4 -2.9M-0.2 -1.5L0 -2.9", STEEL, 0.3f)
                  .Line("M-3.7 -2.4Q-3.6 -2.9 -3 -2.9H1", NAVY, 0.4f),
              3},
             {FigureSheet(ORANGE)
                  .Polygon({{0.6f, 0.9f}, {3.6f, 0.9f}, {3.6f, 0.2f}, {0.6f, -0.9f}}, ORANGE, 0.1f)
                  .Put(Art::Star(WHITE), 1.9f, 0.3f, 0.7f),
              0},
             {FigureSheet(ORANGE)
                  .Oval(-1.3f, -0.1f, 4.8f, 3.6f, ORANGE)
                  .Put(Window(1.9f, 1.7f, Who::Fox), -2.1f, 0.2f)
                  .Dot(-0.1f, 0.3f, 1.1f, GLASS)
                  .Line("M-2.8 -1.1H0.2", WHITE, 0.25f),
              2},
             {FigureSheet(BLUE)
                  .Oval(3.5f, 0.7f, 0.55f, 1.9f, BLUE)
                  .Oval(3.5f, 0.7f, 1.9f, 0.55f, BLUE)
                  .Dot(3.5f, 0.7f, 0.6f, YELLOW),
              4}}};
}

PartedFigure PoliceCar() {
    // The sound name enters the screen's sound list just as it is spelt, space included.
    return {"fx_police car",
            Sound(Effect::Siren).Lasting(1.4f).Then("It's a police car!"),
            Theme::Town,
            {{FigureSheet(STEEL)
                  .Box(-0.35f, 2.45f, 1.1f, 1.2f, RED, 0.4f)
                  .Box(0.75f, 2.45f, 1.1f, 1.2f, BLUE, 0.4f)
                  .Box(0.2f, 1.95f, 2.5f, 0.4f, GREY, 0.15f),
              1},
             {FigureSheet(GREY)
                  .Path("M-2.6 -0.2Q-2 1.8 -1 1.8H1.6Q2.6 1.8 3 -0.2z", WHITE)
                  .Put(Window(1.7f, 1.5f, Figure(Who::Dog).Hat(Hats::Cap())), -0.75f, 0.75f)
                  .Box(1.25f, 0.75f, 1.7f, 1.5f, GLASS, 0.25f),
              5},
             {FigureSheet(NAVY)
                  .Path("M0.2 -0.2H-2.8Q-4.3 -0.3 -4.3 -1.4V-2.3H0.2z", BLUE)
                  .Dot(-3.85f, -1.05f, 0.6f, YELLOW)
                  .Put(Art::Star(GOLD), -0.7f, -1.2f, 1.4f),
              3},
             {FigureSheet(NAVY)
                  .Path("M0.2 -0.2H3.4Q4.3 -0.2 4.3 -1.2V-2.3H0.2z", BLUE)
                  .Box(4, -1, 0.45f, 0.6f, RED, 0.15f)
                  .Line("M0.6 -0.7H3.3", WHITE, 0.3f)
                  .Put(Wheel(2.5f, BLUE), 0, 0),
              0},
             {Wheel(-2.5f, BLUE), 2}}};
}

PartedFigure Excavator() {
    Sketch tracks = FigureSheet(BLACK).Box(1.6f, -2.45f, 5.2f, 1.6f, BLACK, 0.8f);
    // Four rollers spread over 3.5 stand about 1.17 apart, so at 1 wide they don't touch.
    for (const Vec2 at : Row(4, {-0.15f, -2.45f}, {3.35f, -2.45f}))
        tracks.Dot(at.x, at.y, 1, GREY).Dot(at.x, at.y, 0.35f, YELLOW);
    // Cab and engine stand on the tracks, whose top is at -2.45 + 0.8 = -1.65. The cab is last
    // because it hides the lower end of the boom; the bucket follows the boom so that its pin
    // shows over the joint.
    return {"fx_excavator",
            Sound(Effect::Engine).Lasting(1.2f).Then("It's an excavator!"),
            Theme::Site,
            {{tracks, 2},
             {FigureSheet(ORANGE)
                  .Polygon({{0, -0.6f}, {-1.9f, 2.9f}, {-1.1f, 3.2f}, {0.4f, 0.6f}}, ORANGE, 0.15f)
                  .Polygon({{-1.7f, 3.2f}, {-3.6f, 0.3f}, {-3, 0}, {-1.1f, 2.6f}}, ORANGE, 0.15f)
                  .Dot(-1.5f, 2.8f, 0.9f, STEEL),
              3},
             {FigureSheet(STEEL)
                  .Path("M-3.2 0.4C-4.8 0 -4.6 -2.1 -2.8 -2.1L-1.7 -1.7L-2.3 -1.5L-1.9 -1.1L-2.5 -1z", STEEL)
                  .Dot(-3.3f, 0.1f, 0.6f, YELLOW),
              5},
             {FigureSheet(GOLD)
                  .Box(3.4f, 0.6f, 0.4f, 1.4f, STEEL, 0.1f)
                  .Box(3.1f, -0.7f, 2.2f, 1.9f, GOLD, 0.35f)
                  .Line("M2.7 -0.3H3.7M2.7 -0.7H3.7M2.7 -1.1H3.7", STEEL, 0.15f),
              1},
             {FigureSheet(GOLD)
                  .Box(1, 0.1f, 2.7f, 3.5f, GOLD, 0.45f)
                  .Put(Window(2, 1.9f, Figure(Who::Bear).Hat(Hats::Helmet())), 1, 0.6f),
              0}}};
}

PartedFigure FireTruck() {
    Sketch ladder = FigureSheet(STEEL).Box(2.8f, 1.1f, 1, 1, STEEL, 0.15f);
    // The rungs step by 0.7 and -0.15, which is the slope of the rails, and rise by (0.17, 0.8),
    // the shift from the lower rail to the upper. If a rail changes, these must follow.
    for (const Vec2 at : Row(7, {-0.5f, 2.25f}, {3.7f, 1.35f}))
        ladder.Line({at, at + Vec2(0.17f, 0.8f)}, GREY, 0.17f);
    ladder.Line("M-0.9 2.33L4 1.28M-0.73 3.13L4.17 2.08", STEEL, 0.22f);
    return {"fx_fire truck",
            Sound(Effect::Siren).Lasting(1.4f).Then("It's a fire truck!"),
            Theme::Town,
            {{ladder, 5},
             {FigureSheet(RED)
                  .Box(1.5f, -0.8f, 5.4f, 3, RED, 0.25f)
                  .Line("M-1 -1.3H4", WHITE, 0.3f)
                  .Dot(0.2f, -0.25f, 1.4f, YELLOW)
                  .Dot(0.2f, -0.25f, 0.85f, YELLOW)
                  .Dot(0.2f, -0.25f, 0.3f, STEEL)
                  .Box(2.6f, -0.2f, 2.2f, 1, GREY, 0.15f)
                  .Put(Wheel(2.5f, RED), 0, 0),
              0},
             {FigureSheet(RED)
                  .Box(-2.4f, 1.9f, 0.9f, 1, BLUE, 0.35f)
                  .Path("M-1.2 1.7H-3Q-4.2 1.7 -4.2 -0.4V-2.3H-1.2z", RED)
                  .Put(Window(2, 1.7f, Figure(Who::Cat).Hat(Hats::Helmet(RED))), -2.55f, 0.4f)
                  .Line("M-3.3 -1.3H-1.4", WHITE, 0.3f)
                  .Dot(-3.85f, -1.2f, 0.55f, YELLOW),
              3},
             {Wheel(-2.5f, RED), 2}}};
}

}

// The screen adds these after the animals and fills its game and ending lists in one pass, so the
// order here sets the index of both canvases of a vehicle.
List<PartedFigure> PartedVehicles() {
    return {Bus(), Helicopter(), PoliceCar(), Excavator(), FireTruck()};
}

}
