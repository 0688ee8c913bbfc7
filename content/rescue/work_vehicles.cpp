/*
 * Builds three tap-to-play scenes with vehicles: an excavator digging friends out of a pit, a fire
 * truck putting out fires, and a school bus whose children are counted. Each recipe makes the
 * shared controller, takes its game data asset and fills it with a name, a scene root, sounds and
 * spoken lines. The scene functions draw the art, lay out the nodes, and hand nodes and animators
 * to the game components through their fields. Pictures, touch zones and states are tied together
 * by shared coordinates and by names such as "Tap0" or "1", so a change to one place usually needs
 * its partner changed too.
 */
#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "content/rescue/shared_water.h"
#include "framework/props/camera_props.h"
#include "games/rescue/work_vehicles/etc_actors.h"

#include <cmath>

namespace Quorbel::Kit {
namespace {

using namespace RescueWater;
using namespace Dev;

constexpr Ink SOIL = 0xa0703f, SOIL_DARK = 0x7a5230, SOIL_DEEP = 0x5e3e24, GRASS = 0x7cc95a,
              EXCAVATOR_YELLOW = 0xf9c623;

/// The controller of each touch-play scene: the frame, its sound player and a camera that keeps `halfWidth` on each
/// side in view on a square screen.
Node Controller(Pack& pack, float halfWidth = 6.6f) {
    const Node root = pack.Controller().Touches();
    root.Add<GameETC>();
    root.Add<TouchActionSoundPlayer>();
    // A half height of 5 shows only 5 units on each side of a square screen, so without this
    // component the outer parts of the scenes would be cut off there.
    root.Child("MainCamera").MainCamera(5, Ink(0x8fd3ff)).With<CameraKeepsWidth>([&](CameraKeepsWidth& keep) {
        keep.halfHeight = 5;
        keep.halfWidth = halfWidth;
    });
    return root;
}

/// A tap's answer where the finger is: a ring of water drops, or of dust.
Ref<Animator> TapEffect(const Node& parent, const std::string& name, const Art& look, Ink puff) {
    // Order 40 draws the effect over the vehicles and fires, and still under the fire scene's
    // final star at 50.
    const Node effect = parent.Child(name).Order(40);
    effect.Child("look").Picture(look, 1.6f).Hidden();
    effect.Child("burst").Puff(puff, 0.9f).Hidden();
    // The reaction hides both parts again at its end, which brings back the hidden look of "still"
    // before the next tap.
    return effect.StartState("still", Hold(1))
        .Reaction("Tap", (Show("look") + Show("burst") + Pop(0.25f).On("look"))
                             .Then(FadeOut(0.3f).On("look"))
                             .Then(Hide("look") + Hide("burst")))
        .Get<Animator>();
}

Art DustRing() {
    Sketch s(2, 2);
    for (int k = 0; k < 6; ++k) {
        // 1.047 radians is about 60 degrees, so six dots close the circle. Neighbours stand 0.62
        // apart and are 0.5 wide, which leaves small gaps between the puffs.
        const float angle = float(k) * 1.047f;
        s.Dot(0.62f * std::cos(angle), 0.62f * std::sin(angle), 0.5f, 0xd9b98a);
    }
    return s.Dot(0, 0, 0.55f, 0xe8d2ad).Done();
}

// The excavator.

constexpr float EXCAVATOR_X = 6.23f, EXCAVATOR_GROUND = -7.3f, PIT_FLOOR = -11.8f;
// World positions from left to right. The index ties together the node "soil_k", the arm's
// reaction "Tapk" and the friend placed at MOUND_X[k], so reordering them here moves all three.
constexpr float MOUND_X[Excavator::MOUNDS] = {-5.2f, -3.2f, -1.2f, 0.8f};
constexpr Vec2 ARM_PIVOT{-2.8f, 2.3f}; ///< In the excavator's units, from the middle of its tracks' foot.
// The length is the distance from the pivot to the bucket in Arm(), about 2.9 + 3.05. The resting
// angle is negative, which lifts the bucket, because the arm points along -x and positive angles
// lower it.
constexpr float ARM_LENGTH = 6, ARM_REST = -28;
/// The back of the excavator's cab, which the camera keeps in view.
constexpr float EXCAVATOR_BACK = 7.7f;

// The drawing must agree with the constants above. Shown at twice its size and centred at y -4.5,
// the lower edge of the grass at -1.4 lands at -4.5 - 2.8 = -7.3, which is EXCAVATOR_GROUND.
Art DigSite() {
    Sketch s(13, 12);
    // Half size: shown twice as large. The sky, the surface, and the pit with its floor.
    s.Path("M-6.5 6H6.5V-1.4H-6.5Z", 0x8fd3ff, 0xd6f0ff)
        .Put(Scenery::Sun(), 4.4f, 4.6f, 1.6f)
        .Put(Scenery::Cloud(), -3.6f, 4.4f, 1.8f)
        .Put(Scenery::Cloud(), 1.6f, 3.2f, 1.3f)
        .Stand(Scenery::Tree(), -5.4f, -1.2f, 2.2f)
        .Stand(Scenery::Bush(), 5.8f, -1.2f, 0.9f)
        .Box(0, -3.7f, 13, 4.6f, SOIL)
        .Box(0, -1.25f, 13, 0.3f, GRASS);
    // The pit's floor at -3.65 becomes -4.5 - 7.3 = -11.8, which is PIT_FLOOR. Its floor runs from
    // -6.7 to 1.1 in the world, which holds the centres of the mounds.
    s.Path("M-3.55 -1.1L-3.35 -3.65H0.55L0.6 -1.1Z", SOIL_DARK);
    for (const Vec2 stone :
         {Vec2{-5.2f, -2.2f}, Vec2{4.5f, -1.8f}, Vec2{2.2f, -2.9f}, Vec2{-4.4f, -3.3f}, Vec2{5.6f, -3.1f}})
        s.Oval(stone.x, stone.y, 0.5f, 0.32f, 0xb3a58f);
    return s.Done();
}

Art Mound() {
    return Sketch(2.4f, 2.2f)
        .Pen(SOIL_DEEP, 0.05f)
        .Path("M-1.15 -1.05Q-1.05 0.3 -0.4 0.85Q0 1.1 0.4 0.85Q1.05 0.3 1.15 -1.05Z", 0xb98550)
        .Pen(Inks::NONE, 0)
        .Dot(-0.35f, 0.05f, 0.22f, SOIL_DARK)
        .Dot(0.4f, -0.4f, 0.28f, SOIL_DARK)
        .Dot(0.05f, 0.55f, 0.16f, SOIL_DARK)
        .Done();
}

Art ExcavatorBody() {
    Sketch s(6, 4);
    // Facing left, with the middle of its tracks' foot at (0, -1.9).
    s.Pen(0x2f2d36, 0.06f).Box(0.3f, -1.45f, 4.8f, 0.9f, 0x4a4852, 0.45f).Pen(Inks::NONE, 0);
    for (int k = 0; k < 5; ++k)
        s.Dot(-1.6f + 0.95f * float(k), -1.45f, 0.55f, 0x8d8b98);
    s.Pen(0x9a7a10, 0.06f)
        .Box(0.4f, -0.55f, 4.6f, 1.0f, EXCAVATOR_YELLOW, 0.25f)
        .Box(-0.7f, 0.75f, 2.0f, 1.9f, EXCAVATOR_YELLOW, 0.3f)
        .Box(1.9f, 0.1f, 1.6f, 0.7f, 0xe8b820, 0.2f)
        .Pen(Inks::NONE, 0)
        .Box(-0.85f, 0.95f, 1.35f, 1.05f, 0x9cd6ff, 0.2f)
        .Box(1.6f, 0.55f, 0.2f, 0.7f, 0x4a4852, 0.06f)
        .Box(0.4f, -0.6f, 4.4f, 0.16f, 0x4a4852);
    return s.Done();
}

// The straight edges end at x -1.9, where the bucket's joint hides the seam. Moving the pivot or
// the bucket here means changing ARM_LENGTH and the picture's offset in ExcavatorScene.
Art Arm() {
    // Along -x from the pivot at (2.9, 0): the boom, the stick and the bucket at its far end.
    Sketch s(6.4f, 1.6f);
    s.Pen(0x9a7a10, 0.06f)
        .Polygon({{2.9f, 0.25f}, {-1.9f, 0.3f}, {-1.9f, -0.2f}, {2.9f, -0.3f}}, EXCAVATOR_YELLOW, 0.1f)
        .Pen(0x2f2d36, 0.05f)
        .Path("M-1.7 0.35L-3.05 0.5Q-3.2 -0.3 -2.6 -0.65L-1.7 -0.45Z", 0x8d8b98)
        .Pen(Inks::NONE, 0)
        .Dot(2.9f, 0, 0.3f, 0x4a4852)
        .Dot(-1.9f, 0.05f, 0.22f, 0x4a4852);
    return s.Done();
}

Node ExcavatorScene(Pack& pack) {
    const Node root = pack.Template("excavator_root");
    root.Child("site").Picture(DigSite(), 13).Scaled(2).At(0, -4.5f).Order(-10);
    // The layers make the hiding work: friends at 3 lie behind the mounds at 5, and this strip of
    // ground at 8 covers whatever of either hangs below the pit's floor. Dust at 9 and the
    // excavator at 10 come in front.
    const Node front = root.Child("pit_front").Order(8);
    // The box is 1.9 high and scaled by 4, so it is 7.6 high. Lowering its centre by 3.8 puts its
    // top edge exactly on PIT_FLOOR.
    front.Child("floor").Picture(Art::Box(6, 1.9f, SOIL, 0, Finish::Flat), 6).Scaled(4).At(0, PIT_FLOOR - 3.8f);
    front.Child("floor_top").Picture(Art::Box(6, 0.1f, SOIL_DEEP, 0, Finish::Flat), 6).Scaled(4).At(0, PIT_FLOOR);

    const Node friends = root.Child("SubCharacters").Order(3);
    const Node soils = root.Child("soils").Order(5);
    List<Ref<SceneObject>> mounds;
    for (int k = 0; k < Excavator::MOUNDS; ++k) {
        // The node stands on the floor and the picture is raised by 1.0, so the mound's base, at
        // -1.05 in its drawing, sinks just under the floor line.
        const Node mound = soils.Child(Format("soil_{}", k)).At(MOUND_X[k], PIT_FLOOR);
        mound.Child("look").Picture(Mound(), 2.4f).At(0, 1.0f);
        mounds.Add(mound.Object());
    }

    // Places a friend behind its mound. The trigger "Show" moves it to "up", where it slides 1.9
    // higher and then wobbles in a loop; no transition here leads back down.
    const auto hidden = [](const Node& parent, const std::string& name, const Art& art, Vec2 at) {
        const Node friendNode = parent.Child(name).At(at);
        friendNode.Child("look").Picture(art, 1.7f);
        friendNode.Child("joy").At(0, 0.6f).Sparkles(1.4f).Hidden();
        friendNode.StartState("hidden", Hold(1))
            .State("up", (SlideTo(0.35f, {0, 1.9f}).Eased(Ease::OutBack) + Show("joy")).Then(Wobble(0.6f, 12).Loop()))
            .OnTrigger("Show", "up");
        return friendNode;
    };
    hidden(friends, "rabbit", Portrait(Figure(Who::Rabbit)), {MOUND_X[0], PIT_FLOOR + 0.4f});
    // Cat and dog share one parent, so `friends` has one child for each mound. Each of the two has
    // its own states, and both need "Show" for the whole pair to rise.
    const Node pair = friends.Child("pair").At(MOUND_X[1], PIT_FLOOR + 0.4f);
    hidden(pair, "cat", Portrait(Figure(Who::Cat)), {-0.4f, 0});
    hidden(pair, "dog", Portrait(Figure(Who::Dog)), {0.45f, 0});
    hidden(friends, "bear", Portrait(Figure(Who::Bear)), {MOUND_X[2], PIT_FLOOR + 0.4f});
    hidden(friends, "mole", Portrait(Figure(Who::Mouse).Colored(0x6d5a4c)), {MOUND_X[3], PIT_FLOOR + 0.4f});

    const Node digger = root.Child("excavator").At(EXCAVATOR_X, EXCAVATOR_GROUND).Order(10);
    // Raising the picture by 1.9 brings the tracks' foot to the node's own height, so
    // EXCAVATOR_GROUND is where the tracks stand.
    digger.Child("body").Picture(ExcavatorBody(), 6).At(-1.6f, 1.9f);
    const Node arm = digger.Child("arm").At(ARM_PIVOT).Order(1);
    // Shifting the picture by -2.9 puts the drawn pivot on the arm node's origin. Turning and
    // stretching the node then leaves the joint fixed on the cab.
    arm.Child("look").Picture(Arm(), 6.4f).At(-2.9f, 0);
    // Every "Tap" reaction below ends at this same angle and at scale 1, so the arm goes back to
    // swaying without a jump.
    auto armStates = arm.StartState("idle", Set(Property::Angle, ARM_REST).Then(Sway(2.5f, 2).Loop()));
    // With the present constants this is (3.43, -5.0).
    const Vec2 pivotWorld{EXCAVATOR_X + ARM_PIVOT.x, EXCAVATOR_GROUND + ARM_PIVOT.y};
    for (int k = 0; k < Excavator::MOUNDS; ++k) {
        // The bucket aims 1.4 above the floor, inside the mound, whose top is nearly 2 above it.
        const Vec2 to{MOUND_X[k] - pivotWorld.x, PIT_FLOOR + 1.4f - pivotWorld.y};
        // Both parts are negated because the unturned arm points along -x. For mound 0, `to` is
        // (-8.63, -5.4), and atan2(5.4, 8.63) gives about 32 degrees, which swings the bucket down
        // to the left.
        const float degrees = std::atan2(-to.y, -to.x) * 180 / 3.14159265f;
        // The arm has no bending joint, so it stretches along its length to reach. Mound 0 is
        // 10.18 away and needs about 1.7 times the length; mound 3 is 6.01 away and needs almost
        // none.
        const float reach = std::hypot(to.x, to.y) / ARM_LENGTH;
        armStates.Reaction(Format("Tap{}", k), (TurnTo(0.25f, degrees) + ScaleTo(0.25f, {reach, 1}))
                                                   .Then(Wobble(0.25f, 4))
                                                   .Then(TurnTo(0.3f, ARM_REST) + ScaleTo(0.3f, {1, 1})));
    }
    // Both animations move only "body". The arm is its sibling and stays put, so the angles worked
    // out from `pivotWorld` still hold during a hop.
    digger.StartState("idle", Breathe(1.6f, 0.01f).On("body").Loop()).Reaction("Ready", Hop(0.5f, 0.35f).On("body"));
    // The offset cancels the digger's own position, so the touch zone is centred at x 0 and y
    // CAMERA_LOW in the scene. A height of 11 covers a view 10 high with half a unit to spare at
    // both edges.
    const Ref<Excavator> excavator = digger.Trigger({36, 11}, {-EXCAVATOR_X, Excavator::CAMERA_LOW - EXCAVATOR_GROUND})
                                         .TouchOnly()
                                         .Touchable()
                                         .Add<Excavator>();
    excavator->excavatorArm = arm;
    excavator->soils = mounds;
    excavator->SubCharacters = friends;
    excavator->touchParticle = TapEffect(root, "touch_effect", DustRing(), 0xd9b98a);

    const Node dust = pack.Template("fx_soils").Order(9);
    dust.Child("dust").At(0, 1.0f - 7.2f).Puff(0xc9a57a, 1.6f);
    dust.Child("clods").At(0, 1.2f - 7.2f).Burst({Art::Circle(SOIL_DARK), Art::Circle(0xb98550)}, 0.5f, 10);
    excavator->fxSoils = dust;
    return root;
}

// The fire truck.

constexpr Vec2 TRUCK_AT{-3.2f, -2.7f};
// Both the large flame and the far end of the water jet depend on this point.
constexpr Vec2 BIG_FIRE_AT{3.4f, 2.0f};

// The path's ends are fitted to the scene. FireScene centres the picture at TRUCK_AT + (4.4, 3.1)
// = (1.2, 0.4), so the right end at (2.2, 1.6) lands on (3.4, 2.0), which is BIG_FIRE_AT. Moving
// the truck or the fire means redrawing the curve or shifting the picture.
Art Jet() {
    // From the truck's hose, at the left end, up and over to the fire at the right.
    Sketch s(5, 4);
    s.Line("M-2.2 -1.6Q-0.8 2.6 2.2 1.6", Ink(WATER).Faded(0.85f), 0.36f)
        .Line("M-2.2 -1.6Q-0.8 2.6 2.2 1.6", Ink(Inks::WHITE).Faded(0.6f), 0.1f);
    for (const Vec2 drop : {Vec2{2.0f, 1.1f}, Vec2{2.3f, 1.4f}, Vec2{1.8f, 1.5f}})
        s.Put(Art("droplet"), drop.x, drop.y, 0.45f);
    return s.Done();
}

Node FireScene(Pack& pack) {
    const Node root = pack.Template("fire_root");
    root.Backdrop(Theme::Town);
    root.Child("house").Picture(Scenery::Building(0xf3c98b, 4), 6.6f).At(BIG_FIRE_AT.x, 1.6f).Order(1);

    const Node big = root.Child("fx_fire_big").At(BIG_FIRE_AT).Order(6);
    big.Child("smoke").At(0, 1.4f).Smoke(0x8a8a96, 1.8f);
    big.Child("flame").Picture(Art("fire"), 4.2f).Idle(Sway(0.5f, 5) + Breathe(0.35f, 0.06f));

    const Node fires = root.Child("fires").Order(7);
    const Node truck = root.Child("firetruck").At(TRUCK_AT).Order(5);
    // One splash effect serves the small fires and the truck alike, so it is made before either
    // and belongs to the root, not to a single flame.
    const Ref<Animator> water = TapEffect(root, "fx_water_touch", Splash(), Ink(WATER).Lighter(0.5f));
    // Each flame with its smoke stays whole within 6.6 of the middle and below the top of the view.
    const Vec2 smallFires[] = {{0.3f, 2.8f}, {5.6f, -0.9f}, {1.3f, -1.0f}, {5.5f, 3.7f}};
    // The sway grows by 0.05 seconds from flame to flame, from 0.45 to 0.6, so that the four do
    // not move in step. The touch zone sits on the parent, which the flame's animation does not
    // move.
    for (int k = 0; k < 4; ++k) {
        const Node fire = fires.Child(Format("fire_small_{}", k)).At(smallFires[k]);
        fire.Child("smoke").At(0, 0.8f).Smoke(0x9a9aa6, 0.8f);
        fire.Child("flame").Picture(Art("fire"), 1.7f).Idle(Sway(0.45f + 0.05f * float(k), 6) + Breathe(0.3f, 0.08f));
        fire.Trigger({1.7f, 1.9f}).Touchable().Add<SmallFireAction>()->m_waterParticle = water;
    }

    // Hidden until the truck's "Tap" reaction, which shows the jet for the 0.3 seconds of its
    // pulse and then hides it again.
    truck.Child("jet").Picture(Jet(), 5).At(4.4f, 3.1f).Order(8).Hidden();
    truck.Child("look").Picture(VehiclePictures::Side("fire_truck"), 8);
    truck.StartState("idle", Breathe(1.8f, 0.01f).On("look").Loop())
        .Reaction("Tap",
                  (Show("jet") + Pulse(0.3f, 1.04f).On("jet") + Shake(0.3f, 0.04f).On("look")).Then(Hide("jet")));
    const Ref<FireTruckAction> action = truck.Trigger({6.6f, 2.8f}).Touchable().Add<FireTruckAction>();
    action->m_fireObj = big;
    action->m_fires = fires;
    action->m_waterParticle = water;
    const Node pop = root.Child("fx_pop").At(0, 1).Order(50);
    pop.Child("star").Picture(Art::Star(Inks::GOLD).Outlined(), 4.5f).Idle(Pop(0.5f).Then(Spin(6, 1).Loop()));
    pop.Child("sparkles").Sparkles(2.5f);
    action->m_popAnimObj = pop;
    return root;
}

// The school bus.

struct Kid {
    Who who;
    Ink wearing;
};

// The first five stand in the back row and the rest in front, by index. The list needs an entry
// for each of CHILDREN; a missing one would silently be filled with zero values.
const Kid KIDS[SchoolBusTouchAction::CHILDREN] = {
    {Who::Boy, Inks::RED},    {Who::Girl, Inks::PURPLE}, {Who::Bear, Inks::BLUE},  {Who::Rabbit, Inks::PINK},
    {Who::Girl, Inks::GREEN}, {Who::Boy, Inks::ORANGE},  {Who::Cat, Inks::YELLOW}, {Who::Dog, Inks::SKY},
    {Who::Panda, Inks::GOLD}, {Who::Fox, 0x26a69a},
};

Art NumberSign(int number) {
    return Sketch(2, 2)
        .Pen(0x0d3f7a, 0.1f)
        .Dot(0, 0, 1.85f, 0x1e6fc8)
        .Pen(Inks::NONE, 0)
        .Put(Art::Text(std::to_string(number), Inks::WHITE, 0x0d3f7a), 0, 0, number >= 10 ? 1.35f : 1.05f)
        .Done();
}

Node SchoolBusScene(Pack& pack) {
    const Node root = pack.Template("schoolbus_root");
    root.Backdrop(Theme::Town);
    root.Child("bus").Picture(VehiclePictures::Side("school_bus"), 13).At(0, 0.6f).Order(1);
    root.Plays(Sound(Silence(0.5f)).Then("Let's count the children! Tap each one."));
    const Ref<EtcSchoolBus> bus = root.Add<EtcSchoolBus>();

    // Flowers and balloons at order 2 are drawn in front of the bus at 1, while the rainbow's
    // layer at 0 stays behind it.
    const Node flowers = root.Child("Depth2").Order(2);
    for (int k = 0; k < 6; ++k)
        flowers.Child("flower")
            .Picture(Scenery::Flower(Inks::Rainbow(k)), 0.9f)
            .At(-6.2f + 2.5f * float(k), -4.55f)
            .Idle(Sway(2 + 0.2f * float(k), 6));
    const Node balloons = root.Child("Depth3").Order(2);
    for (int k = 0; k < 4; ++k)
        balloons.Child("balloon")
            .Picture(Scenery::Balloon(Inks::Rainbow(k + 1)), 1.6f)
            .At(-5.6f + 3.8f * float(k), 3.9f)
            .Idle(Bob(2.2f + 0.3f * float(k), 0.2f));
    const Node sky = root.Child("Depth4").Order(0);
    sky.Child("rainbow").Picture(Scenery::Rainbow(), 9).At(0, 4.6f);
    sky.Child("sparkles").At(0, 3).Glitter({12, 3}, 0.8f);
    bus->Depth2 = flowers;
    bus->Depth3 = balloons;
    bus->Depth4 = sky;

    const Node numbers = root.Child("numbers").Order(20);
    // The signs are named "1" to "10", counting from one, and the voice lines in Counted() use the
    // same names.
    for (int n = 1; n <= SchoolBusTouchAction::CHILDREN; ++n)
        numbers.Child(std::to_string(n))
            .Picture(NumberSign(n), 1.3f)
            .StartState("still", Pop(0.35f))
            .Reaction("pop", Pulse(0.4f, 1.3f) + Hop(0.4f, 0.3f));
    bus->go_numbers = numbers;

    const Node kids = root.Child("children").Order(10);
    for (int k = 0; k < SchoolBusTouchAction::CHILDREN; ++k) {
        const bool back = k < 5;
        // The rows stand half a place apart, so that the numbers over the front row show between the back row's faces.
        const Vec2 at{-5.4f + 2.4f * float(k % 5) + (back ? 0 : 1.2f), back ? -0.9f : -3.35f};
        // For child 7, `at` is x -5.4 + 4.8 + 1.2 = 0.6 and y -3.35. The front row's higher order
        // draws it over the back row where they overlap.
        const Node kid = kids.Child(Format("child_{}", k)).At(at).Order(back ? 0 : 2);
        kid.Child("look").Character(Figure(KIDS[k].who).Wearing(KIDS[k].wearing), 2.1f);
        kid.StartState("idle", Breathe(2 + 0.1f * float(k), 0.03f).On("look").Loop())
            .Reaction("tap", Hop(0.5f, 0.6f).On("look") + Wobble(0.5f, 10).On("look"));
        const Ref<SchoolBusTouchAction> child = kid.Trigger({1.7f, 2.1f}).Touchable().Add<SchoolBusTouchAction>();
        // The sign's place is 1.55 above the child. Neither "children" nor "numbers" is moved from
        // the root, so `at` means the same point under both. Child 7's sign goes to (0.6, -1.8),
        // midway between the back row's children at -0.6 and 1.8.
        child->numberPos = {at.x, at.y + 1.55f, 0};
    }
    return root;
}

// Builds one spoken line per number, named like its sign, and adds the closing line last. WORDS
// must hold at least CHILDREN entries, because the loop reads it by index without a check.
SoundList Counted() {
    static const char* WORDS[] = {"One!", "Two!",   "Three!", "Four!", "Five!",
                                  "Six!", "Seven!", "Eight!", "Nine!", "Ten!"};
    SoundList lines;
    for (int n = 1; n <= SchoolBusTouchAction::CHILDREN; ++n)
        lines.push_back({std::to_string(n), Say(WORDS[n - 1], Voice::Child)});
    lines.push_back({EtcSchoolBusSondNames::SFX_OUTRO, "Everyone is here. Let's go to school!"});
    return lines;
}

}

// The wider view is needed because the excavator stands far to the right: its picture is centred
// at 6.23 - 1.6 = 4.63 and is 6 wide, so it ends at 7.63, beyond the default 6.6. The lines
// "sub_01" to "sub_04" count from one and follow the order of the friends from left to right, so
// "sub_02" speaks of the pair at mound 1.
RECIPE("lb_excavator") {
    Controller(pack, EXCAVATOR_BACK);
    const Ref<ETCGameData> data = pack.Asset<ETCGameData>("excavator_car_excavator");
    data->m_etcgameName = "excavator";
    data->m_gameRoot = ExcavatorScene(pack);
    data->m_soundData =
        pack.Sounds({{ExcavatorSoundNames::BGM, Sound(Tune::March).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                    {{ExcavatorSoundNames::SFX_INTRO, Sound(Effect::Engine).Then("Here comes the digger! Tap to dig!")},
                     {ExcavatorSoundNames::SFX_TOUCH, Effect::Thud},
                     {"sub_01", Sound(Effect::Magic).Then("You found the bunny!")},
                     {"sub_02", Sound(Effect::Magic).Then("A cat and a puppy!")},
                     {"sub_03", Sound(Effect::Magic).Then("Hello, little bear!")},
                     {"sub_04", Sound(Effect::Fanfare).Then("Peekaboo! It's the mole!")}});
    data->m_locSoundData = pack.Voices({{"intro", "Here comes the digger!"}});
}

// Effects and music go into the sound data, and the spoken lines go separately into the localised
// data. Their keys come from the same set of names, so a line must stay in the list it is in now.
RECIPE("lb_fire") {
    Controller(pack);
    const Ref<ETCGameData> data = pack.Asset<ETCGameData>("fire_car_city");
    data->m_etcgameName = "fire";
    data->m_gameRoot = FireScene(pack);
    data->m_soundData = pack.Sounds({{EtcFireTruchSoundNames::BGM, Tune::March}},
                                    {{EtcFireTruchSoundNames::SFX_SIREN, Sound(Effect::Siren).Lasting(2.5f)},
                                     {EtcFireTruchSoundNames::SFX_WATER, Effect::Splash},
                                     {EtcFireTruchSoundNames::SFX_MISSION_SUCC, Effect::Fanfare}});
    data->m_locSoundData =
        pack.Voices({{EtcFireTruchSoundNames::SFX_INTRO1, "Oh no, a fire! Tap the fire truck to spray water!"},
                     {EtcFireTruchSoundNames::SFX_INTRO, "Fire! Tap the truck, and tap every little fire!"},
                     {EtcFireTruchSoundNames::SFX_MISSION_COMPLETE, "Hooray! The fire is out. Mission complete!"}});
}

// The opening request to count is not among these sounds, as the scene's root plays it by itself
// after half a second. One giggle gives three laughs by being left as it is, raised by 3 or
// lowered by 2.
RECIPE("lb_counting") {
    Controller(pack);
    const Ref<ETCGameData> data = pack.Asset<ETCGameData>("counting_car_schoolbus");
    data->m_etcgameName = "schoolbus";
    data->m_gameRoot = SchoolBusScene(pack);
    data->m_soundData =
        pack.Sounds({{EtcSchoolBusSondNames::BGM, Tune::Stroll}}, {{"laugh1", Effect::Giggle},
                                                                   {"laugh2", Sound(Effect::Giggle).Pitched(3)},
                                                                   {"laugh3", Sound(Effect::Giggle).Pitched(-2)}});
    data->m_locSoundData = pack.Voices(Counted());
}

}
