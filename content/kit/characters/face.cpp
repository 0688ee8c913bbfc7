/*
 * Draws the eyes, mouths and hats of figures, and puts together a whole face from a mood. Face
 * asks EyesFor and MouthFor which shapes suit the mood, then places the art from EyesArt and
 * MouthArt over two blushing cheeks. The hats stand apart from this and depend only on their own
 * inks. In these drawings y grows upwards.
 */
#include "content/kit/art/sketch.h"
#include "content/kit/characters/figure.h"

namespace Quorbel::Kit {
namespace {

constexpr Ink DARK = 0x3d2b33, THROAT = 0x8c2f45, TONGUE = 0xff8a9a;

Art OpenMouth(const std::string& path, float tongueY) {
    Art hole = Art::Path(4, 2.4f, path, THROAT, Finish::Flat);
    // Clipping to the hole's own path keeps the tongue from spilling over the lips.
    return hole.With(Sketch(4, 2.4f).Oval(0, tongueY, 0.95f, 0.62f, TONGUE).Done().Clipped(path));
}

}

Art EyesArt(Eyes eyes) {
    Sketch eye(4, 1.8f);
    if (eyes == Eyes::Laughing)
        eye.Line("M.8-.12Q1.15 .5 1.5-.12", DARK, 0.18f);
    else if (eyes == Eyes::Closed)
        eye.Line("M.8 0Q1.15-.4 1.5 0", DARK, 0.16f);
    else
        eye.Oval(1.15f, 0, 0.66f, 0.84f, DARK);
    // Sad eyes are open ones with a brow that drops towards the outside.
    if (eyes == Eyes::Sad)
        eye.Line("M.8 .78Q1.2 .72 1.55 .46", DARK, 0.11f);
    Sketch both(4, 1.8f);
    // One eye is drawn on the right and mirrored. The highlights are added after that, so the
    // light falls on the same side in both eyes.
    both.Put(eye, 0, 0).Put(eye.Done().FlippedX(), 0, 0);
    if (eyes == Eyes::Open || eyes == Eyes::Sad)
        for (float x : {-1.15f, 1.15f})
            both.Dot(x - 0.1f, 0.17f, 0.28f, Inks::WHITE).Dot(x + 0.12f, -0.19f, 0.12f, Inks::WHITE);
    // The tear goes on last and unmirrored, under one eye only.
    if (eyes == Eyes::Sad)
        both.Put(Art::Shape("drop", 0x8fdcff, Finish::Flat), 1.52f, -0.6f, 0.55f);
    return both.Done().Sized(1);
}

Art MouthArt(Mouth mouth) {
    switch (mouth) {
    case Mouth::Smile:
        return Sketch(4, 2.4f).Line("M-.48 .12Q0-.42 .48 .12", DARK, 0.14f).Done().Sized(1);
    case Mouth::Laugh:
        return OpenMouth("M-.5 .22Q0 .1 .5 .22Q.66 .22 .62 0C.5-.86-.5-.86-.62 0Q-.66 .22-.5 .22z", -0.58f).Sized(1);
    case Mouth::Round:
        return OpenMouth("M-.32-.12a.32 .37 0 0 0 .64 0a.32 .37 0 0 0-.64 0z", -0.58f).Sized(1);
    case Mouth::Wide:
        // This mouth reaches down to about -0.93, against -0.65 for the laugh, so its tongue sits
        // lower.
        return OpenMouth("M-.82-.25C-.82 .5 .82 .5 .82-.25C.82-1.15-.82-1.15-.82-.25z", -0.78f).Sized(1);
    case Mouth::Frown:
        break;
    }
    // Serves Frown, and also gives any value outside the cases a mouth.
    return Sketch(4, 2.4f).Line("M-.4-.22Q0 .2 .4-.22", DARK, 0.14f).Done().Sized(1);
}

Eyes EyesFor(Mood mood) {
    return mood == Mood::Joyful   ? Eyes::Laughing
           : mood == Mood::Sad    ? Eyes::Sad
           : mood == Mood::Asleep ? Eyes::Closed
                                  : Eyes::Open;
}

Mouth MouthFor(Mood mood) {
    constexpr Mouth MOUTHS[] = {Mouth::Smile, Mouth::Laugh, Mouth::Laugh, Mouth::Round,
                                Mouth::Wide,  Mouth::Frown, Mouth::Round};
    // The mood's number is the index, so the table must keep the order of Mood and hold an entry
    // for each; a new mood needs one here.
    return MOUTHS[int(mood)];
}

Art Face(Mood mood) {
    Ink blush{0xff6f8a, 0.4f};
    return Sketch(1, 0.66f)
        .Oval(-0.4f, -0.06f, 0.2f, 0.12f, blush)
        .Oval(0.4f, -0.06f, 0.2f, 0.12f, blush)
        .Put(EyesArt(EyesFor(mood)), 0, 0.11f)
        .Put(MouthArt(MouthFor(mood)), 0, -0.08f);
}

Art Hats::Cook() {
    Sketch s(4, 3.6f);
    s.Pen(0xd5d9e8, 0.09f)
        .Path("M-1.25-1V-.3A.85 .85 0 0 0-.9 1.25A1.05 1.05 0 0 0 .9 1.25A.85 .85 0 0 0 1.25-.3V-1z", Inks::WHITE);
    // The band is placed after the puff and covers its lower edge at -1.
    return s.Box(0, -1.3f, 2.7f, 0.8f, Inks::WHITE, 0.2f).Line("M-.5-.8V0M.5-.8V0", 0xd5d9e8, 0.09f);
}

Art Hats::Party(Ink ink) {
    Sketch s(5.5f, 4);
    // The ball sits over the point of the cone.
    s.Polygon({{-1.4f, -2}, {1.4f, -2}, {0, 1.7f}}, ink, 0.25f).Dot(0, 1.55f, 0.8f, Inks::YELLOW);
    return s.Dot(-0.55f, -1.4f, 0.45f, Inks::CREAM)
        .Dot(0.55f, -1.1f, 0.45f, Inks::CREAM)
        .Dot(-0.1f, -0.15f, 0.4f, Inks::CREAM);
}

Art Hats::Helmet(Ink ink) {
    Sketch s(3.6f, 2);
    s.Path("M-1.7-.8C-1.7 1.3 1.7 1.3 1.7-.8z", ink).Box(0, 0.15f, 0.7f, 1.6f, ink.Lighter(0.3f), 0.25f);
    // The brim is 3.6 wide on a blank of 3, so it reaches 0.3 past each side.
    return Art::Blank(3, 2).With(s.Box(0, -0.8f, 3.6f, 0.4f, ink.Darker(0.14f), 0.2f));
}

Art Hats::Cap(Ink ink) {
    Sketch s(3.6f, 2);
    s.Pen(ink.Darker(0.2f), 0.06f)
        .Path("M-1.35-.5L-1.7 .3Q0 1.5 1.7 .3L1.35-.5z", ink)
        .Path("M-1.45-.5Q0-1.4 1.45-.5z", 0x3a4070);
    // Clears the outline pen before the star goes on.
    return s.Pen(Inks::NONE, 0).Put(Art::Star(Inks::GOLD, Finish::Flat), 0, 0.15f, 0.75f);
}

}
