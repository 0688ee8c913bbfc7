/*
 * Builds the counting game: friends wait on the pavement, a bus with ten windows takes them in,
 * and a hanging sign shows the number to reach. The recipe at the end sets up the camera, street
 * and sign, then hands the bus, the waiting group and the sounds to the game through one data
 * asset. Every friend is made twice, as a whole figure outside and as a head inside the bus, and
 * the two share an index. Pictures, seats and touch areas are laid out from the same constants, so
 * they must change together.
 */
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/rescue/counting/game_counting.h"

namespace Quorbel::Kit {
namespace {

using namespace Counting;
using Names = CountingSoundNames;

// Tied to the two rows of five seats, the FRIENDS table and the ten number words. A larger value
// would read past the end of the words.
constexpr int PASSENGERS = 10;
constexpr float TILE = 24, TILE_HEIGHT = 14;
constexpr int TILES = 5;
/// The bus drives in from one stop's distance away, and stops with its middle at the middle of the screen.
constexpr float STOP_DISTANCE = 29.62f;

constexpr Ink BUS_RED = 0xe8473d, BUS_DARK = 0xb5302a, BUS_CREAM = 0xfff1d6, GLASS = 0x6f98bf, SHINE = 0x9cc3e6,
              TYRE = 0x37353f;
constexpr Ink ROAD = 0x6d6b78, PAVEMENT = 0xd9d2c5, KERB = 0xb7ae9f, SKY_TOP = 0x8fd3ff, SKY_LOW = 0xd6f0ff;

/// The ten seats: five windows on each deck, in the bus's own units.
constexpr float WINDOW_X[] = {-2.75f, -1.25f, 0.25f, 1.75f, 3.25f};
constexpr float LOWER_DECK_Y = 0.85f, UPPER_DECK_Y = 2.75f;
// Used for the painted glass and for the seated friends' touch areas. Windows are 1.5 apart, which
// leaves 0.18 between neighbours.
constexpr float WINDOW_W = 1.32f, WINDOW_H = 1.42f;
/// The counter sits in the upper deck's front window.
constexpr Vec2 COUNTER_AT{-4.3f, UPPER_DECK_Y};
/// The bus stands a little left of its middle, to leave the sign room on a square screen.
constexpr float BUS_SHIFT = -0.35f;

/// The waiting place: two staggered rows on the pavement, the front of the queue by the bus door.
Vec2 SlotAt(int slot) {
    // Slot 0 is at (-5.6, -2.55), slot 1 at (-4.355, -3.95) and slot 9 at (5.605, -3.95), so the
    // queue is centred on the screen to within a hair.
    return {-5.6f + 1.245f * float(slot), slot % 2 == 0 ? -2.55f : -3.95f};
}

struct Friend {
    // Names the friend's nodes and also begins the names of its animation states, so it has to fit
    // what the passenger controller plays.
    const char* name;
    Who who;
    Ink wearing;
};

const Friend FRIENDS[PASSENGERS] = {
    {"bear", Who::Bear, Inks::BLUE},       {"rabbit", Who::Rabbit, Inks::PINK},   {"cat", Who::Cat, Inks::GREEN},
    {"dog", Who::Dog, Inks::ORANGE},       {"pig", Who::Pig, Inks::PURPLE},       {"panda", Who::Panda, Inks::RED},
    {"fox", Who::Fox, Inks::SKY},          {"monkey", Who::Monkey, Inks::YELLOW}, {"frog", Who::Frog, 0x26a69a},
    {"penguin", Who::Penguin, Inks::GOLD},
};

/// One stretch of the street, which repeats sideways: sky, houses, a road for the bus and a pavement to wait on.
Art StreetTile() {
    // The bands overlap slightly so that no gap shows between them: the grass ends at -1.1 and the
    // road starts at -1.05.
    Sketch s(TILE, TILE_HEIGHT);
    s.Path("M-12 7H12V-1H-12Z", SKY_TOP, SKY_LOW)
        .Put(Scenery::Cloud(), -8, 3.8f, 2.6f)
        .Put(Scenery::Cloud(), 5.5f, 4.1f, 2.0f)
        .Stand(Scenery::Building(0xf3c98b, 4), -9.4f, -0.6f, 5.2f)
        .Stand(Scenery::House(0xffe3e3, 0xd9534f), -4.6f, -0.6f, 3.4f)
        .Stand(Scenery::Tree(), -1.6f, -0.6f, 3.6f)
        .Stand(Scenery::Building(0xb9d8f5, 3), 2.2f, -0.6f, 4.4f)
        .Stand(Scenery::House(0xe6f7d9, 0x5b8def), 6.6f, -0.6f, 3.2f)
        .Stand(Scenery::Tree(0x58b94a), 9.8f, -0.6f, 3.9f)
        .Box(0, -0.85f, TILE, 0.5f, 0x8ccf6a)
        .Box(0, -1.55f, TILE, 1.0f, ROAD)
        .Box(0, -2.1f, TILE, 0.16f, KERB)
        .Box(0, -4.6f, TILE, 4.9f, PAVEMENT);
    // The steps of both loops divide the tile's width, 24 / 2.4 = 10 dashes and 24 / 1.6 = 15
    // paving lines, so the pattern carries on across the joint. The last dash is at 10.6 and the
    // next tile's first at 13.
    for (float x = -11; x < 12; x += 2.4f)
        s.Box(x, -1.55f, 1.1f, 0.12f, Inks::WHITE, 0.05f);
    // The first line slants from -11.4 to just -12, the tile's edge, so none is cut off at the
    // side.
    for (float x = -11.4f; x < 12; x += 1.6f)
        s.Line(std::vector<Vec2>{{x, -2.2f}, {x - 0.6f, -7}}, Ink(KERB).Faded(0.6f), 0.05f);
    return s.Done();
}

// The small box off the centre is what makes the turning visible; the round parts look the same at
// any angle.
Art Wheel() {
    return Sketch(1.2f, 1.2f)
        .Dot(0, 0, 1.18f, TYRE)
        .Dot(0, 0, 0.62f, 0xd6d6dc)
        .Dot(0, 0, 0.22f, 0x9e9ea8)
        .Box(0, 0.2f, 0.1f, 0.24f, 0x9e9ea8)
        .Done();
}

/// A red double-decker, facing left, 9.6 long, drawn in the bus's own units: shown 10.4 wide at the bus's middle.
Art BusBody() {
    // The sheet is as wide as the picture is shown, 10.4, so a unit here is a unit of the bus, and
    // the seats can use the same window positions.
    Sketch s(10.4f, 10.4f);
    s.Pen(BUS_DARK, 0.07f)
        .Box(-0.2f, 1.55f, 9.6f, 4.3f, BUS_RED, 0.45f)
        .Pen(Inks::NONE, 0)
        .Box(-0.2f, 1.8f, 9.5f, 0.34f, BUS_CREAM)
        .Box(-0.2f, -0.35f, 9.5f, 0.3f, BUS_DARK, 0.1f);
    for (const float y : {LOWER_DECK_Y, UPPER_DECK_Y})
        for (const float x : WINDOW_X)
            s.Box(x, y, WINDOW_W, WINDOW_H, GLASS, 0.22f)
                .Line(std::vector<Vec2>{{x + 0.25f, y + 0.5f}, {x + 0.5f, y + 0.25f}}, SHINE, 0.09f);
    // The front: the driver's screen below and the counter's round window above; the door behind them.
    s.Box(-4.45f, LOWER_DECK_Y + 0.15f, 0.7f, 1.7f, GLASS, 0.2f)
        .Dot(COUNTER_AT.x, COUNTER_AT.y, 1.45f, BUS_DARK)
        .Box(-3.6f, 0.45f, 0.05f, 0.05f, BUS_RED)
        .Oval(-4.82f, -0.05f, 0.3f, 0.42f, 0xfff6b0)
        .Box(-4.85f, -0.45f, 0.3f, 0.3f, 0x4a4852, 0.1f)
        .Box(4.45f, -0.45f, 0.3f, 0.3f, 0x4a4852, 0.1f)
        .Box(4.55f, 0.6f, 0.16f, 0.5f, Inks::RED, 0.06f)
        .Dot(-3.1f, -0.35f, 1.4f, 0x3a3844)
        .Dot(2.7f, -0.35f, 1.4f, 0x3a3844);
    return s.Done();
}

Art Door() {
    return Sketch(0.9f, 2.0f)
        .Pen(BUS_DARK, 0.05f)
        .Box(0, 0, 0.85f, 1.95f, GLASS, 0.12f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0, 0.05f, 1.9f, BUS_DARK)
        .Done();
}

/// A hanging bus-stop board that shows the number to reach.
Art SignBoard() {
    // The number isn't part of the picture: the recipe lays a label over the blue field, so that
    // it can change.
    return Sketch(2.8f, 3.6f)
        .Line("M-.9 1.75L-.9 1.0M.9 1.75L.9 1.0", 0x8a6d45, 0.09f)
        .Pen(0x0d3f7a, 0.1f)
        .Box(0, -0.3f, 2.6f, 2.7f, 0x1e6fc8, 0.4f)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.78f, 2.5f, 0.56f, Inks::WHITE, 0.25f)
        .Put(Art("bus"), 0, 0.78f, 0.5f)
        .Done();
}

Node Figure(const Node& parent, const Friend& who, float height) {
    const Node figure = parent.Child(who.name);
    const std::string stem = who.name;
    // `Kit::Figure` has to be written in full, because the plain name finds this function first.
    figure.Child("look")
        .Character(Kit::Figure(who.who).Wearing(who.wearing), height)
        .Reacts({{stem + Counting_PassengerController::ANIM_NAME_IDLE, Act::Idle},
                 {stem + Counting_PassengerController::ANIM_NAME_DRAG, Act::Wave},
                 {stem + Counting_PassengerController::ANIM_NAME_JUMP, Act::Jump},
                 {stem + Counting_PassengerController::ANIM_NAME_ENDING, Act::Celebrate}});
    return figure;
}

// Wires the bus controller to its parts as it makes them. The bus starts one stop to the left, and
// its origin, not its body, is what comes to rest at the middle of the screen.
Node Bus(Pack& pack) {
    const Node bus = pack.Template("bus").At(-STOP_DISTANCE, 0).Order(4);
    const Ref<Counting_BusController> controller = bus.Add<Counting_BusController>();

    const Node body = bus.Child("body").Tag("Target").At(BUS_SHIFT, 0);
    body.Child("shadow").Picture(Art::Oval(10, 0.7f, Ink(0x3e2723).Faded(0.25f), Finish::Flat), 10).At(-0.2f, -1.2f);
    body.Child("paint").Picture(BusBody(), 10.4f);
    body.Child("door").Picture(Door(), 2.0f).At(-3.62f, 0.65f);
    body.Child("wheel_front").Picture(Wheel(), 1.2f).At(-3.1f, -0.6f);
    body.Child("wheel_back").Picture(Wheel(), 1.2f).At(2.7f, -0.6f);
    body.Child("lights").Picture(Art::Glow(0xfff3a0), 1.2f).At(-4.95f, -0.05f).Hidden();
    // The same rectangle as the red body in BusBody, so a friend can be dropped anywhere on the
    // paintwork.
    body.Trigger({9.6f, 4.3f}, {-0.2f, 1.55f});

    // Order 9 puts the count above the seats, which have order 6.
    const Node counter = body.Child("counter").At(COUNTER_AT).WorldCanvas(140, 140, 9);
    controller->countText = counter.Child("count").Label("0", 118, Inks::WHITE, BUS_DARK).Size(140, 140);

    const Node tip = bus.Child("tip").Order(12).Hidden();
    tip.Child("hand").Picture(PointingHand(), 1.8f).Idle(Bob(0.8f, 0.25f) + Pulse(0.8f, 1.08f));

    // Beside the body rather than in it, so it needs the same shift for the seats to fall on the
    // painted windows.
    const Node seats = bus.Child("seats").At(BUS_SHIFT, 0).Order(6);
    // Seats count from the front, the lower deck first: seat 7 is row 1, k 2, at (0.25, 2.75).
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k)
            controller->passengerPos.Add(seats.Child(Format("seat_{}", row * 5 + k))
                                             .At(WINDOW_X[k], row == 0 ? LOWER_DECK_Y : UPPER_DECK_Y)
                                             .Object());
    // The heads are made hidden at the origin of the seats, not on a seat; the places are in the
    // separate list above. The index i matches the waiting figure of the same friend.
    for (int i = 0; i < PASSENGERS; ++i) {
        const Friend& who = FRIENDS[i];
        const Node figure = seats.Child(who.name).Hidden();
        // The event comes at the start of the pop, outside the looping bob, so the sound isn't
        // repeated while the friend sits there. The component for the sound is on this same node.
        figure.Child("look")
            .Picture(HeadOf(Kit::Figure(who.who).Wearing(who.wearing)), 1.2f)
            .At(0, -0.08f)
            .StartState(std::string(who.name) + Counting_PassengerController::ANIM_NAME_IDLE,
                        Pop(0.3f).Event(0, "SoundIn").Then(Bob(1.6f, 0.05f).Loop()))
            .Add<Counting_ObjSound>();
        figure.Trigger({WINDOW_W, WINDOW_H}).Touchable();
        const Ref<Counting_PassengerController> passenger = figure.Add<Counting_PassengerController>();
        passenger->passengerType = PassengerType::inside;
        passenger->chIndex = i;
        controller->insidePassengers.Add(figure.Object());
    }

