/*
 * Draws ten dinosaurs in code and hands them out as still pictures, faceless bodies, fossils and
 * puppets. One function per kind paints back to front on a shared 12 by 10 sheet, centred on zero
 * with y upwards, and returns the art together with the place and width of its face. LookOf picks
 * that function, and the public calls build on its result, so picture, puppet and mouth position
 * agree about where the face is. The pen stays in the sketch from one shape to the next, so each
 * helper sets the pen it needs, and a caller sets its own again afterwards. Nothing is cached:
 * each call draws the dinosaur afresh.
 */
#include "content/dinosaur/shared_dinosaurs.h"

namespace Quorbel::Kit {
namespace {

// Coordinates run from -6 to 6 across and -5 to 5 up. WIDTH is the longer side and so also the
// divisor that turns sheet units into shares of a dinosaur's size.
constexpr float WIDTH = 12, HEIGHT = 10, RIM = 0.13f;
constexpr Ink BELLY = 0xfff3c4, CLAW = 0xfffaf0;
// A plain number rather than an Ink, because Cheeks joins it with a second value, 0.9, to make the
// Ink it paints with.
constexpr std::uint32_t ROSE = 0xffb0bd;

// What one drawing function knows about its dinosaur. The art has cheeks but no eyes or mouth;
// those are added at `face`, either as a still face or by the puppet.
struct Look {
    Art art;
    Vec2 face; ///< The middle of the face, in the sheet's units.
    // In sheet units like `face`, and the same width that the drawing passed to Cheeks. Moving a
    // head means changing the cheeks and both of these together.
    float faceWidth;
};

// The outline is derived from the fill, pulled towards one shared dark tone, so a new skin colour
// brings a matching rim without a second constant.
Ink Edge(Ink ink) {
    return ink.Mixed(0x6b4a5c, 0.45f).Darker(0.15f);
}

// The pen is already set here, which is why several dinosaurs can draw their tail straight away
// with no Pen call.
Sketch Sheet(Ink ink) {
    return Sketch(WIDTH, HEIGHT).Pen(Edge(ink), RIM);
}

/// A leg seen from the side: a round thigh over a foot with three toes.
void Leg(Sketch& s, float x, float y, float thigh, Ink ink) {
    // The pen is set first because callers often arrive with it switched off by a belly or by
    // Spots.
    s.Pen(Edge(ink), RIM);
    // Everything scales with `thigh` and hangs below y, the middle of the thigh. With y = -2.3 and
    // thigh = 1.9 the foot is centred at -2.3 - 2.185 = -4.485, just above the sheet's lower edge
    // at -5.
    s.Box(x + 0.15f, y - thigh * 0.75f, thigh * 0.55f, thigh * 0.9f, ink, 0.2f);
    s.Box(x + 0.35f, y - thigh * 1.15f, thigh * 0.95f, thigh * 0.38f, ink, 0.17f);
    s.Pen(Inks::NONE, 0);
    // The toes step to the right, the way the dinosaurs face. For a thigh of 1.9 they sit about
    // 0.15, 0.64 and 1.13 right of x, on the front part of the foot.
    for (int toe = 0; toe < 3; ++toe)
        s.Dot(x + 0.05f + thigh * (0.05f + 0.26f * toe), y - thigh * 1.22f, thigh * 0.16f, CLAW);
    // The thigh comes last so that it covers the top of the shin. This also leaves the pen on, in
    // this leg's edge colour.
    s.Pen(Edge(ink), RIM).Oval(x, y, thigh, thigh * 1.05f, ink);
}

void Cheeks(Sketch& s, Vec2 face, float width) {
    s.Pen(Inks::NONE, 0)
        .Oval(face.x - width * 0.42f, face.y - width * 0.16f, width * 0.25f, width * 0.15f, {ROSE, 0.9f})
        .Oval(face.x + width * 0.42f, face.y - width * 0.16f, width * 0.25f, width * 0.15f, {ROSE, 0.9f});
}

// Each Vec3 is x, y and the size of one spot. The pen is off afterwards, so an outlined shape that
// follows needs its own Pen call.
void Spots(Sketch& s, Ink ink, std::initializer_list<Vec3> spots) {
    s.Pen(Inks::NONE, 0);
    for (const Vec3 spot : spots)
        s.Dot(spot.x, spot.y, spot.z, ink.Darker(0.12f));
}

// The order of the calls is the depth: tail, far leg in the darker `back`, body, belly, near leg,
// arm, head. The other side views follow the same plan, so moving a call changes what covers what.
Look Trex() {
    const Ink skin = 0x7ccf62, back = skin.Darker(0.14f);
    Sketch s = Sheet(skin);
    s.Path("M-1.6-.6Q-4.2-.4-5.8-3Q-3.6-2.9-1.2-2.9z", skin);
    Leg(s, -1.1f, -2.3f, 1.9f, back);
    s.Pen(Edge(skin), RIM).Path("M-2.3-1.4C-2.5 1.6 .6 2.6 1.9 1.6C3.1 .5 2.7-2.8 .8-3.4C-.9-3.9-2.2-3-2.3-1.4z", skin);
    s.Pen(Inks::NONE, 0).Path("M.4 1.4C1.8 1 2.3-.8 1.8-2.2C1.3-3.3 .2-3.2-.2-2.4C.6-1.2 .8 .2 .4 1.4z", BELLY);
    Spots(s, skin, {{-1.3f, 0.6f, 0.55f}, {-1.8f, -0.5f, 0.4f}, {-0.6f, 1.3f, 0.35f}});
    Leg(s, 0.2f, -2.7f, 1.8f, skin);
    // A limb is one stroke drawn twice, first wide in the edge colour, then narrower in the skin.
    // Widths 0.5 and 0.3 leave a rim of 0.1 on either side. Both strokes must keep the same path,
    // or the rim turns uneven.
    s.Line("M2 -.1Q2.9-.3 3.1-.9", Edge(skin), 0.5f).Line("M2 -.1Q2.9-.3 3.1-.9", skin, 0.3f);
    s.Pen(Edge(skin), RIM).Path("M.5 2.2C.3 4.7 3.4 5 4.9 4C6 3.2 5.9 1.4 4.7 1C3.2 .5 .7 .3 .5 2.2z", skin);
    s.Pen(Inks::NONE, 0).Path("M2.2 1.1Q3.6 .7 5.2 1.3L5 1.05Q3.4 .45 2.1 .85z", CLAW);
    s.Dot(5.3f, 2.9f, 0.22f, Edge(skin)).Dot(4.9f, 3.15f, 0.2f, Edge(skin));
    Spots(s, skin, {{1.4f, 4.2f, 0.45f}, {2.1f, 4.55f, 0.3f}});
    Cheeks(s, {3.2f, 2.3f}, 2.7f);
    return {s, {3.2f, 2.45f}, 2.7f};
}

Look Pachy() {
    const Ink skin = 0xf5a54e, dome = 0xc9703a, back = skin.Darker(0.14f);
    Sketch s = Sheet(skin);
    s.Path("M-1.6-.5Q-4.4-.6-5.9-2.6Q-3.5-2.8-1.2-2.8z", skin);
    Leg(s, -1, -2.3f, 1.8f, back);
    s.Pen(Edge(skin), RIM).Path("M-2.2-1.3C-2.3 1.5 .4 2.3 1.6 1.5C2.8.5 2.5-2.7.8-3.3C-.8-3.8-2.1-2.9-2.2-1.3z", skin);
    s.Pen(Inks::NONE, 0).Path("M.3 1.2C1.6.9 2.1-.8 1.7-2.1C1.2-3.2.2-3.1-.2-2.3C.6-1.2.7.1.3 1.2z", BELLY);
    s.Line("M-1.6.9L-.8 1.6M-1.9-.2L-1 .5M-1.9-1.3L-1-.6", skin.Darker(0.15f), 0.22f);
    Leg(s, 0.2f, -2.6f, 1.7f, skin);
    s.Line("M1.8-.2Q2.6-.4 2.8-1", Edge(skin), 0.48f).Line("M1.8-.2Q2.6-.4 2.8-1", skin, 0.28f);
    s.Pen(Edge(skin), RIM)
        .Path("M1 1.6C.9 3.4 2 4.2 3.3 4.2C4.8 4.2 5.7 3.3 5.5 1.9C5.3.9 4.5.5 3.3.5C2 .5 1.1.8 1 1.6z", skin);
    // The dome goes over the finished head and hides its upper part. The highlight and the knobs
    // follow, so that they lie on the dome and along its lower edge.
    s.Pen(Edge(dome), RIM).Path("M1.05 2.7C.9 5.4 5.6 5.6 5.5 2.8C4.4 3.4 2.3 3.4 1.05 2.7z", dome);
    s.Pen(Inks::NONE, 0).Path("M1.9 3.9C2.3 4.8 3.6 5 4.3 4.6C3.4 4.6 2.5 4.4 1.9 3.9z", dome.Lighter(0.35f));
    for (const Vec2 knob : {Vec2(1.0f, 2.5f), {1.35f, 2.05f}, {1.05f, 1.55f}, {5.55f, 2.6f}, {5.3f, 3.3f}})
        s.Pen(Edge(dome), 0.08f).Dot(knob.x, knob.y, 0.42f, dome.Lighter(0.2f));
    s.Pen(Inks::NONE, 0).Dot(5.35f, 1.75f, 0.2f, Edge(skin));
    Cheeks(s, {3.3f, 2.0f}, 2.6f);
    return {s, {3.3f, 2.15f}, 2.6f};
}

Look Iguano() {
    const Ink skin = 0x5fc4b0, back = skin.Darker(0.14f);
    Sketch s = Sheet(skin);
    s.Path("M-2.6 .4Q-5-.2-5.9-2.4Q-4-2.1-2.4-1.8z", skin);
    // Far legs go in before the body, which hides their tops; the near pair is drawn after it, a
    // little lower and in the full skin colour.
    Leg(s, -2.2f, -2.1f, 1.9f, back);
    Leg(s, 1.5f, -2.3f, 1.5f, back);
    s.Pen(Edge(skin), RIM).Path("M-3.3-.6C-3.4 1.8 1 2.6 2.6 1.6C3.6 .9 3.4-2.1 1.6-2.6C-.6-3.2-3.2-2.6-3.3-.6z", skin);
    s.Pen(Inks::NONE, 0)
        .Path("M-2.2-2.2C-.8-1.3 1.3-1.2 2.6-1.8C2.3-2.5 1.4-2.9 .2-2.9C-1-2.9-1.9-2.7-2.2-2.2z", BELLY);
    Spots(s, skin, {{-1.9f, 1.0f, 0.6f}, {-0.6f, 1.5f, 0.45f}, {0.6f, 1.4f, 0.5f}, {-2.6f, 0.0f, 0.4f}});
    Leg(s, -1.0f, -2.4f, 1.9f, skin);
    Leg(s, 2.4f, -2.5f, 1.5f, skin);
    s.Pen(Edge(skin), RIM).Path("M1.6 .9C1.8 2.6 2.4 3.4 3.2 3.6L3.8 1.4C3.2.8 2.3.5 1.6.9z", skin);
    s.Path("M2.3 3C2.2 4.8 4.6 5.2 5.6 4.1C6 3.6 5.9 2.7 5.5 2.3C4.7 1.6 2.5 1.6 2.3 3z", skin);
    s.Pen(Edge(CLAW), 0.08f).Polygon({{2.85f, -0.95f}, {3.55f, -0.35f}, {3.3f, -1.2f}}, CLAW, 0.08f);
    s.Pen(Inks::NONE, 0).Path("M5.5 2.35L5.95 2.75L5.6 3.05z", 0xf2c46b);
    s.Dot(5.45f, 3.55f, 0.2f, Edge(skin));
    Cheeks(s, {3.9f, 3.05f}, 2.2f);
    return {s, {3.9f, 3.2f}, 2.2f};
}

Look Pterano() {
    const Ink skin = 0xb9a0ea, wing = 0xdcc9f7, crest = 0xff8f6b, beak = 0xffc94d;
    Sketch s = Sheet(skin);
    s.Pen(Edge(skin), RIM)
        .Path("M-.6 .8Q-3.4 2.6-5.9 1.4Q-4.6.2-4.4-1.4Q-2.6-.6-.8-1.2z", wing)
        .Path("M.8 .8Q3.4 2.6 5.9 1.4Q4.6.2 4.4-1.4Q2.6-.6 .8-1.2z", wing);
    s.Line("M-.6 .8Q-3.4 2.6-5.9 1.4M.6 .8Q3.4 2.6 5.9 1.4", skin, 0.32f);
    // The legs start at y = -2.7, just inside the body oval, whose lowest point is -0.9 - 1.9 =
    // -2.8. Drawn before it, their upper ends are tucked away.
    s.Line({{-0.4f, -2.7f}, {-0.5f, -3.7f}}, Edge(skin), 0.4f).Line({{0.4f, -2.7f}, {0.5f, -3.7f}}, Edge(skin), 0.4f);
    s.Pen(Edge(skin), RIM).Oval(0, -0.9f, 2.5f, 3.8f, skin);
    s.Pen(Inks::NONE, 0).Oval(0, -1.3f, 1.5f, 2.5f, BELLY);
    s.Pen(Edge(crest), RIM).Path("M-.3 3.4Q-2.5 4.6-3.9 4.4Q-2.4 3.3-.6 2.4z", crest);
    // Crest and beak are drawn before the head, which hides their roots. The beak starts at x = 1
    // while the head reaches 0.35 + 1.45 = 1.8.
    s.Pen(Edge(beak), RIM).Path("M1 2.9Q3.4 2.5 5.1 1.7Q3.3 1.5 1 1.9z", beak);
    s.Pen(Edge(skin), RIM).Oval(0.35f, 2.5f, 2.9f, 2.5f, skin);
    Cheeks(s, {0.4f, 2.35f}, 2.2f);
    return {s, {0.4f, 2.5f}, 2.2f};
}

Look Galli() {
    const Ink skin = 0xffcf5c, beak = 0xf29a45, back = skin.Darker(0.14f);
    Sketch s = Sheet(skin);
    s.Pen(Edge(skin), RIM).Path("M-1.8 .2Q-4.2.8-5.9 .2Q-4.4-.9-1.8-1.1z", skin);
    // These thin legs are bent strokes instead of Leg calls, and each foot is a short bar in the
    // edge colour alone.
    s.Line("M-.8-1.2L-1.1-2.9L-1.6-4.6", Edge(back), 0.55f).Line("M-.8-1.2L-1.1-2.9L-1.6-4.6", back, 0.36f);
    s.Line("M-1.6-4.6H-.9", Edge(back), 0.45f);
    s.Line("M.2-1.2L.5-2.9L0-4.6", Edge(skin), 0.55f).Line("M.2-1.2L.5-2.9L0-4.6", skin, 0.36f);
    s.Line("M0-4.6H.8", Edge(skin), 0.45f);
    s.Pen(Edge(skin), RIM).Oval(-0.5f, -0.5f, 4.3f, 2.9f, skin);
    s.Pen(Inks::NONE, 0).Oval(-0.2f, -1.0f, 2.8f, 1.5f, BELLY);
    s.Line("M-1.9.3Q-1 .9 0 .5M-2.1-.4Q-1.2.2-.3-.2", skin.Darker(0.15f), 0.2f);
    // The neck is a doubled stroke too, 1.1 under 0.86. Its lower end lies on the body, and the
    // head drawn later covers the upper one.
    s.Line("M1 .3Q1.6 1.8 2.3 3.3", Edge(skin), 1.1f).Line("M1 .3Q1.6 1.8 2.3 3.3", skin, 0.86f);
    s.Line("M1.5-.1Q2.2-.4 2.3-.9", Edge(skin), 0.38f).Line("M1.5-.1Q2.2-.4 2.3-.9", skin, 0.2f);
    s.Pen(Edge(beak), RIM).Path("M3.4 3.8Q4.6 3.6 5.3 3.1Q4.4 2.8 3.4 3z", beak);
    s.Pen(Edge(skin), RIM).Oval(2.7f, 3.6f, 2.3f, 2, skin);
    Cheeks(s, {2.75f, 3.45f}, 1.85f);
    return {s, {2.75f, 3.6f}, 1.85f};
}

Look Maia() {
    const Ink skin = 0xf59ab9, back = skin.Darker(0.14f), bill = 0xffd98a;
    Sketch s = Sheet(skin);
    s.Path("M-2.6 .5Q-5-.1-5.9-2.2Q-4-2-2.4-1.7z", skin);
    Leg(s, -2.2f, -2.1f, 1.9f, back);
    Leg(s, 1.4f, -2.3f, 1.5f, back);
    s.Pen(Edge(skin), RIM).Path("M-3.3-.5C-3.4 1.9 1 2.7 2.6 1.7C3.6 1 3.4-2 1.6-2.5C-.6-3.1-3.2-2.5-3.3-.5z", skin);
    s.Pen(Inks::NONE, 0).Path("M-2.2-2.1C-.8-1.2 1.3-1.1 2.6-1.7C2.3-2.4 1.4-2.8.2-2.8C-1-2.8-1.9-2.6-2.2-2.1z", BELLY);
    s.Line("M-2.2 1.1Q-1.9.4-2.2-.3M-.9 1.7Q-.6.9-.9.2M.5 1.7Q.8.9.5.2", skin.Darker(0.16f), 0.3f);
    Leg(s, -1.0f, -2.4f, 1.9f, skin);
    Leg(s, 2.3f, -2.5f, 1.5f, skin);
    s.Pen(Edge(skin), RIM).Path("M1.5 .9C1.7 2.6 2.3 3.4 3.1 3.6L3.7 1.4C3.1.8 2.2.5 1.5.9z", skin);
    // The bill comes before the head so that its back edge, at x = 4.6, disappears under the face.
    s.Pen(Edge(bill), RIM).Path("M4.6 2.9Q6 3.1 5.95 2.4Q5.9 1.8 4.6 1.9z", bill);
    s.Pen(Edge(skin), RIM).Path("M2.3 3C2.2 4.8 4.4 5.1 5.1 4.1C5.4 3.6 5.3 2.6 5 2.2C4.3 1.5 2.5 1.6 2.3 3z", skin);
    s.Pen(Edge(back), RIM).Path("M2.6 4.2Q2.4 5 3.1 5Q3.6 4.6 3.4 4.3z", back);
    Cheeks(s, {3.75f, 3.05f}, 2.1f);
    return {s, {3.75f, 3.2f}, 2.1f};
}

/// A body on four legs, with a tail to the left: the base of the plant eaters that walk on all fours.
void FourLegs(Sketch& s, Ink skin, float tailY, float legY) {
    // Sets its own pen, so callers may come with any pen, and leaves it on in the skin's edge
    // colour. `tailY` shifts the tail alone; `legY` carries the legs, body and belly together.
    // With legY = -2.2 the body is centred at -0.6 and spans -2.3 to 1.1.
    const Ink back = skin.Darker(0.14f);
    s.Pen(Edge(skin), RIM)
        .Path(Format("M-2.6 {}Q-4.8 {}-5.9 {}Q-4.2 {}-2.3 {}z", tailY + 0.9f, tailY + 0.1f, tailY - 0.6f, tailY - 0.4f,
                     tailY - 0.5f),
              skin);
    Leg(s, -2.1f, legY, 1.6f, back);
    Leg(s, 1.6f, legY, 1.5f, back);
    s.Pen(Edge(skin), RIM).Oval(-0.3f, legY + 1.6f, 6.4f, 3.4f, skin);
    s.Pen(Inks::NONE, 0).Oval(-0.2f, legY + 0.6f, 4.6f, 1.2f, BELLY);
    Leg(s, -1.0f, legY - 0.2f, 1.6f, skin);
    Leg(s, 2.5f, legY - 0.3f, 1.5f, skin);
}

Look Ankylo() {
    const Ink skin = 0xd9a35e, armour = 0xa8693f;
    Sketch s = Sheet(skin);
    // The club at the end of the tail is drawn before FourLegs, so the tail lies over it.
    s.Pen(Edge(armour), RIM).Oval(-5.2f, -1.3f, 1.5f, 1.2f, armour);
    FourLegs(s, skin, -1.6f, -2.2f);
    s.Pen(Edge(armour), RIM).Path("M-3.2-.4C-3.3 2.4 2.6 2.6 2.9-.4Q0 .3-3.2-.4z", armour);
    // Gives seven spikes, from x = -2.8 to 2.0. The next step, 2.8, is well past the limit of 2.7,
    // so rounding in the repeated addition cannot change the count.
    for (float x = -2.8f; x < 2.7f; x += 0.8f)
        s.Pen(Edge(armour), 0.07f).Polygon({{x - 0.25f, -0.25f}, {x, -0.85f}, {x + 0.25f, -0.25f}}, CLAW, 0.05f);
    for (const Vec2 scute : {Vec2(-2, 0.6f), {-0.8f, 1.2f}, {0.5f, 1.2f}, {1.7f, 0.6f}, {-1.4f, 1.4f}, {1.1f, 1.7f}})
        s.Pen(Edge(armour), 0.06f).Dot(scute.x, scute.y, 0.55f, armour.Lighter(0.25f));
    s.Pen(Edge(skin), RIM).Oval(3.8f, -0.5f, 2.6f, 2.0f, skin);
    s.Pen(Edge(armour), 0.07f).Polygon({{4.6f, 0.3f}, {5.2f, 0.8f}, {5.0f, 0.05f}}, armour, 0.05f);
    Cheeks(s, {3.85f, -0.65f}, 1.9f);
    return {s, {3.85f, -0.5f}, 1.9f};
}

Look Tricera() {
    const Ink skin = 0x8fb7f0, frill = 0x6f8fe0, horn = 0xfff3dc;
    Sketch s = Sheet(skin);
    FourLegs(s, skin, -1.4f, -2.3f);
    // The frill stands between body and head: it must come after FourLegs and before the head's
    // oval. The horns are added after the head so that they rise in front of the frill.
    s.Pen(Edge(frill), RIM).Path("M1.4.2C.6 3.6 4.6 4.6 5.2 1.4z", frill);
    for (const Vec2 dot : {Vec2(2.0f, 2.2f), {2.9f, 3.1f}, {4.0f, 3.2f}})
        s.Pen(Inks::NONE, 0).Dot(dot.x, dot.y, 0.45f, frill.Lighter(0.3f));
    s.Pen(Edge(skin), RIM).Oval(3.7f, 0.6f, 2.8f, 2.4f, skin);
    s.Pen(Edge(horn), 0.08f)
        .Path("M3.1 1.5Q3.3 2.8 4.2 3.4Q3.8 2.4 3.7 1.5z", horn)
        .Path("M4.1 1.4Q4.6 2.5 5.6 2.8Q4.9 2 4.7 1.2z", horn)
        .Path("M4.9.9Q5.4 1.3 5.7 1.3Q5.4.8 5.1.5z", horn);
    s.Pen(Edge(skin), 0.08f).Path("M4.9.3L5.5.05L4.95-.35z", 0xf2c46b);
    Cheeks(s, {3.6f, 0.45f}, 2.0f);
    return {s, {3.6f, 0.6f}, 2.0f};
}

Look Stego() {
    const Ink skin = 0x9fd26a, plate = 0xffa25c;
    Sketch s = Sheet(skin);
    // Each Vec3 is the x and y of a plate and its size. The plate {0, 1.8, 1.55} runs from 1.8 -
    // 0.93 = 0.87 up to about 2.81. The body drawn later reaches about 1.0 there and hides the
    // foot of the plate.
    for (const Vec3 p :
         {Vec3(-2.6f, 0.6f, 1.1f), {-1.4f, 1.5f, 1.4f}, {0, 1.8f, 1.55f}, {1.4f, 1.4f, 1.3f}, {2.5f, 0.5f, 1.0f}})
        s.Pen(Edge(plate), RIM)
            .Polygon({{p.x - p.z * 0.5f, p.y - p.z * 0.6f},
                      {p.x - p.z * 0.45f, p.y + p.z * 0.1f},
                      {p.x, p.y + p.z * 0.65f},
                      {p.x + p.z * 0.45f, p.y + p.z * 0.1f},
                      {p.x + p.z * 0.5f, p.y - p.z * 0.6f}},
                     plate, 0.15f);
    s.Pen(Edge(CLAW), 0.07f)
        .Polygon({{-5.1f, -1.5f}, {-5.6f, -0.6f}, {-4.7f, -1.3f}}, CLAW, 0.05f)
        .Polygon({{-4.5f, -1.3f}, {-4.6f, -0.3f}, {-4.1f, -1.1f}}, CLAW, 0.05f);
    FourLegs(s, skin, -1.7f, -2.3f);
    Spots(s, skin, {{-1.6f, 0.2f, 0.5f}, {0.1f, 0.6f, 0.45f}, {1.4f, 0.1f, 0.4f}});
    s.Pen(Edge(skin), RIM).Oval(4.2f, -0.7f, 2.3f, 1.8f, skin);
    s.Pen(Inks::NONE, 0).Dot(5.2f, -0.5f, 0.16f, Edge(skin));
    Cheeks(s, {4.05f, -0.85f}, 1.65f);
    return {s, {4.05f, -0.7f}, 1.65f};
}

Look Argentino() {
    const Ink skin = 0xb69be0, back = skin.Darker(0.14f);
    Sketch s = Sheet(skin);
    s.Pen(Edge(skin), RIM).Path("M-2.8-.4Q-5-.6-5.9-2.6Q-4-2.3-2.5-1.9z", skin);
    s.Pen(Edge(back), RIM).Box(-2.2f, -3.4f, 1.1f, 2.6f, back, 0.4f).Box(1.4f, -3.4f, 1.1f, 2.6f, back, 0.4f);
    // The neck runs from inside the body up to the head. Body and head are both drawn after it and
    // cover its two ends.
    s.Line("M1.4-.2Q3 1.2 3.9 3.7", Edge(skin), 1.5f).Line("M1.4-.2Q3 1.2 3.9 3.7", skin, 1.26f);
    s.Pen(Edge(skin), RIM).Oval(-0.5f, -0.9f, 5.8f, 3.4f, skin);
    s.Pen(Inks::NONE, 0).Oval(-0.3f, -1.9f, 4.2f, 1.1f, BELLY);
    Spots(s, skin, {{-1.8f, 0.2f, 0.6f}, {-0.4f, 0.5f, 0.5f}, {0.9f, 0.1f, 0.45f}});
    s.Pen(Edge(skin), RIM).Box(-1.0f, -3.6f, 1.2f, 2.4f, skin, 0.4f).Box(2.3f, -3.6f, 1.2f, 2.4f, skin, 0.4f);
    s.Pen(Edge(skin), RIM).Oval(4.4f, 3.9f, 2.2f, 1.7f, skin);
    Cheeks(s, {4.4f, 3.75f}, 1.6f);
    return {s, {4.4f, 3.9f}, 1.6f};
}

// A kind without a case of its own is drawn as Argentino, so a new enum value needs a case here to
// get its own look.
Look LookOf(DinoKind kind) {
    switch (kind) {
    case DinoKind::Trex:
        return Trex();
    case DinoKind::Pachy:
        return Pachy();
    case DinoKind::Iguano:
        return Iguano();
    case DinoKind::Pterano:
        return Pterano();
    case DinoKind::Galli:
        return Galli();
    case DinoKind::Maia:
        return Maia();
    case DinoKind::Ankylo:
        return Ankylo();
    case DinoKind::Tricera:
        return Tricera();
    case DinoKind::Stego:
        return Stego();
    default:
        return Argentino();
    }
}

}

Art DinosaurArt(DinoKind kind) {
    const Look look = LookOf(kind);
    // The face is placed before the scaling, because its position and width are in sheet units.
    // After Sized(1) the longer side is 1, and a face at x = 3.2 would lie far outside the
    // picture.
    return look.art.With(Face(), look.face, look.faceWidth).Sized(1);
}

Art DinosaurBody(DinoKind kind) {
    // Cheeks and spots are still in this art, since they belong to the drawing itself; only the
    // eyes and mouth are absent.
    return LookOf(kind).art.Sized(1);
}

Art FossilArt(DinoKind kind) {
    constexpr Ink BONE = 0xfbf3e0, JOINT = 0xc9b48e, RIM_INK = 0x4a3220;
    const Art body = DinosaurBody(kind);
    const Vec2 size = body.Size();
    Sketch joints(size.x, size.y);
    // The frame is 1 wide, so the lines start at -0.45 and go on in steps of 0.075 up to 0.45,
    // thirteen in all. Each leans 0.02 to the right over the full height.
    for (float x = -size.x / 2 + 0.05f; x < size.x / 2; x += 0.075f)
        joints.Line(Format("M {} {} L {} {}", x, -size.y / 2, x + 0.02f, size.y / 2), JOINT, 0.018f);
    // The lines cross the whole frame, so they are cut to the body's shape before they go onto the
    // bone colour. The rim is added last, around the finished fossil.
    return body.Silhouette(BONE).With(Art(joints).Inside(body)).Outlined(RIM_INK, 0.016f);
}

Node Dinosaur(const Node& node, DinoKind kind, float size) {
    const Look look = LookOf(kind);
    // The puppet gets the art without the still face, or it would have two. Both coordinates are
    // divided by WIDTH, not y by HEIGHT, because `size` measures the longer side. T. rex's face
    // width becomes 2.7 / 12 = 0.225.
    return node.Puppet(look.art, size, look.faceWidth / WIDTH, look.face / WIDTH);
}

Vec2 DinosaurMouth(DinoKind kind) {
    const Look look = LookOf(kind);
    // The mouth is a tenth of the face's width below its middle. For T. rex that is (3.2, 2.45 -
    // 0.27) / 12, about (0.267, 0.182); at size 3 the mouth lies 0.8 right of the node and 0.55
    // above it.
    return (look.face - Vec2(0, 0.1f * look.faceWidth)) / WIDTH;
}

std::string DinosaurName(DinoKind kind) {
    // Indexed by the enum's value, so the names must stay in the order of DinoKind. Unlike LookOf
    // there is no fallback: the kind must be one of the ten.
    constexpr const char* NAMES[] = {"T. rex",      "Pachycephalosaurus", "Iguanodon",    "Pteranodon",
                                     "Gallimimus",  "Maiasaura",          "Ankylosaurus", "Triceratops",
                                     "Stegosaurus", "Argentinosaurus"};
    return NAMES[int(kind)];
}

Art Spade() {
    constexpr Ink WOOD = 0x8a5a34, BLADE = 0xb9c4d0;
    // The shaft ends at y = -0.4 and the blade begins at -0.35, so the blade, drawn later, covers
    // the joint.
    return Sketch(1, 3)
        .Line("M0 1.3V-.4", WOOD, 0.16f)
        .Line("M-.3 1.35H.3", WOOD, 0.18f)
        .Pen(0x5d6a7a, 0.05f)
        .Path("M-.36-.35H.36V-1.05Q.36-1.4 0-1.48Q-.36-1.4-.36-1.05Z", BLADE)
        .Pen(Inks::NONE, 0)
        .Oval(-0.14f, -0.8f, 0.1f, 0.4f, Ink(BLADE).Lighter(0.4f));
}

}
