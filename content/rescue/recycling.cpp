/*
 * Builds a park cleaning game as a pack of templates: two openings with a wipe between them, a
 * part where a truck swallows rubbish, and a part where items on a belt are sorted into three
 * bins. Small functions draw the pictures, Truck and DirtyPark assemble them into nodes, and one
 * function per scene adds states, timed events and components. The recipe at the end stores the
 * scenes in one data asset and puts the gauge on the root. Litter() ties the parts together: it
 * strews the park, supplies the pieces to swallow and sets the gauge's length. Motions find their
 * nodes by path, so node names must agree between functions.
 */
#include "content/kit/kit.h"
#include "games/rescue/recycling/garbage_truck.h"
#include "games/rescue/recycling/recycling_sorting.h"

namespace Quorbel::Kit {
namespace {

using namespace Recycling;
using Names = RecyclingGameSoundNames;

constexpr Ink TRUCK_GREEN = 0x43a047, TRUCK_DARK = 0x2e7d32, CAB = 0xf5f5f0, GLASS = 0x8fd6ff, TYRE = 0x37353f;
/// The three bins stand this far apart, so that all three are whole on a square screen.
constexpr float BOX_SPACING = 3.5f;
constexpr Ink CAN_RED = 0xe53935, PAPER_BLUE = 0x1e88e5, PLASTIC_YELLOW = 0xfbc02d, DUST = 0x8a6d45;

/// The garbage truck, seen from its left side and facing right, 7 units long; its wheels are pictures of their own.
constexpr float TRUCK_LENGTH = 7;
// Shared by SecondOpening and TrashGame, so that the truck stands on the same spot in both. With
// MOUTH added it gives the point the rubbish flies to: (0.8 - 3.05, -1.3 + 0.45) = (-2.25, -0.85).
constexpr Vec2 TRUCK_AT{0.8f, -1.3f};
/// Where the truck swallows, in its own units (a picture of 7 by 4.4).
constexpr Vec2 MOUTH{-3.05f, 0.45f};
// Wheel centres in the truck's own units, from back to front. Truck and WheelsTurn both count to
// three by hand, so a fourth wheel needs both loops changed as well.
constexpr Vec2 WHEELS[] = {{-2.15f, -1.55f}, {-0.95f, -1.55f}, {2.2f, -1.55f}};
// The diameter, so one turn rolls about 3.6 units (1.15 times pi). The turn counts are chosen near
// that: 16 units in 4 turns when the truck arrives, 17 units in 5 turns when it leaves.
constexpr float WHEEL_SIZE = 1.15f;
/// The back door swings up and out, about its top.
constexpr float DOOR_OPEN = -75;

/// Rubbish, in a frame of 1 by 1 so that each reads at the same size.
Art SodaCan(Ink ink, Ink band) {
    // A pen outlines the shapes that follow it until the next pen. The body is drawn with one, and
    // the band, rims and shine after it without, so that they lie on top and no dark edge cuts
    // through them.
    return Sketch(1, 1)
        .Pen(Ink(ink).Darker(0.35f), 0.03f)
        .Box(0, -0.02f, 0.56f, 0.86f, ink, 0.08f)
        .Pen(Inks::NONE, 0)
        .Path("M-.28 .05Q0 .22 .28 .05V-.12Q0 .05-.28-.12Z", band)
        .Box(0, 0.4f, 0.5f, 0.1f, 0xd6d6dc, 0.04f)
        .Box(0, -0.43f, 0.5f, 0.08f, 0xc2c2ca, 0.03f)
        .Oval(0.06f, 0.47f, 0.16f, 0.07f, 0x9e9ea8)
        .Box(-0.17f, 0, 0.06f, 0.62f, Ink(Inks::WHITE).Faded(0.45f), 0.03f)
        .Done()
        .Rotated(-14);
}

// The body and the cap share one outline, darkened from the plastic's colour, so a new colour
// needs no outline of its own. The label and the shine come after the pen is put away.
Art Bottle(Ink plastic, Ink cap, Ink label) {
    return Sketch(1, 1)
        .Pen(Ink(plastic).Darker(0.4f), 0.025f)
        .Path("M-.07.36H.07Q.09.24.19.16Q.24.1.24 "
              "0V-.4Q.24-.47.17-.47H-.17Q-.24-.47-.24-.4V0Q-.24.1-.19.16Q-.09.24-.07.36Z",
              plastic)
        .Box(0, 0.42f, 0.2f, 0.13f, cap, 0.04f)
        .Pen(Inks::NONE, 0)
        .Box(0, -0.16f, 0.48f, 0.2f, label)
        .Box(-0.12f, 0.02f, 0.05f, 0.5f, Ink(Inks::WHITE).Faded(0.6f), 0.025f)
        .Done()
        .Rotated(12);
}

Art CrumpledPaper() {
    // The creases all run through or end at one point, (0, 0.05), which makes the flat shape read
    // as a crushed ball.
    return Sketch(1, 1)
        .Pen(0x9aa5b8, 0.03f)
        .Polygon({{-0.4f, 0.1f},
                  {-0.25f, 0.38f},
                  {0.05f, 0.33f},
                  {0.33f, 0.4f},
                  {0.42f, 0.05f},
                  {0.3f, -0.3f},
                  {0.02f, -0.4f},
                  {-0.32f, -0.3f}},
                 0xf4f6fb, 0.08f)
        .Line("M-.25.2L0 .05L.2.25M0 .05L.05-.25M-.28-.12L0 .05L.3-.05", 0xb7c0d0, 0.025f)
        .Done();
}

Art BananaPeel() {
    // Painted from back to front: the two side flaps, the middle one over their inner edges, then
    // the upper part, which hides the joint where the three meet near y = 0.05.
    return Sketch(1, 1)
        .Pen(0xa0761c, 0.03f)
        .Path("M-.05.05Q-.42.02-.44-.3Q-.3-.12-.05-.1Z", 0xffd43b)
        .Path("M.05.05Q.42.02.44-.3Q.3-.12.05-.1Z", 0xffd43b)
        .Path("M-.06.02Q-.1-.3-.02-.46Q.06-.3.06.02Z", 0xfcc419)
        .Path("M-.1.05Q-.12.3-.06.36H.06Q.12.3.1.05Z", 0xf2c230)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.4f, 0.1f, 0.08f, 0x6b4f1d, 0.03f)
        .Done();
}

Art AppleCore() {
    // The two red caps repeat the curves of the core's top and bottom edges, such as the one from
    // (-0.26, 0.32) to (0.26, 0.32). Change the core's outline and the caps must change with it,
    // or pale gaps show at the ends.
    return Sketch(1, 1)
        .Pen(0x9c2b25, 0.03f)
        .Path("M-.26.32Q0 .42.26.32Q.28.2.2.14Q.08.05.08-.08Q.08-.2.2-.28Q.28-.36.24-.42Q0-.48-.24-.42Q-.28-.36-.2-.28"
              "Q-.08-.2-.08-.08Q-.08.05-.2.14Q-.28.2-.26.32Z",
              0xfff3c4)
        .Pen(Inks::NONE, 0)
        .Path("M-.26.32Q0 .42.26.32Q.26.26.22.22Q0 .28-.22.22Q-.26.26-.26.32Z", 0xe8443a)
        .Path("M-.24-.42Q0-.48.24-.42Q.24-.36.2-.32Q0-.38-.2-.32Q-.24-.36-.24-.42Z", 0xe8443a)
        .Line("M0 .36Q.02.44.08.48", 0x6b4f1d, 0.045f)
        .Oval(-0.04f, 0.02f, 0.05f, 0.09f, 0x4a3220)
        .Oval(0.04f, -0.06f, 0.05f, 0.09f, 0x4a3220)
        .Done()
        .Rotated(-10);
}

Art FishBones() {
    // The spine runs from -0.16 to 0.2, a little into both the head, which ends at -0.14, and the
    // tail, which starts at 0.18, so that no gap shows between them.
    return Sketch(1, 1)
        .Pen(0x7b8598, 0.03f)
        .Path("M.18.0L.44.2Q.48 0 .44-.2Z", 0xe3e8f0)
        .Path("M-.46 0Q-.36.16-.2.14Q-.14.05-.14 0Q-.14-.05-.2-.14Q-.36-.16-.46 0Z", 0xe3e8f0)
        .Pen(Inks::NONE, 0)
        .Line("M-.16 0H.2", 0xe3e8f0, 0.05f)
        .Line("M-.06.14V-.14M.03.12V-.12M.12.1V-.1", 0xe3e8f0, 0.035f)
        .Dot(-0.33f, 0.03f, 0.06f, 0x3a3f4a)
        .Done()
        .Rotated(8);
}

/// A bin of one colour, with the picture of what goes in it on a white badge and the recycling arrows on its lid.
Art Bin(Ink ink, const Art& mark) {
    // The outline, lid, handle and side grooves all derive from this shade, so a bin of a new
    // colour needs only its one ink.
    const Ink dark = Ink(ink).Darker(0.3f);
    // The mark sits on a white disc because it may have the bin's own colour, as the red can on
    // the red bin does, and would be lost on the plain side.
    return Sketch(2.6f, 3.2f)
        .Pen(dark, 0.05f)
        .Polygon({{-1.05f, 1.0f}, {1.05f, 1.0f}, {0.88f, -1.5f}, {-0.88f, -1.5f}}, ink, 0.12f)
        .Box(0, 1.15f, 2.45f, 0.42f, dark, 0.16f)
        .Box(0, 1.43f, 0.7f, 0.22f, dark, 0.1f)
        .Pen(Inks::NONE, 0)
        .Line("M-.55.85L-.48-1.3M.55.85L.48-1.3", Ink(dark).Faded(0.35f), 0.08f)
        .Dot(0, -0.2f, 1.55f, Inks::WHITE)
        .Put(mark, 0, -0.2f, 1.2f)
        .Put(Art("recycling-symbol").Silhouette(Inks::WHITE), 0, 1.15f, 0.36f)
        .Done();
}

Art TruckBody() {
    // The wheels and the door are left out, since motions turn them as nodes of their own. The
    // dark opening is placed from MOUTH, the same constant that aims the flying rubbish, so the
    // two stay together when it is changed.
    Sketch s(TRUCK_LENGTH, 4.4f);
    s.Box(0.2f, -1.2f, 6.4f, 0.34f, 0x4a4852, 0.12f)
        // The box that holds the rubbish, with its mouth at the back.
        .Pen(TRUCK_DARK, 0.06f)
        .Box(-1.0f, 0.28f, 4.3f, 2.7f, TRUCK_GREEN, 0.35f)
        .Box(-3.0f, 0.1f, 0.7f, 2.3f, TRUCK_DARK, 0.2f)
        .Pen(Inks::NONE, 0)
        .Oval(MOUTH.x + 0.05f, MOUTH.y, 0.42f, 1.3f, 0x1d3b1f)
        .Box(-1.0f, 1.0f, 4.2f, 0.16f, Inks::YELLOW)
        .Box(-1.0f, -0.55f, 4.2f, 0.16f, Inks::YELLOW)
        .Put(Art("recycling-symbol").Silhouette(Inks::WHITE), -0.85f, 0.22f, 1.25f)
        // The cab, with a friendly face in its window.
        .Pen(0x9a9aa4, 0.06f)
        .Path("M1.25-1.05V1.35Q1.25 1.6 1.5 1.6H2.55Q2.85 1.6 2.98 1.3L3.35.2V-1.05Z", CAB)
        .Pen(Inks::NONE, 0)
        .Path("M1.9.25V1.3H2.5Q2.72 1.3 2.8 1.1L3.12.25Z", GLASS)
        .Oval(2.3f, 0.8f, 0.34f, 0.42f, Inks::WHITE)
        .Oval(2.78f, 0.8f, 0.3f, 0.4f, Inks::WHITE)
        .Dot(2.36f, 0.76f, 0.17f, 0x262335)
        .Dot(2.82f, 0.76f, 0.16f, 0x262335)
        .Line("M2.35.45Q2.6.3 2.85.45", 0x262335, 0.05f)
        .Box(1.55f, -0.1f, 0.5f, 0.08f, 0x9a9aa4, 0.04f)
        .Box(3.32f, -0.35f, 0.16f, 0.3f, 0xffe066, 0.06f)
        .Box(3.25f, -1.0f, 0.34f, 0.2f, 0x9a9aa4, 0.08f)
        .Box(2.0f, 1.7f, 0.4f, 0.18f, Inks::ORANGE, 0.08f);
    return s.Done();
}

Art Wheel() {
    // The cross on the hub is what makes the turning visible; plain round discs would look still
    // however fast they spun.
    return Sketch(1, 1).Dot(0, 0, 1, TYRE).Dot(0, 0, 0.52f, 0xc9c9d2).Line("M-.2 0H.2M0-.2V.2", 0x8a8a96, 0.07f).Done();
}

/// The back door of the box, hinged at its top so that it swings up to let the rubbish in.
Art TruckDoor() {
    return Sketch(0.8f, 2.4f).Pen(TRUCK_DARK, 0.05f).Box(0, -1.05f, 0.66f, 2.2f, 0x66bb6a, 0.18f).Done();
}

/// The truck as a node: the picture, its wheels and its door, standing at the node's place.
Node Truck(const Node& parent, const std::string& name) {
    // Wheel and door offsets are written for a truck 7 units long, so this factor is 1 at the
    // present length. It carries them along if the length changes.
    const float scale = TRUCK_LENGTH / 7;
    // The child names below are a contract: the motions in WheelsTurn, SecondOpening and TrashGame
    // address "body", "door", "glow" and "wheel_0" to "wheel_2" by these strings, and the compiler
    // cannot catch a mismatch.
    const Node truck = parent.Child(name);
    // Hidden from the start and ordered behind the body; the "glow" state in TrashGame is what
    // shows it.
    truck.Child("glow").Picture(Art::Glow(Inks::YELLOW), 9.5f).Order(0).Hidden();
    truck.Child("body").Picture(TruckBody(), TRUCK_LENGTH).Order(2);
    // This node stands at the hinge and the picture hangs on a child, so that turning "door"
    // swings it about its top edge and not about its middle.
    const Node door = truck.Child("door").At(Vec2{-3.35f, 1.3f} * scale);
    door.Child("look").Picture(TruckDoor(), 2.4f * scale).At(0, -1.05f * scale).Order(3);
    for (int i = 0; i < 3; ++i)
        truck.Child(Format("wheel_{}", i)).At(WHEELS[i] * scale).Picture(Wheel(), WHEEL_SIZE * scale).Order(4);
    return truck;
}

// Turns the three wheels side by side for the same time. The paths are relative to the truck, so a
// state on the truck itself can use the result as it is, while a state on the scene must first
// apply On("truck"), as SecondOpening does.
Motion WheelsTurn(float seconds, float turns) {
    Motion turning = Spin(seconds, turns).On("wheel_0");
    for (int i = 1; i < 3; ++i)
        turning = turning + Spin(seconds, turns).On(Format("wheel_{}", i));
    return turning;
}

/// Rubbish lying about the park, as pictures to strew. Each is whole on every screen that sees it: most lie within
/// what a square screen shows, above its bottom edge, and a few beyond x = 7.2, on screens of 16:9 and wider.
const List<std::pair<Art, Vec2>>& Litter() {
    // Built on the first call and then shared by reference, so the pictures are drawn once for all
    // scenes. Its 14 entries also decide how many pieces the truck has to swallow and how long the
    // gauge is; adding an entry here extends both.
    static const List<std::pair<Art, Vec2>> litter = {
        {SodaCan(CAN_RED, Inks::WHITE), {-4.2f, -4.2f}},
        {Bottle(0xbfe6ff, Inks::BLUE, 0x4dabf7), {-2.8f, -4.1f}},
        {Art("newspaper"), {-3.5f, -3.1f}},
        {BananaPeel(), {-7.8f, -3.6f}},
        {Art("canned-food"), {-1.4f, -4.2f}},
        {CrumpledPaper(), {-0.7f, -3.1f}},
        {AppleCore(), {0, -4.1f}},
        {SodaCan(0x43a047, Inks::YELLOW), {1.4f, -4.2f}},
        {Bottle(0xd3f9d8, Inks::GREEN, 0x69db7c), {2.8f, -4.1f}},
        {Art("package"), {2.1f, -3.1f}},
        {FishBones(), {4.2f, -4.2f}},
        {Art("rolled-up-newspaper"), {7.8f, -3.6f}},
        {Art("cup-with-straw"), {-7.8f, -1.9f}},
        {SodaCan(0x1e88e5, Inks::WHITE), {7.8f, -1.9f}},
    };
    return litter;
}
// Used both for the lying litter of the openings and for the pieces in TrashGame. With the same
// places from Litter(), the rubbish looks unchanged when the playable scene takes over.
constexpr float LITTER_SIZE = 1.2f;

/// The park as it is before the truck comes: grass, trees, a bench, a brown haze and rubbish everywhere.
Node DirtyPark(const Node& parent, bool withLitter) {
    const Node park = parent.Child("park");
    park.Backdrop(Theme::Meadow);
    park.Child("tree_left").Picture(Scenery::Tree(), 4.6f).At(-7.2f, 1.0f).Order(1);
    park.Child("tree_right").Picture(Scenery::Tree(0x5cb85c), 4.2f).At(7.4f, 0.8f).Order(1);
    park.Child("bench")
        .Picture(Sketch(3, 1.6f)
                     .Pen(0x6d4c2f, 0.05f)
                     .Box(0, 0.35f, 2.8f, 0.55f, 0xb07945, 0.12f)
                     .Box(0, -0.15f, 2.8f, 0.28f, 0xb07945, 0.1f)
                     .Box(-1.1f, -0.55f, 0.16f, 0.6f, 0x6d4c2f)
                     .Box(1.1f, -0.55f, 0.16f, 0.6f, 0x6d4c2f)
                     .Done(),
                 2.6f)
        .At(-3.6f, -0.5f)
        .Order(1);
    park.Child("flowers").Picture(Scenery::Flower(Inks::PINK), 0.9f).At(4.2f, -1.2f).Order(1);
    // Washes of colour are drawn small and shown large, since a picture costs memory by the size it is drawn at.
    park.Child("dust")
        .Picture(Sketch(30, 12)
                     .Box(0, 0, 30, 12, Ink(DUST).Faded(0.42f))
                     .Oval(-5, -3, 6, 2, Ink(0x6b5232).Faded(0.3f))
                     .Oval(4, -3.6f, 7, 2, Ink(0x6b5232).Faded(0.3f))
                     .Oval(-1, 2.5f, 9, 3, Ink(0x9c8a6a).Faded(0.25f))
                     .Done(),
                 10)
        .Scaled(3)
        .Order(3);
    // TrashGame passes false and lays out the same list itself, because there each piece needs its
    // own states. Passing true there would leave a second, motionless copy under every piece. The
    // litter's order of 4 puts it in front of the haze at 3.
    if (withLitter) {
        int i = 0;
        for (const auto& [art, at] : Litter())
            park.Child(Format("litter_{}", i++)).Picture(art, LITTER_SIZE).At(at).Order(4);
    }
    return park;
}

Node Friend(const Node& parent, const std::string& name, Who who, Vec2 at, float from) {
    return parent.Child(name)
        .At(at)
        .Character(Figure(who), 3.4f)
        .Order(6)
        .StartState("opening", (SlideIn(1.6f, {from, 0}) + Acting(Act::Walk, 1.6f))
                                   .Then(Looking(Mood::Surprised) + Hop(0.4f))
                                   .Then(Hold(1.9f))
                                   .Then((Looking(Mood::Sad) + Acting(Act::Sad, 1.8f))));
}

Node FirstOpening(Pack& pack) {
    const Node scene = pack.Template("Opening_1").Order(10).With<OpeningAnimatorCallback>();
    DirtyPark(scene, true);
    Friend(scene, "ch_dino", Who::Dino, {-3.4f, -1.4f}, -9);
    Friend(scene, "ch_shark", Who::Shark, {3.4f, -1.4f}, 9);
    // The scene itself does not move here, as the friends play their own states. The hold only
    // gives the events a timeline of 6.2 seconds, which outlasts the friends' 1.6 + 0.4 + 1.9 +
    // 1.8 = 5.7. The first event, at 1.9, falls just after they arrive at 1.6.
    scene.StartState("opening", Hold(6.2f)
                                    .Event(1.9f, "RecognizeDirtyPark")
                                    .Event(4.5f, "OpeningGrimaceTolloAndShark")
                                    .Event(4.9f, "OpeningGrimaceTolloAndShark")
                                    .AtEnd("OpeningEndCallback"));
    return scene;
}

Node Transition(Pack& pack) {
    // Its order of 40 is above both openings, at 10 and 20, so the band covers the change from one
    // to the other.
    const Node scene = pack.Template("Transition").Order(40).With<TransitionAnimatorCallback>();
    Sketch band(30, 12);
    band.Box(0, 0, 30, 12, TRUCK_GREEN, 3);
    // Signs and leaves alternate along the band: signs at x = -10, -5, 0, 5, 10 and leaves 2.5
    // further on. When a sign is in the lower half its leaf is in the upper one, and the other way
    // round for odd i.
    for (int i = 0; i < 5; ++i) {
        band.Put(Art("recycling-symbol").Silhouette(Ink(Inks::WHITE).Faded(0.8f)), -10.0f + 5 * i, i % 2 ? 2.2f : -1.8f,
                 2.4f);
        band.Put(Art("leaf-fluttering-in-wind"), -7.5f + 5 * i, i % 2 ? -2.6f : 2.6f, 1.6f);
    }
    scene.Child("band").Picture(band.Done(), 15).Scaled(2).At(28, 0);
    // The band goes from x = 28 to 28 - 56 = -28 at an even pace, so at 0.9 of 1.8 seconds it is
    // at 0 and its 30 units are centred on the screen. That is the moment to swap the scenes; a
    // change of duration, distance or easing must keep the event at that point.
    scene.StartState("wipe", Slide(1.8f, {}, {-56, 0})
                                 .Eased(Ease::Linear)
                                 .On("band")
                                 .Event(0.9f, "ActivateSecondOpeningCallback")
                                 .AtEnd("TransitionAnimationEndCallback"));
    return scene;
}

Node SecondOpening(Pack& pack) {
    const Node scene = pack.Template("Opening_2").Order(20).With<SecondOpeningAnimatorCallback>();
    DirtyPark(scene, true);
    // Only the first entry names std::tuple; it fixes the type of the list, and so the second can
    // be written with plain braces.
    for (const auto& [name, who, at] :
         {std::tuple{"ch_dino", Who::Dino, Vec2{-4.3f, 1.1f}}, {"ch_shark", Who::Shark, Vec2{4.5f, 1.3f}}})
        scene.Child(name)
            .At(at)
            .Character(Figure(who), 2.2f)
            .Order(5)
            .StartState("cheer",
                        (Looking(Mood::Surprised).Then(Hold(2.2f)).Then(Looking(Mood::Joyful) + Acting(Act::Cheer))));
    // Ordered at 7, in front of the friends at 5, so that the truck passes before them as it
    // drives in.
    Truck(scene, "truck").At(TRUCK_AT).Order(7);
    // Arrival fills 0 to 2.2 seconds, the jump 2.3 to 2.9 and the door 3.1 to 3.5. All run in one
    // sum with delays, so none waits for another, and the hold stretches the state to 4.4. The
    // friends cheer after their own 2.2 second wait, when the truck stops.
    const Motion arrive = (SlideIn(2.2f, {-16, 0}) + WheelsTurn(2.2f, 4)).On("truck");
    const Motion jump = Hop(0.6f, 0.8f).On("truck").Delay(2.3f);
    const Motion open = TurnTo(0.4f, DOOR_OPEN).On("truck/door").Delay(3.1f);
    // The event times repeat the delays above: 2.3 for the jump and 3.1 for the door. Move a delay
    // and its event must move too, or the sound comes apart from the picture.
    scene.StartState("arrive", (arrive + jump + open + Hold(4.4f))
                                   .Event(0.05f, "PlayTruckMovingSound")
                                   .Event(2.3f, "PlayTruckJumpingSound")
                                   .Event(3.1f, "OpenTheDoor")
                                   .AtEnd("EndOfSecondOpeningAnimation"));
    return scene;
}

Node TrashGame(Pack& pack) {
    const Node scene = pack.Template("TrashGame").Order(10);
    const Node park = DirtyPark(scene, false);
    // Transitions name the target state first and the source second. Without a source, as for
    // "shake", none is asked for; the way back to "still" is taken only from "shake".
    const Ref<GarbageTruckBackgroundAnimatorController> background =
        park.StartState("still", Hold(1))
            .State("shake", Shake(0.25f, 0.08f).Loop())
            .OnBool(GarbageTruckBackgroundAnimatorController::IS_SHAKE, true, "shake")
            .OnBool(GarbageTruckBackgroundAnimatorController::IS_SHAKE, false, "still", "shake")
            .Add<GarbageTruckBackgroundAnimatorController>();

    const Node truck = Truck(scene, "truck").At(TRUCK_AT).Order(7);
    const Ref<GarbageTruckGameManager> manager = truck.Trigger({6.6f, 4.0f}).Touchable().Add<GarbageTruckGameManager>();
    manager->garbageTruckBGAnimator = background;
    manager->dustSR = park.Find("dust");
    // In the scene's units, while the litter's places are in the park's. The two agree because the
    // park is neither moved nor scaled.
    const Vec2 mouth = TRUCK_AT + MOUTH;
    int i = 0;
    for (const auto& [art, at] : Litter()) {
        // The slide is measured from where the piece lies, so each needs its own offset. The can
        // at (-4.2, -4.2) gets (-2.25 + 4.2, -0.85 + 4.2) = (1.95, 3.35).
        const Vec2 toMouth = mouth - at;
        // Above the truck at 7, so that a piece stays in sight until it reaches the mouth.
        const Node piece = park.Child(Format("garbage_{}", i)).At(at).Order(8);
        piece.Child("look").Picture(art, LITTER_SIZE);
        // Pieces are added in the order of Litter(), so index i here is the node "garbage_i". Note
        // the sense of ISIDLE: true makes a lying piece tremble, false lays it down again. At the
        // end of "in" only the child "look" is hidden, while the piece with its states remains.
        manager->garbageAnimator.Add(
            piece.StartState("lying", Hold(1))
                .State("tremble", Wobble(0.3f, 10).Loop())
                .State("in", (SlideTo(0.45f, toMouth).Eased(Ease::InQuad) + ScaleTo(0.45f, 0.25f) + Spin(0.45f, 1))
                                 .Then(Hide("look")))
                .OnBool(GarbageTruckGameManager::IN, true, "in")
                .OnBool(GarbageTruckGameManager::ISIDLE, true, "tremble", "lying")
                .OnBool(GarbageTruckGameManager::ISIDLE, false, "lying", "tremble"));
        ++i;
    }

    const Ref<GarbageTruckAnimatorController> looks = truck.Add<GarbageTruckAnimatorController>();
    // A child of the truck, placed in the truck's units just behind the mouth, so it follows when
    // the truck moves. The cleaning effect below belongs to the scene instead and stays when the
    // truck drives off.
    looks->tornadoParticleEffect = truck.Child("tornado").At(MOUTH + Vec2{-0.4f, 0}).Smoke(0xd8c9a3, 1.3f).OnCue();
    looks->cleaningParticleEffect = scene.Child("cleaning").At(0, -1).Glitter({14, 7}, 1.6f).OnCue();
    looks->cleaningParticleEffect->loop = false;
    // The picture swells and shrinks between 0.85 and 1, then rests for half a second. Each
    // scaling starts at the size where the one before ended, so the pulse has no jump.
    looks->fingerGuide = scene.Child("finger_guide")
                             .At(TRUCK_AT + Vec2{0.4f, 0.2f})
                             .Picture(PointingHand(), 2.2f)
                             .Order(12)
                             .Idle(Scale(0.35f, 1, 0.85f).Then(Scale(0.35f, 0.85f, 1)).Then(Hold(0.5f)));
    const Art cloud = Scenery::Cloud(0xefe6d2);
    // At order 20 the clouds lie over everything else in this scene, the pointing hand at 12
    // included.
    const Node dust = scene.Child("dust_transition").Order(20);
    // Nine clouds from x = -12 to 12, 3 apart and each drawn 9 wide, so neighbours overlap well.
    // They alternate above and below the plain box in the middle, which fills the gap between the
    // rows.
    for (int k = 0; k < 9; ++k)
        dust.Child("cloud").Picture(cloud, 9).At(-12.0f + 3 * k, k % 2 ? 2.5f : -2.0f);
    dust.Child("middle").Picture(Art::Box(3, 0.7f, 0xefe6d2, 0.35f, Finish::Flat), 3).Scaled(10);
    dust.StartState("cover", Scale(0.6f, 0.3f, 1.2f).Eased(Ease::OutBack));
    looks->dustTransition = dust;

    const Motion lidUp = TurnTo(0.3f, DOOR_OPEN).On("door");
    const Motion rumble = Shake(0.3f, 0.06f).On("body");
    // Eating starts from "idle" or "glow", plays "eat_start" once and goes on to the looping
    // "eat", which sets the door to the angle "eat_start" left it at, so nothing jumps. Clearing
    // ISEAT leads back to "idle" from either. "glow" is entered only from "idle", so it cannot
    // interrupt a meal. "end" names no source state. In it the door shuts by 0.3 seconds, the hop
    // runs from 0.3 to 0.9 and the drive from 1.4 to 3.4; the last hold keeps the state alive past
    // the event at 3.4.
    truck.StartState("idle", Breathe(2, 0.015f).On("body").Loop())
        .State("eat_start", (lidUp + rumble).AtEnd("EndGarbageEatStart"))
        .State("eat",
               (Set(Property::Angle, DOOR_OPEN).On("door") + rumble).Event(0, "StartGarbageTruckEatingIdle").Loop())
        .State("glow", Show("glow") + Pulse(0.8f, 1.12f).On("glow").Loop() + Wobble(0.8f, 3).On("body").Loop())
        .State("end", (Set(Property::Angle, DOOR_OPEN).On("door").Then(TurnTo(0.3f, 0).On("door")))
                          .With(Hop(0.6f, 0.6f).Delay(0.3f))
                          .With((SlideTo(2.0f, {17, 0}).Eased(Ease::InQuad) + WheelsTurn(2.0f, 5)).Delay(1.4f))
                          .Event(0.3f, "PlayGarbageTruckEatEnd")
                          .Event(2.3f, "PlayGarbageTruckOut")
                          .Event(3.4f, "EndGarbageTruckOut")
                          .Then(Hold(0.2f)))
        .OnTrigger(GarbageTruckAnimatorController::DOEND, "end")
        .OnBool(GarbageTruckAnimatorController::ISEAT, true, "eat_start", "idle")
        .OnBool(GarbageTruckAnimatorController::ISEAT, true, "eat_start", "glow")
        .OnBool(GarbageTruckAnimatorController::ISEAT, false, "idle", "eat_start")
        .OnBool(GarbageTruckAnimatorController::ISEAT, false, "idle", "eat")
        .OnBool(GarbageTruckAnimatorController::ISNOTTOUCH, true, "glow", "idle")
        .OnBool(GarbageTruckAnimatorController::ISNOTTOUCH, false, "idle", "glow")
        .Transition("eat_start", "eat");
    return scene;
}

/// The gauge of the collection part: a bar that fills as the rubbish goes in, with a small truck riding along it to
/// the recycling sign at its end.
Node Gauge(const Node& root, int steps) {
    // One MOVE_STEP for each piece of rubbish, so with 14 pieces it takes 14 steps to travel the
    // whole bar. The panel, track and goal all derive from this length.
    const float length = GarbageTruckUIIcon::MOVE_STEP * float(steps);
    const Node ui = root.Child("TrashGameUI").CameraCanvas(60);
    const Ref<GarbageTruckFirstGameUIManager> manager = ui.Add<GarbageTruckFirstGameUIManager>();
    const Node panel = ui.Child("panel").Anchor(Align::TOP).At(0, -110).Panel(length + 300, 170, 0xfff8e1);
    const Node bar = panel.Child("bar").At(-40, 0).Size(length, 56);
    bar.Child("track").Picture(Art::Box(length + 16, 72, 0xd7ccc8, 36, Finish::Flat), length + 16);
    const Node fill = bar.Child("fill").Picture(Art::Box(length, 56, TRUCK_GREEN, 28), length);
    const Ref<Image> image = fill.Get<Image>();
    // The bar is revealed from the left, the same end the truck icon starts from, and begins
    // empty.
    image->fillMethod = FillMethod::LeftToRight;
    image->SetFillAmount(0);
    manager->truckGauge = fill.Add<GarbageTruckGauge>();
    const Node icon = bar.Child("truck_icon").Anchor(Align::LEFT).At(0, 34);
    // The icon rolls as one flat picture, so here the wheels are painted onto the body instead of
    // being nodes that turn.
    Sketch whole(TRUCK_LENGTH, 4.4f);
    whole.Put(TruckBody(), 0, 0);
    for (const Vec2 wheel : WHEELS)
        whole.Put(Wheel(), wheel.x, wheel.y, WHEEL_SIZE);
    icon.Child("look").Picture(whole.Done(), 150);
    manager->garbageTruckIcon = icon.Add<GarbageTruckUIIcon>();
    // A sibling of the icon and not its child, so it needs the follower below to be given the icon
    // as its target. The icon has to exist before that.
    const Node shadow = bar.Child("icon_shadow").Anchor(Align::LEFT).At(18, -30);
    shadow.Picture(Art::Oval(1.4f, 0.3f, Ink(0x3e2723).Faded(0.3f), Finish::Flat), 120);
    shadow.Add<UIXOffsetFollower>()->target = UiRect::Of(icon.Object());
    // The bar is shifted 40 to the left, so it ends at length / 2 - 40 and the sign's centre lies
    // 110 beyond. The sign is 130 wide, which leaves 45 clear of the bar and 15 to the panel's
    // edge at length / 2 + 150.
    panel.Child("goal")
        .At(length / 2 + 70, 0)
        .Picture(Art::Circle(TRUCK_GREEN).With(Art("recycling-symbol").Silhouette(Inks::WHITE), {}, 0.7f), 130)
        .With<FixedContentPosition>();
    return ui;
}

// Makes one kind of item: an asset holding its type and its sprite. The name goes into both the
// asset's and the sprite's name, so give each kind its own.
Ref<GarbageTypeData> Garbage(Pack& pack, const std::string& name, GarbageType type, const Art& art) {
    const Ref<GarbageTypeData> data = pack.Asset<GarbageTypeData>("garbage_" + name);
    data->type = type;
    data->sr = pack.Sprite(art, 3.6f, "garbage_" + name);
    return data;
}

Art Belt() {
    Sketch belt(30, 1.6f);
    belt.Box(0, 0, 30, 1.3f, 0x4a4852, 0.5f).Box(0, 0.45f, 30, 0.2f, 0x6d6b78, 0.1f);
    for (int i = 0; i < 16; ++i)
        belt.Dot(-14 + 1.87f * i, -0.15f, 0.6f, 0x8d8b98);
    return belt.Done();
}

Node RecyclingGame(Pack& pack) {
    const Node scene = pack.Template("RecyclingGame").Order(20);
    scene.Child("center").Backdrop(Theme::Town);
    const Node belt = scene.Child("belt").At(0, 1.2f).Order(2);
    // The inner legs stand at 1.75, halfway between bins 3.5 apart, and the outer ones beyond the
    // last bin, so the bins do not hide them. Keep them in step with BOX_SPACING.
    belt.Child("legs")
        .Picture(Sketch(30, 3)
                     .Box(-5.6f, -0.2f, 0.4f, 2.2f, 0x6d6b78)
                     .Box(-1.75f, -0.2f, 0.4f, 2.2f, 0x6d6b78)
                     .Box(1.75f, -0.2f, 0.4f, 2.2f, 0x6d6b78)
                     .Box(5.6f, -0.2f, 0.4f, 2.2f, 0x6d6b78)
                     .Done(),
                 30)
        .At(0, -1.2f);
    belt.Child("band").Picture(Belt(), 30);
    // Stripes repeat every 1.2 units, and the idle motion slides them by exactly 1.2 before it
    // starts over, so each lands where its neighbour was and the restart is not seen. Even easing
    // keeps the belt's speed constant at 2.5 units a second.
    belt.Child("stripes")
        .Picture(
            [] {
                Sketch stripes(31.2f, 0.3f);
                for (int i = 0; i < 26; ++i)
                    stripes.Box(-15.0f + 1.2f * i, 0, 0.5f, 0.14f, 0xa9a7b4, 0.07f);
                return stripes.Done();
            }(),
            31.2f)
        .At(0, 0.45f)
        .Idle(Slide(0.48f, {}, {1.2f, 0}).Eased(Ease::Linear));

    // Fill these lists before the carriers are made: each item below takes its first picture from
    // canTypeDatas[0].
    const Ref<GarbageManager> dealer = scene.Add<GarbageManager>();
    dealer->canTypeDatas = {Garbage(pack, "can_red", GarbageType::CAN, SodaCan(CAN_RED, Inks::WHITE)),
                            Garbage(pack, "can_green", GarbageType::CAN, SodaCan(0x43a047, Inks::YELLOW)),
                            Garbage(pack, "can_food", GarbageType::CAN, Art("canned-food"))};
    dealer->paperTypeDatas = {Garbage(pack, "newspaper", GarbageType::PAPER, Art("newspaper")),
                              Garbage(pack, "box", GarbageType::PAPER, Art("package")),
                              Garbage(pack, "crumpled", GarbageType::PAPER, CrumpledPaper())};
    dealer->petTypeDatas = {
        Garbage(pack, "bottle_blue", GarbageType::PLASTIC, Bottle(0xbfe6ff, Inks::BLUE, 0x4dabf7)),
        Garbage(pack, "bottle_green", GarbageType::PLASTIC, Bottle(0xd3f9d8, Inks::GREEN, 0x69db7c)),
        Garbage(pack, "cup", GarbageType::PLASTIC, Art("cup-with-straw"))};
    // No bin below has the type WRONG, so these items match none of the three.
    dealer->wrongTypeDatas = {Garbage(pack, "banana_peel", GarbageType::WRONG, BananaPeel()),
                              Garbage(pack, "apple_core", GarbageType::WRONG, AppleCore()),
                              Garbage(pack, "fish_bones", GarbageType::WRONG, FishBones())};

    const Ref<SeperateRecyclingGameManager> manager = scene.Add<SeperateRecyclingGameManager>();
    manager->garbageMgr = dealer;
    // The carriers run at half scale, from -28.4 to 28.4 of their own units, so that they leave the screen on both
    // sides of the widest one.
    const Node track = scene.Child("track").At(0, 2.35f).Scaled(0.5f).Order(30);
    const Ref<SceneObject> end = track.Child("end").At(28.4f, 0);
    // Eight carriers 7.1 apart take up 56.8 units, the whole run from -28.4 to 28.4, and the first
    // stands half a gap inside the left end. One that goes from the right end back to the left
    // therefore keeps the same distance to its neighbours.
    for (int k = 0; k < 8; ++k) {
        const Node carrier = track.Child(Format("carrier_{}", k)).At(-24.85f + 7.1f * float(k), 0);
        const Ref<GarbageMoveManager> mover = carrier.Add<GarbageMoveManager>();
        mover->targetPosition = end;
        // Sizes here are halved by the track: the sprite of 3.6 shows at 1.8 and the touch area of
        // 3.4 covers 1.7.
        const Node item = carrier.Child("item").Picture(dealer->canTypeDatas[0]->sr).Trigger({3.4f, 3.4f}).Touchable();
        const Ref<ConveyorGarbage> garbage = item.Add<ConveyorGarbage>();
        garbage->garbageMoveMgr = mover;
        dealer->conveyorBeltGarbages.Add(garbage);
        // Filled in the same pass as conveyorBeltGarbages, so an index means the same carrier in
        // both lists.
        manager->transObjs.Add(item.Get<TouchReciever>());
    }

    // The order here is the order on screen from left to right. The pointing hand relies on the
    // can bin being first.
    const std::tuple<const char*, GarbageType, Ink, Art> boxes[] = {
        {"box_can", GarbageType::CAN, CAN_RED, SodaCan(CAN_RED, Inks::WHITE)},
        {"box_paper", GarbageType::PAPER, PAPER_BLUE, Art("newspaper")},
        {"box_plastic", GarbageType::PLASTIC, PLASTIC_YELLOW, Bottle(0xbfe6ff, Inks::BLUE, 0x4dabf7)},
    };
    // k - 1 centres the row: the bins stand at x = -3.5, 0 and 3.5. Their touch areas are 2.45
    // wide, which leaves 1.05 between them, so no two overlap.
    for (int k = 0; k < 3; ++k) {
        const auto& [name, type, ink, mark] = boxes[k];
        // At the depth where a dragged item is held, since a 2D collider's box lies flat at its object's z.
        const Node box = scene.Child(name)
                             .At(BOX_SPACING * float(k - 1), -2.8f)
                             .Depth(SeperateRecyclingGameManager::DRAG_DEPTH)
                             .Order(10)
                             .Picture(Bin(ink, mark), 3.0f)
                             .Trigger({2.45f, 3.0f});
        box.StartState("idle", Breathe(2.2f, 0.02f).Loop())
            .Reaction(GarbageBoxAnimatorController::DOCORRECT, Hop(0.5f, 0.5f) + Pulse(0.5f, 1.12f))
            .Reaction(GarbageBoxAnimatorController::DOWRONG, Shake(0.45f, 0.25f));
        const Ref<GarbageBox> bin = box.Add<GarbageBox>();
        bin->trashType = type;
        bin->animatorController = box.Add<GarbageBoxAnimatorController>();
        manager->garbageBoxes.Add(bin);
    }

    const Ref<SeperateRecyclingParticleManager> particles = scene.Add<SeperateRecyclingParticleManager>();
    particles->correctParticle = scene.Child("correct").Order(40).Sparkles(1.6f).OnCue();
    particles->wrongParticle = scene.Child("wrong").Order(40).Puff(0xcfc7b8, 1.3f).OnCue();
    particles->gameEndParticle = scene.Child("game_end").Order(40).Firework(1.5f).OnCue();

    // Shows the drag from belt to bin: it starts at (-1.2, 1.8) and slides by (-2.3, -4.1) to
    // (-3.5, -2.3), which is on the can bin. Moving the bins means changing this slide too.
    manager->fingerGuide = scene.Child("finger_guide")
                               .At(-1.2f, 1.8f)
                               .Order(45)
                               .Picture(PointingHand(), 2)
                               .Idle(Slide(1.4f, {}, {-2.3f, -4.1f}).Then(Hold(0.6f)).Then(FadeOut(0.3f)));
    // Has the same ink as the dust that covers the end of TrashGame, so the cover there and the
    // clearing here read as one cloud. At order 50 it starts above everything else in the scene,
    // and hides itself once faded.
    const Node clearing = scene.Child("dust_clearing").Order(50);
    clearing.Picture(Art::Box(3, 1.2f, 0xefe6d2, 0, Finish::Flat), 3).Scaled(10);
    clearing.StartState("clear", FadeOut(0.8f).Then(Hide()));
    // The short silence lets most of the 0.8 second fade pass before the instruction is heard.
    scene.Plays(Sound(Silence(0.6f)).Then("Put each one in the bin with its picture!"));
    return scene;
}

// One sound for each name but the music, which the recipe passes separately. Then plays parts one
// after another, while With lays the words over the applause from 0.3 seconds on. Negative values
// of Louder turn a sound down, most of all the belt motor.
SoundList Effects() {
    return {
        {Names::COMPLETE_1, Sound(Effect::Fanfare).Then("Hooray! The park is clean!")},
        {Names::COMPLETE_2, Sound(Effect::Applause).With("Well done! You sorted it all!", 0.3f)},
        {Names::CORRECT, Effect::Chime},
        {Names::DIRTY, "Oh no! Look at the park. It's so dirty!"},
        {Names::GLOW, Sound(Effect::Sparkle).Louder(-6)},
        {Names::MOVE, Sound(Effect::Engine).Louder(-4)},
        {Names::MOVINGBELT, Sound(Effect::Motor).Louder(-12)},
        {Names::ONETOUCH, Effect::Gulp},
        {Names::TRANSITION, Effect::Whoosh},
        {Names::TRUCK, Sound(Effect::Horn).Then("Here comes the garbage truck!")},
        {Names::USER, "Hold the truck!"},
        {Names::WRONG, Sound(Effect::Oops).Then("Try another bin!")},
        {Names::WRONGITEM, Sound(Effect::Boing).Then("That goes in the trash!")},
        {Names::OPEN, Effect::Clang},
        {Names::SAD, Say("Yuck!", Voice::Child)},
        {Names::TRUCKEAT, Effect::Munch},
        {Names::GIGGLE, Effect::Giggle},
        {Names::JUMP, Effect::Jump},
        {Names::SE, Effect::Sparkle},
    };
}

}

RECIPE("lb_trash_recycling") {
    const Node root = pack.Controller().Touches();
    const Ref<GameSeparateRecycling> game = root.Add<GameSeparateRecycling>();
    game->openingParentObj = root.Child("Opening");
    game->gameParentObj = root.Child("Game");
    // Counts the same list TrashGame makes its pieces from, so the gauge has one step for each
    // piece. It hangs on the root and not in a template, apart from the scenes.
    game->gameUIObj = Gauge(root, int(Litter().Count()));

    const Ref<SeparateRecyclingData> data = pack.Asset<SeparateRecyclingData>("trash_recycling");
    data->opening_1 = FirstOpening(pack);
    data->transition = Transition(pack);
    data->opening_2 = SecondOpening(pack);
    data->trashGame = TrashGame(pack);
    data->recyclingGame = RecyclingGame(pack);
    data->soundData = pack.Sounds({{Names::BGM, Tune::Stroll}}, Effects());
}

}