    // The paths start at the bus, where the states live. Renaming a child means changing them here
    // too.
    const Motion roll = Spin(0.45f, -1).On("body/wheel_front").Loop() + Spin(0.45f, -1).On("body/wheel_back").Loop();
    const Motion rumble = Bob(0.25f, 0.05f).On("body/paint").Loop();
    // The lamps are hidden when built, so the motion has to show them before their twinkle can be
    // seen.
    const Motion lights = Show("body/lights") + Twinkle(0.4f, 0.4f).On("body/lights").Loop();
    controller->anim = bus.StartState("bus_idle", Breathe(2, 0.01f).On("body/paint").Loop())
                           .State("bus_run", roll + rumble)
                           .State("bus_light_on", lights + Hop(0.5f, 0.25f).On("body"))
                           .State("bus_run_light_on", roll + rumble + lights)
                           .Get<Animator>();
    return bus;
}

// Makes the queue, with slots and figures added in the same order, so that one index finds a place
// and its friend. Order 14 keeps a dragged friend in front of the bus, which has order 4.
Node OutsideGroup(Pack& pack) {
    const Node group = pack.Template("outsideGroup").Order(14);
    const Ref<Counting_OutsideGroupController> controller = group.Add<Counting_OutsideGroupController>();
    group.Child("parking").Hidden();
    const Node slots = group.Child("slots");
    group.Child("bus_stop")
        .At(-6.1f, -1.5f)
        .Order(-2)
        .Picture(Sketch(0.8f, 3.2f)
                     .Box(0, -0.3f, 0.14f, 2.6f, 0x9e9ea8)
                     .Dot(0, 1.15f, 0.78f, 0x1e88e5)
                     .Put(Art("bus"), 0, 1.15f, 0.48f),
                 3.2f);
    for (int i = 0; i < PASSENGERS; ++i) {
        const Node slot = slots.Child(Format("slot_{}", i)).At(SlotAt(i));
        controller->passengerPos.Add(slot.Object());
        // Odd slots are in the lower row, nearer to the viewer, so their friends are drawn over
        // those behind.
        const Node figure = Figure(slot, FRIENDS[i], 1.7f).Order(i % 2 == 0 ? 2 : 3);
        figure.Trigger({1.35f, 1.7f}).Touchable();
        const Ref<Counting_PassengerController> passenger = figure.Add<Counting_PassengerController>();
        passenger->passengerType = PassengerType::outside;
        passenger->chIndex = i;
        controller->outsidePassengers.Add(passenger);
    }
    // The hand goes from the first friend, at (-5.6, -2.55), to the first window of the lower
    // deck, at (-3.1, 0.85). This fits a bus that has stopped at the middle of the screen.
    const Vec2 from = SlotAt(0), to{WINDOW_X[0] + BUS_SHIFT, LOWER_DECK_Y};
    controller->tutorial =
        group.Child("tutorial")
            .At(from)
            .Order(20)
            .Hidden()
            .Picture(PointingHand(), 1.9f)
            .Idle(Slide(1.2f, {}, to - from).Eased(Ease::InOutQuad).Then(Hold(0.5f)).Then(FadeOut(0.25f)));
    return group;
}

