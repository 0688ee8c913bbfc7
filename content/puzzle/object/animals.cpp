/*
 * Draws five animals, each as separate parts with a name, a sound followed by a spoken line, and a
 * theme. The parts of an animal share one set of coordinates, so each is drawn where it belongs
 * and laying the sheets over each other gives the whole animal. Within a part, later shapes cover
 * earlier ones, and a Pen holds for the shapes after it. Neighbouring parts overlap at their
 * joints, so moving one usually means moving the other.
 */
#include "content/puzzle/object/figures.h"

namespace Quorbel::Kit {
namespace {

using namespace Inks;

/// Two legs side by side, the further one darker.
Art Legs(float x, float top, float width, Ink ink) {
    Sketch legs = FigureSheet(ink);
    // The further leg is listed first so that the nearer one overlaps it.
    for (const auto& [at, shade] : {std::pair{x + 0.75f * width, ink.Darker(0.15f)}, {x, ink}}) {
        // The feet stay at -3.3 and the box is fitted between them and `top`: a top of -1 gives a
        // height of 2.3 around -2.15. `top` must lie above -3.3.
        legs.Box(at, (top - 3.3f) / 2, width, top + 3.3f, shade, 0.35f);
        for (const float toe : {-0.27f, 0.0f, 0.27f})
            legs.Dot(at + toe * width, -3.1f, 0.24f * width, CREAM);
    }
    return legs;
}

PartedFigure Lion() {
    const Ink fur = GOLD, mane = 0xc8682c;
    Sketch head = FigureSheet(mane);
    for (const Vec2 at : Around(12, {-1.9f, 1.2f}, {1.5f, 1.5f}))
        head.Dot(at.x, at.y, 1.2f, mane);
    // This disc has no outline and hides the inner outlines of the twelve tufts. It reaches 1.75
    // from the middle and the tufts reach 2.1, which leaves a scalloped edge. The pen is then set
    // again for the ears and the face.
    head.Pen(NONE, 0).Dot(-1.9f, 1.2f, 3.5f, mane).Pen(fur.Darker(), 0.06f);
    head.Dot(-2.9f, 2.25f, 0.8f, fur).Dot(-0.9f, 2.25f, 0.8f, fur).Oval(-1.9f, 1.15f, 2.9f, 2.6f, fur);
    head.Put(Face(), -1.9f, 1.05f, 2.1f).Polygon({{-2.1f, 1.15f}, {-1.7f, 1.15f}, {-1.9f, 0.92f}}, BROWN, 0.05f);
    // The hind legs belong to the body's part and come before the body, which covers their tops.
    // The front legs are a part of their own.
    return {"fx_lion",
            Sound(Effect::Roar).Then("It's a lion!"),
            Theme::Jungle,
            {{FigureSheet(mane)
                  .Line("M2.6 -0.4Q4 -0.3 3.6 1.3", fur, 0.4f)
                  .Put(Art::Shape("drop", mane), 3.55f, 1.7f, 1.4f),
              0},
             {Legs(-1.5f, -1, 1, fur), 5},
             {FigureSheet(fur)
                  .Put(Legs(1.5f, -1, 1, fur), 0, 0)
                  .Box(0.4f, -0.55f, 5, 2.7f, fur, 1.3f)
                  .Pen(NONE, 0)
                  .Oval(0.4f, -1.3f, 2.8f, 0.9f, CREAM),
              2},
             {head, 3}}};
}

PartedFigure Alligator() {
    const Ink skin = GREEN, belly = 0xe4f09a;
    // The caller paints the body or tail over the bases of these triangles. On the back, a spike
    // at 0.6 spans 0.3 to 1.25 while the body's top is at 0.6, so the upper 0.65 shows.
    const auto spikes = [&](const List<Vec2>& places) {
        Sketch sheet = FigureSheet(skin);
        for (const Vec2 at : places)
            sheet.Polygon({at + Vec2(-0.45f, -0.3f), at + Vec2(0, 0.65f), at + Vec2(0.45f, -0.3f)}, skin.Darker(),
                          0.1f);
        return sheet;
    };
    Sketch head = FigureSheet(skin);
    head.Box(-2.6f, -0.65f, 3.3f, 1, belly, 0.5f);
    // The teeth come between the lower jaw and the snout: they hang in front of the jaw, and the
    // snout, with its edge at -0.3, covers their roots at -0.2.
    for (const float x : {-3.8f, -3.2f, -2.6f})
        head.Polygon({{x - 0.22f, -0.2f}, {x, -0.75f}, {x + 0.22f, -0.2f}}, WHITE);
    head.Dot(-3.8f, 0.8f, 0.7f, skin)
        .Path("M-3.8 0.8H-2.6Q-2.4 1.7 -1.5 1.7Q-0.4 1.6 -0.4 0.2Q-0.4 -1.1 -1.5 -1.1Q-1.6 -0.3 -2.4 -0.3H-3.8"
              "C-4.6 -0.3 -4.6 0.8 -3.8 0.8z",
              skin)
        .Dot(-2.05f, 1.6f, 1, WHITE)
        .Dot(-1.2f, 1.6f, 1, WHITE)
        .Pen(NONE, 0)
        .Put(EyesArt(Eyes::Open), -1.65f, 1.6f, 1.9f)
        .Dot(-3.8f, 0.85f, 0.2f, BLACK)
        .Dot(-1.15f, 0.3f, 0.55f, PINK);
    return {"fx_alligator",
            Sound(Effect::Munch).Then("It's an alligator!"),
            Theme::Pond,
            {{spikes({{2.6f, 0.1f}, {3.3f, 0.6f}}).Path("M1.8 0.2Q3.6 -0.2 4.1 2.2Q5 -1.6 1.8 -1.9z", skin), 0},
             {Legs(-1, -1.4f, 0.9f, skin), 5},
             {spikes({{0, 0.6f}, {0.8f, 0.65f}, {1.6f, 0.5f}})
                  .Put(Legs(1.3f, -1.4f, 0.9f, skin), 0, 0)
                  .Box(0.5f, -0.8f, 4.3f, 2.8f, skin, 1.3f)
                  .Pen(NONE, 0)
                  .Oval(0.5f, -1.6f, 2.9f, 0.9f, belly),
              2},
             {head, 3}}};
}

PartedFigure Rabbit() {
    const Ink fur = 0xe6bf98;
    // The ears, at -1.3 and -0.1, are centred on the head at -0.7. They reach down to 1.05 and the
    // head up to 1.7, so no gap opens between the two parts.
    return {"fx_rabbit",
            Sound(Effect::Jump).Then("It's a rabbit!"),
            Theme::Meadow,
            {{FigureSheet(fur)
                  .Oval(-1.3f, 2.25f, 1, 2.4f, fur)
                  .Oval(-0.1f, 2.25f, 1, 2.4f, fur)
                  .Pen(NONE, 0)
                  .Oval(-1.3f, 2.3f, 0.5f, 1.7f, PINK)
                  .Oval(-0.1f, 2.3f, 0.5f, 1.7f, PINK),
              3},
             {FigureSheet(fur).Put(Art::Shape("flower", WHITE, Finish::Matte), 3, -1.8f, 1.9f), 0},
             {FigureSheet(fur)
                  .Oval(0.6f, -1.7f, 4.2f, 3.1f, fur)
                  .Oval(1.4f, -2.2f, 2, 1.9f, fur)
                  .Oval(1, -3.05f, 2, 0.7f, fur)
                  .Oval(-0.9f, -3.05f, 1.3f, 0.7f, fur),
              2},
             {FigureSheet(fur)
                  .Oval(-0.7f, 0.3f, 3.3f, 2.8f, fur)
                  .Put(Face(), -0.7f, 0.15f, 2.3f)
                  .Oval(-0.7f, 0.2f, 0.3f, 0.2f, PINK),
              4},
             {FigureSheet(fur).Put("carrot", -2.9f, -2.1f, 2.4f), 5}}};
}

PartedFigure Elephant() {
    const Ink skin = 0x9db4d8;
    // The legs reach up to -1 and the body's underside lies at -1.85, so they join without a gap.
    // The red box and its star are painted into the body's part.
    return {
        "fx_elephant",
        Melody(Instrument::Trumpet, "G4 C5").Then("It's an elephant!"),
        Theme::Jungle,
        {{Legs(-0.9f, -1, 1.2f, skin), 5},
         {FigureSheet(skin)
              .Put(Legs(1.7f, -1, 1.2f, skin), 0, 0)
              .Line("M3.3 0.4Q4 0.2 3.9 -0.9", skin.Darker(), 0.25f)
              .Box(1, 0, 4.9f, 3.7f, skin, 1.7f)
              .Box(1.5f, 1.05f, 2, 1.6f, RED, 0.3f)
              .Put(Art::Star(YELLOW), 1.5f, 1.05f, 1),
          2},
         {FigureSheet(skin)
              .Path("M-2.9 2.4C-1.6 3.4 0 2.6 0 1C0 -0.6 -1.8 -0.8 -2.6 0Q-2.9 -0.2 -2.9 -0.9"
                    "C-2.9 -2 -4.3 -2 -4.4 -1.1L-4 -0.8Q-3.7 -1.2 -3.7 -0.6Q-3.8 1.6 -2.9 2.4z",
                    skin)
              .Path("M-2.3 0.1Q-2.2 -0.8 -2.8 -1Q-1.7 -1 -1.7 0z", CREAM)
              .Put(EyesArt(Eyes::Open), -2.3f, 1.4f, 1.9f)
              .Pen(NONE, 0)
              .Dot(-1.7f, 0.7f, 0.5f, PINK),
          3},
         {FigureSheet(skin).Oval(-0.3f, 1.3f, 2, 2.8f, skin).Pen(NONE, 0).Oval(-0.3f, 1.3f, 1.3f, 2, PINK.Lighter()),
          0}}};
}

PartedFigure Penguin() {
    const Ink coat = 0x44548f;
    // One wing serves both sides. Flipping mirrors it about x = 0, which fits because this body is
    // centred there, unlike those of the other animals. The wing is const, so the fish goes onto a
    // new art and the flipped wing stays without one.
    const Art wing = FigureSheet(coat).Path("M1.3 0.6Q3.3 0.4 3.6 -1.6Q2 -1.5 1.2 -0.6z", coat);
    // In the head's part, the red band from 0.25 to 0.85 covers the head's lower end at 0.4, where
    // it overlaps the body.
    return {"fx_penguin",
            Sound(Effect::Quack).Then("It's a penguin!"),
            Theme::Snow,
            {{wing.With("fish", {3.4f, -1.7f}, 1.7f), 0},
             {wing.FlippedX(), 5},
             {FigureSheet(coat).Oval(0, -1, 4, 4, coat).Oval(0, -1.2f, 2.8f, 3.1f, WHITE), 2},
             {FigureSheet(ORANGE).Oval(-0.9f, -2.9f, 1.7f, 1.1f, ORANGE).Oval(0.9f, -2.9f, 1.7f, 1.1f, ORANGE), 4},
             {FigureSheet(coat)
                  .Oval(0, 1.9f, 3.4f, 3, coat)
                  .Pen(NONE, 0)
                  .Oval(-0.55f, 1.8f, 1.6f, 1.9f, WHITE)
                  .Oval(0.55f, 1.8f, 1.6f, 1.9f, WHITE)
                  .Put(EyesArt(Eyes::Open), 0, 2, 2.3f)
                  .Polygon({{-0.45f, 1.6f}, {0.45f, 1.6f}, {0, 1.05f}}, ORANGE, 0.1f)
                  .Box(0, 0.55f, 2.8f, 0.6f, RED, 0.3f),
              3}}};
}

}

List<PartedFigure> PartedAnimals() {
    return {Lion(), Alligator(), Rabbit(), Elephant(), Penguin()};
}

}
