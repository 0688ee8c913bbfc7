/*
 * Draws a character as a cutout, in separate pieces that can move against each other. `CutoutOf`
 * settles the colours, makes arm and leg itself, and has `Body`, `Head` and `Tail` draw the rest
 * according to `Who`; the shark has a function of its own. Within a piece, what is drawn later
 * lies on top. A `Sketch` carries its current pen from shape to shape, so the order of calls also
 * decides which shapes get an outline.
 */
#include "content/kit/art/sketch.h"
#include "content/kit/characters/cutout.h"

namespace Quorbel::Kit {
namespace {

constexpr Ink SKIN = 0xffd9b8, NOSE = 0x4d3339, ROSE = 0xffb0bd, SOOT = 0x4a4658, PALE = 0xfff3e0, DENIM = 0x5a78c9;
constexpr Ink SHELL = 0x3f9a55, BELLY = 0xfbe7a1;
constexpr float RIM = 0.1f;

// The colours used where a figure brings none of its own. For people `fur` is the hair, since face
// and limbs take SKIN; the shark uses `fur` alone.
struct Looks {
    Ink fur, clothes;
};

// In the order of Who.
constexpr Looks LOOKS[] = {{0xc98c56, 0x4fb3f0}, {0xfffaf5, 0xff8fb3}, {0xffb85c, 0x5ccfb0}, {0xf2d3a0, 0xf2635c},
                           {0xffc2cc, 0x8f8af0}, {0xffffff, 0x74cf5c}, {0xff8f45, 0x4f94f0}, {0xa9714b, 0xffcf45},
                           {0x86d65c, 0xff9a45}, {0x4f5f99, 0xf2635c}, {0x62cfae, 0xffd35c}, {0x7a4b2e, 0x45b8a0},
                           {0x4a3340, 0xffa245}, {0xb5673a, 0xc79af5}, {0x7fa8c9, 0xf2f8ff}, {0xf4f4f8, 0x9a6b45},
                           {0xe2e0ea, 0xb678d6}, {0xb8b3c6, 0xffcf45}, {0x9ed86b, 0x5ab8f0}};
// A character added without a row stops the build. This checks the count and not the order, which
// must be kept by hand.
static_assert(std::size(LOOKS) == size_t(Who::Count));

bool IsPerson(Who who) {
    return who == Who::Boy || who == Who::Girl || who == Who::Princess || who == Who::Grandpa || who == Who::Grandma;
}

bool IsOld(Who who) {
    return who == Who::Grandpa || who == Who::Grandma;
}

/// A part's sheet, with a pen for shapes of that colour.
Sketch Part(Ink ink) {
    // The outline is derived from the fill, so a figure in other colours gets a rim to match.
    return Sketch(14, 14).Pen(ink.Mixed(0x6b4a5c, 0.4f).Darker(0.12f), RIM);
}
// Takes the pen off the very sketch it is given, not a copy. Shapes already drawn keep their
// outline; those that follow have none until `Pen` is called again.
Sketch& Plain(Sketch& sketch) {
    return sketch.Pen(Inks::NONE, 0);
}
// The mirror runs through the middle of the sheet, so the piece must be drawn where it belongs on
// the right. What is centred lands on itself: the dino's middle spike stays one spike, and so does
// Grandma's bun.
Art Pair(const Art& right) {
    return right.With(right.FlippedX());
}

/// What sticks out behind the head on the right. Heads are drawn around their middle.
Art Ear(Who who, Ink fur) {
    Sketch s = Part(fur);
    switch (who) {
    case Who::Bear:
        return Plain(s.Dot(2.05f, 2.05f, 1.9f, fur)).Dot(2.05f, 2.05f, 1.05f, fur.Lighter(0.55f));
    case Who::Panda:
        return s.Dot(2.1f, 2.05f, 1.9f, SOOT);
    case Who::Rabbit:
        return Plain(s.Path("M.5 2C0 5.4 2.9 6 1.9 1.8z", fur)).Path("M.9 2.2C.7 4.7 2.1 5 1.55 2.1z", ROSE);
    case Who::Cat:
    case Who::Fox:
        // The cat and the fox share this ear; the fox's tip reaches 3.9 where the cat's ends at
        // 3.4. The inner patch goes without an outline.
        s.Polygon({{0.6f, 2.2f}, {2.65f, who == Who::Fox ? 3.9f : 3.4f}, {2.8f, 0.6f}}, fur, 0.5f);
        return Plain(s).Polygon({{1.3f, 2.1f}, {2.35f, 2.9f}, {2.45f, 1.3f}}, who == Who::Fox ? PALE : Ink(0xff9db0),
                                0.25f);
    case Who::Pig:
        return s.Path("M1 2Q2.2 3.2 3.2 2.5Q3.3 1.6 2.5 1z", fur.Darker(0.12f));
    case Who::Monkey:
        return Plain(s.Dot(2.95f, 0, 1.8f, fur)).Dot(3.05f, 0, 1.05f, SKIN);
    case Who::Frog:
        return s.Dot(1.3f, 1.75f, 2.2f, fur);
    case Who::Dino:
        return Part(Inks::ORANGE)
            .Polygon({{0.9f, 2}, {1.9f, 3}, {2.2f, 1.3f}}, 0xffb45c, 0.3f)
            .Polygon({{-0.8f, 2.2f}, {0, 3.5f}, {0.8f, 2.2f}}, 0xffb45c, 0.3f);
    case Who::Girl:
        return Plain(s.Oval(3.15f, 0.9f, 1.9f, 2.1f, fur)).Oval(2.65f, 1.45f, 0.75f, 0.9f, Inks::PINK);
    case Who::Boy:
    case Who::Grandpa:
        return Part(SKIN).Dot(2.8f, -0.3f, 1.05f, SKIN);
    case Who::Grandma:
        return s.Dot(0, 2.95f, 2.3f, fur);
    case Who::Mouse:
        return Plain(s.Dot(2.35f, 2.1f, 2.7f, fur)).Dot(2.35f, 2.1f, 1.7f, ROSE);
    case Who::Princess:
        return s.Path("M0 2.5C4 2.6 3 -1 3.5-2.4Q3.2-3.3 1.6-2.8L0-2z", fur);
    default:
        // The dog, the penguin and the turtle get nothing here. The dog's ears hang in front of
        // its face, so `Markings` draws them.
        return Art();
    }
}

/// Round glasses over the eyes, which are drawn on top.
void Glasses(Sketch& s) {
    s.Pen(0x7a5a4a, 0.17f)
        .Oval(-1, 0.05f, 1.55f, 1.45f, {0xffffff, 0.3f})
        .Oval(1, 0.05f, 1.55f, 1.45f, {0xffffff, 0.3f});
    // A lens is 1.55 wide around x = 1 or -1, so its inner edge lies at 0.225 from the middle, and
    // this bridge from -0.25 to 0.25 reaches both.
    Plain(s).Line("M-.25 .2Q0 .4 .25 .2", 0x7a5a4a, 0.15f);
}

/// A band across the face with a hole round each eye; the eyes are drawn on top.
void EyeMask(Sketch& s, Ink ink) {
    // The holes aren't cut out: they are white ovals laid over the band, and they hide any
    // markings beneath them.
    s.Path("M-2.8 .45Q-1.5 1.05 0 .7Q1.5 1.05 2.8 .45L2.7-.5Q1.5-.8 0-.45Q-1.5-.8-2.7-.5z", ink);
    Plain(s).Oval(-1, 0.05f, 1.2f, 0.95f, Inks::WHITE).Oval(1, 0.05f, 1.2f, 0.95f, Inks::WHITE);
}

// Expects the pen to be off and must leave it off, since `Head` goes on to draw nose and cheeks
// without an outline. A case that sets a pen, like Grandpa's, has to clear it again; `Glasses`
// does so at its end.
void Markings(Sketch& s, Who who, Ink fur) {
    // A triangle that points down. `width` is half its breadth, so 0.48 gives a nose 0.96 wide.
    auto nose = [&](Ink ink, float width) { s.Polygon({{-width, -0.3f}, {width, -0.3f}, {0, -0.85f}}, ink, 0.25f); };
    switch (who) {
    case Who::Grandpa:
        s.Oval(-2.6f, 0.55f, 1.15f, 1.9f, fur).Oval(2.6f, 0.55f, 1.15f, 1.9f, fur);
        s.Line("M-1.55 1.15Q-1 1.45-.45 1.2M.45 1.2Q1 1.45 1.55 1.15", fur.Darker(0.25f), 0.26f);
        s.Pen(fur.Darker(0.2f), 0.08f)
            .Path("M0-.6Q-.8-.35-1.45-.95Q-.75-1.15 0-.85Q.75-1.15 1.45-.95Q.8-.35 0-.6z", fur);
        Glasses(Plain(s));
        break;
    case Who::Grandma:
        // The same outline as the hair in the default case, so a change to one belongs in both.
        s.Path("M-2.95-.3C-3.4 3.7 3.4 3.7 2.95-.3Q1.2 .5 .3 1.7Q-1 .5-2.95-.3z", fur);
        Glasses(s);
        break;
    case Who::Mouse:
        s.Oval(0, -1.05f, 2.4f, 1.55f, PALE).Line("M0 2.1V1.5", fur.Darker(0.2f), 0.2f);
        s.Put(Pair(Sketch(8, 8).Line("M1.1-.6L2.5-.35M1.1-1L2.45-1.2", 0x8a7a8a, 0.07f)), 0, 0);
        s.Dot(0, -0.45f, 0.55f, 0xff8fa6);
        break;
    case Who::Bear:
        s.Oval(0, -1.05f, 2.3f, 1.9f, fur.Lighter(0.7f)), nose(NOSE, 0.48f);
        break;
    case Who::Rabbit:
        nose(0xff8fa6, 0.34f);
        break;
    case Who::Cat:
        s.Oval(0, -1.15f, 2.4f, 1.6f, PALE)
            .Line("M0 2.25V1.55M-.65 2.15L-.55 1.65M.65 2.15L.55 1.65", fur.Darker(0.2f), 0.24f);
        s.Put(Pair(Sketch(8, 8).Line("M2.3-.5L3.3-.3M2.3-.95L3.25-1.1", 0x9c6a50, 0.07f)), 0, 0);
        nose(0xf5788f, 0.34f);
        break;
    case Who::Dog:
        s.Oval(1.2f, 0.15f, 1.55f, 1.7f, fur.Darker(0.14f)).Oval(0, -1.1f, 2.5f, 1.85f, 0xfffaf0);
        // These ears come with an outline of their own from `Part`, while the sketch they are put
        // on stays without one.
        s.Put(Pair(Part(0xa9714b).Path("M1.6 2.2C3.6 2.6 4.1-.6 3.2-.8C2.2-1 2.4 1.2 1.6 2.2z", 0xa9714b)), 0, 0);
        nose(NOSE, 0.5f);
        break;
    case Who::Pig:
        s.Oval(0, -0.5f, 1.4f, 0.95f, 0xff94ab)
            .Oval(-0.26f, -0.5f, 0.2f, 0.36f, 0xc95a78)
            .Oval(0.26f, -0.5f, 0.2f, 0.36f, 0xc95a78);
        break;
    case Who::Panda:
        // Patch and eye white are made for the right side and then mirrored, so that the tilt of
        // 25 degrees is mirrored too.
        s.Put(Pair(Sketch(8, 8)
                       .Put(Art::Oval(1.5f, 1.85f, SOOT, Finish::Flat), 1.25f, -0.05f, 0, 25)
                       .Oval(1.15f, 0.05f, 0.95f, 1.1f, Inks::WHITE)),
              0, 0);
        nose(NOSE, 0.4f);
        break;
    case Who::Fox:
        s.Path("M-2.82-.3Q-1 0 0-.7Q1 0 2.82-.3C2.6-3 -2.6-3-2.82-.3z", PALE), nose(NOSE, 0.38f);
        break;
    case Who::Monkey:
        // Two rounds for the eyes and a wide oval for the muzzle overlap into one pale face. They
        // blend because the pen is off; outlines would show the seams.
        s.Dot(-1, 0.3f, 2.4f, SKIN)
            .Dot(1, 0.3f, 2.4f, SKIN)
            .Oval(0, -0.95f, 4.4f, 2.5f, SKIN)
            .Dot(-0.16f, -0.55f, 0.15f, NOSE)
            .Dot(0.16f, -0.55f, 0.15f, NOSE);
        break;
    case Who::Frog:
        // Repeats the bumps that `Ear` put behind the head, this time over the face and without an
        // outline, so that the face's upper rim doesn't cut across them.
        s.Dot(-1.3f, 1.65f, 2.05f, fur)
            .Dot(1.3f, 1.65f, 2.05f, fur)
            .Dot(-1.3f, 1.7f, 1.5f, Inks::WHITE)
            .Dot(1.3f, 1.7f, 1.5f, Inks::WHITE);
        break;
    case Who::Penguin:
        s.Oval(-1.05f, 0, 2.6f, 3.1f, Inks::WHITE)
            .Oval(1.05f, 0, 2.6f, 3.1f, Inks::WHITE)
            .Oval(0, -1.1f, 4, 2.3f, Inks::WHITE);
        nose(0xffa62e, 0.62f);
        break;
    case Who::Dino:
        s.Oval(0, -1.1f, 3.6f, 2, fur.Lighter(0.5f))
            .Dot(-0.35f, -0.55f, 0.17f, fur.Darker(0.5f))
            .Dot(0.35f, -0.55f, 0.17f, fur.Darker(0.5f));
        s.Dot(-1.2f, 1.6f, 0.5f, fur.Darker(0.12f)).Dot(-0.55f, 1.85f, 0.3f, fur.Darker(0.12f));
        break;
    case Who::Turtle:
        s.Oval(0, -1.05f, 3.2f, 1.9f, fur.Lighter(0.45f))
            .Oval(-0.36f, -0.5f, 0.26f, 0.2f, fur.Darker(0.45f))
            .Oval(0.36f, -0.5f, 0.26f, 0.2f, fur.Darker(0.45f));
        s.Dot(-1.25f, 1.75f, 0.55f, fur.Darker(0.1f)).Dot(-0.45f, 2.15f, 0.35f, fur.Darker(0.1f));
        s.Dot(1.15f, 1.85f, 0.45f, fur.Darker(0.1f));
        break;
    case Who::Boy:
        s.Path(
            "M-2.9 0C-3.5 3.4 1 3 .9 2.75L1.5 3.1L1.5 2.6C3 2.2 3.1 1 2.9 0Q2.3 .5 2 1.3Q0 .4-1.6 1.3Q-2.2 .4-2.9 0z",
            fur);
        break;
    default:
        // Girl and Princess end up here. The outline drops to a point at 0.3, 1.7, which parts the
        // hair a little right of the middle.
        s.Path("M-2.95-.3C-3.4 3.7 3.4 3.7 2.95-.3Q1.2 .5 .3 1.7Q-1 .5-2.95-.3z", fur);
    }
}

// Works from back to front: ears, face, markings, mask, a person's nose, cheeks, then hat or
// crown. The result is centred on the head's own middle, and `CutoutOf` lifts it into place.
Art Head(const Figure& figure, Ink fur) {
    Who who = figure.who;
    Ink face = IsPerson(who) ? SKIN : fur;
    Sketch s = Part(face);
    // The ears go first, so that the face covers their inner ends.
    s.Put(Pair(Ear(who, fur)), 0, 0).Path("M-2.9-.3C-2.9 3.3 2.9 3.3 2.9-.3C2.9-3.1-2.9-3.1-2.9-.3z", face);
    Markings(Plain(s), who, fur);
    if (figure.mask)
        EyeMask(Plain(s), *figure.mask);
    if (IsPerson(who))
        s.Oval(0, -0.6f, 0.36f, 0.24f, 0xf5ad8c);
    // A see-through blush takes on some of the colour beneath it; Frog and Dino get a solid one
    // instead.
    Ink blush = who == Who::Frog || who == Who::Dino ? ROSE : Ink(0xff6f8a, 0.38f);
    s.Oval(-1.95f, -0.85f, 0.9f, 0.58f, blush).Oval(1.95f, -0.85f, 0.9f, 0.58f, blush);
    if (figure.hat) {
        // Scales by the full width of the hat's sheet, empty margins included, and then trims, so
        // that the height used below is that of the hat alone. A trimmed hat 2 high is centred at
        // 2.55, which puts its brim at 1.55. A hat also takes the place of the princess's crown.
        Art hat = figure.hat->Scaled(3.9f / figure.hat->Size().x).Trimmed();
        s.Put(hat, 0, 1.55f + hat.Size().y / 2);
    } else if (who == Who::Princess) {
        s.Pen(0xe09a20, RIM)
            .Polygon({{-1, 2.3f}, {-1.35f, 3.6f}, {-0.55f, 3}, {0, 3.9f}, {0.55f, 3}, {1.35f, 3.6f}, {1, 2.3f}},
                     Inks::YELLOW, 0.12f);
        Plain(s).Dot(0, 2.75f, 0.42f, Inks::PINK);
    }
    return s;
}

// There are three builds: a dress that stands in for the trunk, a bare trunk with a bow tie, and a
// trunk with a shirt over it. The sleeves in `CutoutOf` follow the same division.
Art Body(Who who, Ink fur, Ink clothes) {
    const char* trunk = "M-1.2-.4C-2.3-2.2-2.1-4.1 0-4.1C2.1-4.1 2.3-2.2 1.2-.4z";
    if (who == Who::Girl || who == Who::Princess || who == Who::Grandma) {
        Sketch dress = Part(clothes);
        // The princess's dress narrows to a waist at -1.9 and spreads to 2.7 at the hem, where the
        // others fall straight to 2.1.
        dress.Path(who != Who::Princess ? "M-1.1-.4L-2.1-3.6Q0-4.3 2.1-3.6L1.1-.4z"
                                        : "M-1.1-.4L-1.1-1.9Q-2.6-2.8-2.7-4.4Q0-5.1 2.7-4.4Q2.6-2.8 1.1-1.9L1.1-.4z",
                   clothes);
        if (who == Who::Grandma)
            return Plain(dress)
                .Path("M-.8-1.2H.8L1.15-3.4Q0-3.7-1.15-3.4z", Inks::WHITE)
                .Line("M-1-1.2H1", Inks::WHITE, 0.2f);
        // The princess's frill steps 1.17 + 1.18 + 1.18 + 1.17 = 4.7 to the right, from -2.35 to
        // 2.35, and its small rises and falls cancel out. The second stroke is her waistband.
        Plain(dress).Line(who == Who::Girl
                              ? "M-1.8-3.3Q0-3.85 1.8-3.3"
                              : "M-2.35-3.8q.6-.7 1.17-.2q.6-.6 1.18-.1q.6-.5 1.18 .1q.6-.5 1.17 .2M-1-2H1",
                          Inks::WHITE, 0.18f);
        return dress.Oval(-0.45f, -0.85f, 0.95f, 0.7f, Inks::WHITE).Oval(0.45f, -0.85f, 0.95f, 0.7f, Inks::WHITE);
    }
    Sketch s = Part(fur);
    if (who == Who::Turtle) {
        // The shell shows round the trunk, its plates edged in a lighter green; the belly is plated too.
        Sketch shell = Part(SHELL);
        shell.Oval(0, -2.05f, 5.3f, 4.9f, SHELL);
        Plain(shell);
        for (const Vec2 plate : {Vec2(-2.05f, -0.9f),
                                 {2.05f, -0.9f},
                                 {-2.3f, -2.4f},
                                 {2.3f, -2.4f},
                                 {-1.6f, -3.75f},
                                 {1.6f, -3.75f},
                                 {0, 0.05f}})
            shell.Dot(plate.x, plate.y, 0.8f, SHELL.Lighter(0.18f));
        // The shell goes on before the trunk, so that just its edge shows around it.
        s.Put(shell, 0, 0);
        Plain(s.Path(trunk, fur)).Oval(0, -2.4f, 2.7f, 3.1f, BELLY);
        s.Line("M-1.2-1.75H1.2M-1.3-2.6H1.3M-1.1-3.45H1.1M0-1V-3.9", BELLY.Darker(0.16f), 0.1f);
        // The two wings of the tie meet in the middle, where the knot covers the join. Penguin,
        // Dino and Frog wear the same tie, written out again below.
        return s.Put(Pair(Part(clothes).Polygon({{0, -1.1f}, {0.9f, -0.65f}, {0.9f, -1.65f}}, clothes, 0.2f)), 0, 0)
            .Dot(0, -1.12f, 0.45f, clothes.Darker(0.15f));
    }
    if (who == Who::Penguin || who == Who::Dino || who == Who::Frog) {
        Plain(s.Path(trunk, fur)).Oval(0, -2.45f, 2.4f, 2.8f, who == Who::Penguin ? Inks::WHITE : Ink(0xfff6c4));
        return s.Put(Pair(Part(clothes).Polygon({{0, -1.1f}, {0.9f, -0.65f}, {0.9f, -1.65f}}, clothes, 0.2f)), 0, 0)
            .Dot(0, -1.12f, 0.45f, clothes.Darker(0.15f));
    }
    // The trunk goes down to -4.1 but the shirt's hem only to -3.35 in the middle, so this colour
    // shows below it. The boy's is the denim of his trouser legs.
    s.Path(trunk, who == Who::Boy ? DENIM : who == Who::Grandpa ? Ink(0x9cc2e8) : fur);
    s.Put(Part(clothes).Path("M-1.2-.4Q-1.95-1.7-1.9-3Q0-3.7 1.9-3Q1.95-1.7 1.2-.4z", clothes), 0, 0);
    return s.Put(Art::Star({0xffffff, 0.85f}, Finish::Flat), 0, -2.05f, 1.1f);
}

// A tail starts at the origin, the point where it joins the body, and runs to the right. Without a
// value the character has no tail.
std::optional<Art> Tail(Who who, Ink fur) {
    Sketch s = Part(fur);
    switch (who) {
    case Who::Cat:
    case Who::Monkey:
        // The same line is drawn twice: 0.66 wide in a dark shade, then 0.48 in the fur's colour,
        // which leaves a rim of 0.09 on either side.
        return s.Line("M0 0Q1.9-.5 1.8 .9Q1.7 1.8 2.3 1.8", fur.Darker(0.3f), 0.66f)
            .Line("M0 0Q1.9-.5 1.8 .9Q1.7 1.8 2.3 1.8", fur, 0.48f);
    case Who::Dog:
        return s.Path("M0-.4Q1.7-.4 1.7 1.1Q1 .3 0 .4z", 0xa9714b);
    case Who::Mouse:
        return Part(ROSE)
            .Line("M0 0Q2.2-.9 2.4 .8Q2.5 2.2 3.4 2", Ink(0xff8fa6).Darker(0.2f), 0.32f)
            .Line("M0 0Q2.2-.9 2.4 .8Q2.5 2.2 3.4 2", 0xffb0bd, 0.2f);
    case Who::Fox:
        return Plain(s.Path("M0-.4C2.4-1 2.9 1 2.5 2.2C1.2 2 1 .8 0 .4z", fur))
            .Path("M2.46 2.14Q1.7 2 1.3 1.45L2 1.4L2.57 .85Q2.65 1.6 2.46 2.14z", PALE);
    case Who::Dino:
        return s.Path("M0-.8Q2.4-.9 2.7 1Q1.4 .3 0 1z", fur);
    case Who::Turtle:
        return s.Path("M0-.35Q1.1-.3 1.35 .35Q.6 .25 0 .35z", fur);
    default:
        return {};
    }
}

// The shark faces right and is all in one piece: the whole fish is the head, the tail is separate,
// and arm, leg and body stay unset. Eyes and mouth therefore need places of their own. Of the
// figure's extras it takes the hat.
Cutout Shark(const Figure& figure, Ink skin) {
    Cutout cutout;
    const char* trunk = "M-4.6 0C-2.6 3.9 5.6 4.6 5.8 0C5.8-3.8-2.4-3.6-4.6 0z";
    Sketch s = Part(skin);
    s.Path("M-1.6 2.2Q-1.3 3.8-1.9 4.9Q.6 4.6 1.4 2.8z", skin.Darker(0.08f)).Path(trunk, skin);
    // The pale belly is cut to the trunk's shape and covers the inner half of its outline, so the
    // outline is drawn once more without a fill.
    s.Put(Sketch(14, 14).Path("M-4.6-1Q0-1.6 2-.5Q4 .2 6-.2V-4H-4.6z", 0xf5faff).Done().Clipped(trunk), 0, 0)
        .Path(trunk, Inks::NONE);
    Plain(s).Line("M-.3 1q-.35-.55 0-1.1M-.95 .9q-.3-.45 0-.9", skin.Darker(0.25f), 0.12f);
    s.Oval(1, -0.1f, 0.9f, 0.55f, {0xff6f8a, 0.4f}).Oval(5, -0.1f, 0.8f, 0.55f, {0xff6f8a, 0.4f});
    s.Put(Part(skin).Path("M-1.2-1.6Q-1.5-3-2.5-3.8Q0-3.7 .5-1.9", skin.Darker(0.08f)), 0, 0);
    if (figure.hat)
        s.Stand(*figure.hat, 2.8f, 2.5f, 2.2f);
    cutout.head = s;
    cutout.tail = Part(skin).Path("M.8 .7Q-1 1-2.4 2.7Q-2.4 1-1.5 0Q-2.2-.9-2.1-2.1Q-1-.8 .8-.7z", skin.Darker(0.08f));
    // The tail reaches 0.8 to the right of its joint, well into the trunk, so that no gap opens
    // when it swings.
    cutout.tailJoint = {-3.6f, 0};
    cutout.neck = {0.3f, 0};
    cutout.eyes = {3, 0.95f};
    cutout.mouth = {3.1f, -0.9f};
    cutout.faceWidth = 4.6f;
    return cutout;
}

}

// `figure.who` is used as an index without a check, so it must be a real character and not
// `Count`.
Cutout CutoutOf(const Figure& figure) {
    Who who = figure.who;
    Ink fur = figure.fur.value_or(LOOKS[int(who)].fur), clothes = figure.clothes.value_or(LOOKS[int(who)].clothes);
    if (who == Who::Shark)
        return Shark(figure, fur);

    Ink limbs = IsPerson(who) ? SKIN : who == Who::Panda ? SOOT : fur;
    // Age is asked first because the old ones are people too; the other way round they would never
    // get their brown shoes.
    Ink feet = IsOld(who) ? Ink(0x7a5238) : IsPerson(who) ? Ink(0xf2635c) : who == Who::Penguin ? Ink(0xffa62e) : limbs;
    Sketch arm = Part(limbs);
    arm.Box(0, -0.85f, 1, 2.5f, limbs, 0.5f);
    // These four wear just a bow tie in `Body`, so they get no sleeves. Keep the two lists in
    // step.
    if (who != Who::Penguin && who != Who::Dino && who != Who::Frog && who != Who::Turtle)
        arm.Put(Part(clothes).Path("M-.56-.75V-.1A.56 .56 0 0 0 .56-.1V-.75z", clothes), 0, 0);

    Cutout cutout;
    // The arm is drawn hanging straight, from 0.4 above the origin to 2.1 below it, and then
    // turned, so that at rest it already stands off from the body.
    cutout.arm = arm.Done().Rotated(38);
    // The foot is 1.5 wide and set 0.14 to the right, so its toe sticks out 0.34 past the leg and
    // its heel just 0.06.
    cutout.leg = Part(limbs)
                     .Box(0, -0.5f, 1.1f, 1.9f, limbs, 0.5f)
                     .Put(Part(feet).Box(0.14f, -1.17f, 1.5f, 0.78f, feet, 0.39f), 0, 0);
    if (who == Who::Boy || who == Who::Grandpa) {
        const Ink trousers = who == Who::Boy ? DENIM : Ink(0x6f6a80);
        // The trousers end at -0.85, just below the shoe's upper edge at -0.78, so no skin shows
        // between them.
        cutout.leg = cutout.leg->With(Part(trousers).Box(0, -0.2f, 1.45f, 1.3f, trousers, 0.2f));
    }
    cutout.body = Body(who, fur, clothes);
    cutout.head = Head(figure, fur).Moved({0, 2.15f});
    cutout.tail = Tail(who, fur);
    if (figure.held)
        cutout.held = figure.held->Sized(2.8f).Moved({2, -1.1f});
    if (who == Who::Frog)
        cutout.eyes = {0, 3.85f}, cutout.mouth = {0, 1.7f}, cutout.faceWidth = 4.5f;
    return cutout;
}

}
