/*
 * Draws the animals from plain shapes in a square of 10 by 10 units with its origin in the middle.
 * Shapes drawn later cover earlier ones, so the order of calls decides what is in front: legs
 * first, then the body, the head and last the eye. The skin's lighter and darker shades make the
 * parts stand out.
 */
#include "content/puzzle/sticker/dinosaurs.h"

namespace Quorbel::Kit::StickerDinosaurs {
namespace {

// Draws on the caller's own sketch and finishes it, so it has to come last. The trim cuts the
// empty margin away, and the picture's size then follows the animal's outline.
Art WithEye(Sketch& body, float x, float y) {
    return body.Dot(x, y, 0.42f, Inks::BLACK).Dot(x - 0.06f, y + 0.08f, 0.15f, Inks::WHITE).Done().Trimmed();
}

// The darker pair is the far legs, drawn first and a little shorter. The tops at -1 lie inside the
// body that the caller draws over them.
Sketch OnFourLegs(Ink skin) {
    return Sketch(10, 10)
        .Line("M-0.6 -1V-2.6M2.3 -1V-2.6", skin.Darker(), 1)
        .Line("M-1.4 -1V-2.7M1.4 -1V-2.7", skin, 1.1f);
}

}

Art Stegosaurus(Ink skin) {
    Sketch body = OnFourLegs(skin);
    for (const float degrees : {55.0f, 27.0f, 0.0f, -27.0f, -55.0f}) {
        // The plates stand on an arc of radius 3, turned by the angle that places them. The middle
        // one is at (0.3, 2.1), and the back, 1.8 high there, hides its foot.
        const Vec2 at = Vec2(0.3f, -0.9f) + Vec2(0, 3).Rotated(degrees);
        body.Put(Art::Triangle(Inks::YELLOW, Finish::Flat), at.x, at.y, 1.7f, degrees);
    }
    body.Path("M-3 -0.3Q-2 1.8 0.3 1.8Q2.4 1.8 3.2 0Q4 -0.4 4.8 0.6Q4.6 -2 0.4 -2Q-2 -2 -3.2 -1.5z", skin)
        .Oval(-3.6f, -0.7f, 2.3f, 1.8f, skin)
        .Dot(-0.4f, 0.3f, 0.7f, skin.Lighter())
        .Dot(1.1f, 0.1f, 0.9f, skin.Lighter())
        .Line("M-4.3 -1.1Q-3.9 -1.35 -3.5 -1.1", skin.Darker(0.5f), 0.12f);
    return WithEye(body, -3.7f, -0.5f);
}

// The pale disc covers the middle of the star and leaves its points as the frill's edge. The horns
// come before the face, which hides their bases.
Art Triceratops(Ink skin) {
    Sketch body = OnFourLegs(skin);
    body.Path("M-2 0.5Q1.5 2.8 3.2 0Q4 -0.5 4.8 -0.2Q4 -2 0.4 -2Q-2.4 -2 -2 0.5z", skin)
        .Put(Art::Star(skin.Darker(), Finish::Flat, 12), -1.8f, 1, 4.6f)
        .Dot(-1.8f, 1, 3.3f, skin.Lighter())
        .Polygon({{-3.2f, 1}, {-3.7f, 3}, {-2.4f, 1.2f}}, Inks::CREAM, 0.1f)
        .Polygon({{-4.3f, 0.2f}, {-4.7f, 1.6f}, {-3.6f, 0.6f}}, Inks::CREAM, 0.1f)
        .Oval(-2.9f, 0.1f, 3.4f, 2.4f, skin)
        .Dot(1.5f, 0.1f, 0.8f, skin.Lighter())
        .Line("M-4 -0.4Q-3.5 -0.8 -3 -0.5", skin.Darker(0.5f), 0.12f);
    return WithEye(body, -2.8f, 0.4f);
}

// The head goes over the inner ends of crest and beak, and the trunk over the joint of the wings.
Art Pterosaur(Ink skin) {
    Sketch body(10, 10);
    body.Path("M0 0.3L-2.6 1L-4.8 -1.6Q-3.4 -0.8 -2.6 -1.6Q-1.4 -0.8 0 -1.8Q1.4 -0.8 2.6 -1.6Q3.4 -0.8 4.8 -1.6L2.6 1z",
              skin.Lighter())
        .Line("M-4.7 -1.5L-2.6 1L0 0.2L2.6 1L4.7 -1.5M-0.4 -2L-0.7 -2.9M0.4 -2L0.7 -2.9", skin, 0.35f)
        .Oval(0, -0.6f, 1.7f, 3.2f, skin)
        .Polygon({{0, 1.6f}, {2, 3.3f}, {-0.3f, 2.6f}}, skin.Darker(), 0.1f)
        .Polygon({{-0.6f, 2.3f}, {-2.9f, 1.7f}, {-0.5f, 1.2f}}, Inks::YELLOW, 0.1f)
        .Dot(-0.1f, 1.8f, 1.9f, skin);
    return WithEye(body, -0.3f, 2);
}

Art Egg(Ink spots) {
    return Sketch(10, 10)
        .Path("M0 4.4C2.4 4.4 3.4 0.6 3.4 -1C3.4 -5.4 -3.4 -5.4 -3.4 -1C-3.4 0.6 -2.4 4.4 0 4.4z", Inks::CREAM)
        .Dot(-0.8f, 2.2f, 1.4f, spots)
        .Dot(1.5f, 0.2f, 1.9f, spots)
        .Dot(-1.6f, -1.2f, 1.8f, spots)
        .Dot(0.8f, -2.7f, 1.3f, spots);
}

}