// Starts at one, so zero has no voice. The keys come from the game's own function, and the word
// for n is at n - 1.
SoundList Numbers() {
    static const char* WORDS[] = {"One!", "Two!",   "Three!", "Four!", "Five!",
                                  "Six!", "Seven!", "Eight!", "Nine!", "Ten!"};
    SoundList lines;
    for (int n = 1; n <= PASSENGERS; ++n)
        lines.push_back({Names::GetNumberVoice(n), Say(WORDS[n - 1], Voice::Child)});
    return lines;
}

}

RECIPE("lb_counting_1600") {
    const Node root = pack.Controller().Touches();
    // The same constant sets where the bus starts, so that a move of this length brings it to x 0.
    root.Add<GameCounting>()->moveDistance = STOP_DISTANCE;
    // A square screen sees more sky and pavement rather than less of the bus and the queue.
    root.Child("MainCamera").MainCamera(5, SKY_TOP).With<CameraKeepsWidth>([](CameraKeepsWidth& keep) {
        // The queue with its touch areas reaches to about 6.3, inside this width. On a square
        // screen the view is then 6.6 up and down as well, which the street, 7 each way, still
        // fills.
        keep.halfHeight = 5;
        keep.halfWidth = 6.6f;
    });

    const Node backgrounds = root.Child("Backgrounds").Order(-10);
    const Ref<Sprite> street = pack.Sprite(StreetTile(), TILE, "street");
    // The first tile is centred on the screen and the others follow to the right, so the street
    // covers x from -12 to 108. All share one sprite.
    for (int k = 0; k < TILES; ++k)
        backgrounds.Child("street").Picture(street).At(TILE * float(k), 0);

    // The canvas has order 21, one above the sign, so the number shows although the board is added
    // after it.
    const Node sign = root.Child("img_sign_number").At(5.35f, 3.2f).Order(20);
    sign.Child("canvas")
        .At(0, -0.3f)
        .WorldCanvas(220, 220, 21)
        .Child("number")
        .Label("10", 160, Inks::WHITE, 0x0d3f7a)
        .Size(220, 220);
    sign.Child("board").Picture(SignBoard(), 3.0f);
    // The hidden height, 9.5, is the sign's own 3.2 plus the 6.3 that it slides by. Change one and
    // the sign jumps when it starts to come down. Coming down and blinking both end in the sway of
    // the idle state.
    sign.StartState(GameCounting::SIGN_NUMBER_UP_IDLE, Set(Property::Y, 9.5f))
        .State(GameCounting::SIGN_NUMBER_DOWN, SlideIn(0.6f, {0, 6.3f}).Eased(Ease::OutBack).Then(Sway(2.5f, 3).Loop()))
        .State(GameCounting::SIGN_NUMBER_BLINK, Pulse(0.5f, 1.15f).Repeat(3).Then(Sway(2.5f, 3).Loop()))
        .State(GameCounting::SIGN_NUMBER_UP, SlideTo(0.5f, {0, 6.3f}).Eased(Ease::InQuad))
        .State(GameCounting::SIGN_NUMBER_IDLE, Sway(2.5f, 3).Loop());

    const Ref<CountingData> data = pack.Asset<CountingData>("counting_car_default");
    data->bus = Bus(pack);
    data->outsideGroup = OutsideGroup(pack);
    data->m_soundData =
        pack.Sounds({{Names::BGM, Sound(Tune::Stroll).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                    {{Names::ARRIVE, Sound(Effect::Horn).Then("Bye-bye, bus! Thank you for counting!").Louder(8)},
                     {Names::CORRECT, Sound(Effect::Chime).With("That's right!", 0.8f)},
                     {Names::IN, Effect::Pop},
                     {Names::TRANS, Sound(Effect::Horn).Then(Sound(Effect::Engine).Lasting(1.2f))},
                     {Names::TUTORIAL, "Look at the number on the sign. Put that many friends on the bus!"}});
    // The spoken numbers go into a list of their own, apart from the effects and the other lines.
    data->m_locSoundData = pack.Voices(Numbers());
}

}
