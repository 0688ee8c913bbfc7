/*
 * Builds the scene of a matching game in which riders of three shapes are dragged into the bumper
 * car that bears their shape. The recipe puts the backdrop and the game component on a root, then
 * fills two hidden parents, one with cars and one with riders, and hands both to the game. Car and
 * Rider draw RiderArt from the same Ride, so the passenger that appears in a car looks like the
 * figure that waited below. Animations find their targets by node name, so names and motions have
 * to change together.
 */
#include "content/kit/backdrops/painter.h"
#include "content/park/shared.h"
#include "games/park/bumpercar/bumper_car_game.h"

namespace Quorbel::Kit {
namespace {

using namespace BumperCars;
using Game = BumperCarGame;
using Anims = BumperCarGameAnimNames;

constexpr float CAR_Y = 0.55f, RIDER_Y = -3.3f, RIDER_SIZE = 2.1f, PASSENGER_SIZE = 1.35f;
// Indexed by car, from left to right. The sign of the place also decides which way that car bumps
// in the ending.
constexpr float PLACES[] = {-4.4f, 0, 4.4f};
constexpr Ink STEEL = 0x8a93b8, RUBBER = 0x3b3f5c;

/// Where each step's rider sits in a car, from the car's middle.
constexpr Vec2 SEATS[] = {{-0.82f, 1}, {0.82f, 1}, {0, 1.4f}};

struct Ride {
    std::string shape;
    Ink car;
    List<Ink> riders; ///< One for each step: the colour never tells the car.
};

// The step picks the look: 0 is happy, 1 joyful with a cap, 2 talking with sunglasses. It indexes
// a list of three moods, so it must stay between 0 and 2.
Art RiderArt(const std::string& shape, Ink ink, int step) {
    const bool pointy = shape == "triangle";
    // A triangle is narrow near its tip, so its face sits 0.15 lower and is drawn at 0.42 instead
    // of 0.5.
    const Vec2 face{0, pointy ? -0.15f : 0};
    Art rider = Art::Shape(shape, ink).Outlined(Inks::WHITE, 0.03f);
    rider = rider.With(Face(List<Mood>{Mood::Happy, Mood::Joyful, Mood::Talking}[step]), face, pointy ? 0.42f : 0.5f);
    if (step == 1)
        rider = rider.With(Art("billed-cap"), {0.02f, pointy ? 0.47f : 0.5f}, 0.42f, 12);
    if (step == 2)
        rider = rider.With(Art("sunglasses"), face + Vec2{0, 0.05f}, pointy ? 0.34f : 0.42f);
    return rider;
}

/// Seen from the front: a rubber ring, the tub, and the shape of its riders on the bonnet.
Art CarArt(const Ride& ride) {
    const Ink ink = ride.car;
    // Painted from back to front, so the order of the calls matters. The pen is cleared after the
    // tub, or the highlight, lamps and white disc would get its outline too.
    return Sketch(4.2f, 2.4f)
        .Box(0, -0.7f, 4, 0.85f, RUBBER, 0.42f)
        .Box(0, -0.62f, 3.8f, 0.5f, RUBBER.Lighter(0.2f), 0.25f)
        .Pen(ink.Darker(0.35f), 0.07f)
        .Path("M-1.75 .5Q-1.9-.55-1.5-.6H1.5Q1.9-.55 1.75 .5Q0 .75-1.75 .5z", ink)
        .Pen(Inks::NONE, 0)
        .Path("M-1.5 .42Q0 .62 1.5 .42", ink.Lighter(0.35f))
        .Dot(-1.3f, -0.2f, 0.34f, 0xfff3b0)
        .Dot(1.3f, -0.2f, 0.34f, 0xfff3b0)
        .Dot(0, -0.05f, 1.05f, Inks::WHITE)
        .Put(Art::Shape(ride.shape, 0x3a3358, Finish::Flat), 0, -0.05f, 0.78f);
}

Art SeatBack(Ink ink) {
    return Sketch(3.6f, 1.6f).Box(0, 0, 3.3f, 1.3f, ink.Darker(0.3f), 0.45f);
}

/// Up from the car to the ceiling, where it sparks.
Art Pole(float length) {
    // The sketch is centred on its origin but the rod runs only upwards, so the height is twice
    // the length plus a margin. For a length of 4.35 it is 9.5, which leaves 0.4 above the tip.
    return Sketch(0.8f, 2 * length + 0.8f)
        .Line({{0, 0}, {0, length}}, STEEL.Darker(0.3f), 0.14f)
        .Line({{0, 0}, {0, length}}, STEEL, 0.07f)
        .Box(0, length - 0.1f, 0.5f, 0.2f, STEEL.Darker(0.3f), 0.08f);
}

// Assembles one car with its passengers already in place but hidden; the states reveal them, so
// seating a rider creates no node. The pole has to stay the first child made here.
Node Car(const Node& cars, const Ride& ride, float x) {
    const Node car = cars.Child("car " + ride.shape).At(x, CAR_Y);
    // Child 0, where the effect of the last step shows, reaches the ceiling.
    const float length = 5 - CAR_Y - 0.1f;
    const Node pole = car.Child("pole").At(0, 0.1f);
    pole.Child("rod").Picture(Pole(length)).Order(3);
    const Node spark = pole.Child("spark").At(0, length).Picture(Art::Glow(0xfff3b0), 0.9f).Order(4).Hidden();
    spark.Child("sparkles").Sparkles(0.6f);
    // The pole has states of its own, apart from those of the car, so ENDING has to be declared on
    // both nodes.
    pole.StartState("rest", Hold()).State(Anims::ENDING, (Show("spark") + Twinkle(0.3f, 0.2f).On("spark")).Loop());

    const Node body = car.Child("body").Picture(CarArt(ride)).Order(10);
    body.Child("back").At(0, 0.85f).Picture(SeatBack(ride.car)).Order(6);
    // Passengers are layered between the seat back at 6 and the tub at 10, which hides their lower
    // parts. The third sits in the middle at 7, behind the two front ones at 8.
    const Node seats = car.Child("seats");
    for (int step = 0; step < Game::STEP_COUNT; ++step)
        seats.Child(Format("rider {}", step))
            .At(SEATS[step])
            .Picture(RiderArt(ride.shape, ride.riders[step], step), PASSENGER_SIZE)
            .Order(step == 2 ? 7 : 8)
            .Hidden();
    car.Child("seat").At(SEATS[0]);
    car.Child("back seat").At(SEATS[1] - Vec2{0, Game::RISE});

    // Grows by one passenger a round, so the state for step 1 shows riders 0 and 1, and the one
    // for step 2 shows all three. A state therefore does not depend on an earlier one having run.
    // ENDING uses the full sum, so it must be built after this loop.
    Motion seated;
    for (int step = 0; step < Game::STEP_COUNT; ++step) {
        seated = seated + Show(Format("seats/rider {}", step));
        const Motion welcome = step == 2 ? Wobble(0.8f, 14) : Hop(0.45f, 0.35f);
        car.State(Format("{}{}", Anims::CORRECT_ANIM, step),
                  seated + welcome + Pop(0.35f).On(Format("seats/rider {}", step)));
    }
    // The outer cars lunge 1.1 towards the middle and spring back: the one at -4.4 gets 1.1, the
    // one at 4.4 gets -1.1. The middle car shakes instead, after 0.25, just before the lunges of
    // 0.3 end.
    const float toward = x < 0 ? 1.1f : x > 0 ? -1.1f : 0;
    const Motion bump =
        toward == 0
            ? Shake(0.5f, 0.25f).Delay(0.25f)
            : Slide(0.3f, {}, {toward, 0}).Eased(Ease::InQuad).Then(Slide(0.6f, {toward, 0}, {}).Eased(Ease::OutBack));
    car.State(Anims::ENDING, seated + bump.Then(Wobble(0.7f, 12)).Then(Sway(1.6f, 5).Loop()));
    return car.Trigger({3.8f, 3}, {0, 0.15f});
}

/// A rider: a body whose pictures, one a step, are each its collider, so that a hidden one takes no touch.
Node Rider(const Node& riders, const Ride& ride, float x) {
    const Node rider = riders.Child(ride.shape).At(x, RIDER_Y);
    for (int step = 0; step < Game::STEP_COUNT; ++step) {
        // The first look alone starts visible. The touch box is 0.9 of the picture, 1.89 a side,
        // and belongs to the look, so it comes and goes with it.
        const Node look = rider.Child(Format("look {}", step))
                              .Picture(RiderArt(ride.shape, ride.riders[step], step), RIDER_SIZE)
                              .Order(30)
                              .Trigger({RIDER_SIZE * 0.9f, RIDER_SIZE * 0.9f})
                              .Hidden(step > 0);
        look.Child("shadow").At(0, -RIDER_SIZE / 2).Picture(GroundShadow(), RIDER_SIZE * 0.8f).Order(2);
    }
    // The receiver starts inactive, so a rider cannot be picked up until it is switched on.
    return rider.Body(0, BodyType::Kinematic)
        .With<TouchReciever>([](TouchReciever& reciever) { reciever.isActive = false; })
        .With<BumperCarTouchSystem>();
}

/// The hall: a mesh ceiling that the poles spark on, the rink, a rubber rail, and boards where the riders wait.
Art Hall() {
    Painter p;
    p.Fill(0x4b3d8f, 0x7a5cc4);
    p.Band(5, 4.1f, 0x2c2a4a);
    // Two strokes lean opposite ways from each point and cross into a mesh. Steps of 0.5 are exact
    // in a float, so the last pair at 12 is drawn.
    for (float x = -12; x <= 12; x += 0.5f)
        p.Line({{x, 5}, {x + 0.4f, 4.1f}}, {0x9c94c9, 0.5f}, 0.035f)
            .Line({{x, 5}, {x - 0.4f, 4.1f}}, {0x9c94c9, 0.5f}, 0.035f);
    p.Box(0, 4.1f, 24, 0.16f, STEEL);
    // Adding 12 before the cast keeps the rainbow index from 0, at -11.5, up to 23, at 11.5.
    for (float x = -11.5f; x < 12; x += 1)
        p.Dot(x, 3.75f, 0.24f, Inks::Rainbow(int(x + 12)).Lighter(0.3f))
            .Line({{x - 0.5f, 3.95f}, {x + 0.5f, 3.95f}}, 0x2c2a4a, 0.03f);
    for (float x = -10; x <= 10; x += 5)
        p.Put(Art::Star(0xffe98a, Finish::Flat), x + 2.5f, 2.6f, 0.5f)
            .Put(Art::Star(0xffb3d1, Finish::Flat), x, 2.2f, 0.35f);
    p.Band(1.2f, -1.6f, 0x5cc1e8, 0x2f86c9);
    for (float x = -12; x < 12; x += 3)
        p.Line({{x, 0.9f}, {x + 1.6f, -1.3f}}, {0xffffff, 0.18f}, 0.25f);
    p.Band(1.45f, 1.05f, 0xf2635c);
    p.Stripes(1.45f, 1.05f, 0.5f, {0xffffff, 0.85f});
    p.Band(-1.5f, -2.1f, 0xf2635c);
    p.Stripes(-1.5f, -2.1f, 0.5f, {0xffffff, 0.85f});
    p.Floor(-2.1f, 0xd9a066);
    return p;
}

RECIPE("lb_shapes_colors_bumpercar") {
    // The index pairs a ride with its place. Colours are crossed on purpose of the puzzle: the
    // yellow rider belongs to the blue square car, while the yellow car takes triangles.
    const List<Ride> rides = {{"circle", Inks::RED, {Inks::ORANGE, Inks::PINK, Inks::GREEN}},
                              {"square", Inks::BLUE, {Inks::PURPLE, Inks::YELLOW, Inks::MINT}},
                              {"triangle", Inks::YELLOW, {Inks::GREEN, Inks::SKY, Inks::PINK}}};
    const Node root = pack.Controller().Touches();
    root.Backdrop(Hall());
    const auto game = root.Add<Game>();
    game->Particle = Fair::CorrectEffect(root, 1.2f);

    // The cars are made before the horns and the finale, so they are children 0 to 2 of this
    // parent, in the order of the rides.
    const Node cars = root.Child("cars").Hidden();
    for (int i = 0; i < Game::CAR_COUNT; ++i)
        Car(cars, rides[i], PLACES[i]);
    cars.Child("horns").Plays(Sound(Effect::Horn).With(Sound(Effect::Horn).Pitched(4), 0.3f).Louder(-6));
    const Node finale = cars.Child("finale").Hidden();
    finale.Child("stars").At(0, 2).ConfettiRain({20, 6});
    finale.Child("crash").At(0, CAR_Y + 0.5f).Burst({Art::Star(Inks::YELLOW), Art::Star(Inks::ORANGE)}, 1.2f, 16);
    Fair::Fireworks(finale);
    game->_bumperCarsParent = cars.StartState("drive in", SlideIn(1.8f, {17, 0}).Eased(Ease::OutBack));

    const Node riders = root.Child("riders").Hidden();
    Motion entrance = FadeIn(0.25f);
    for (int i = 0; i < Game::CAR_COUNT; ++i) {
        Rider(riders, rides[i], PLACES[i]);
        // The paths, such as "circle/look 0", must match the names given in Rider. The delay grows
        // with the car, 0, 0.12 and 0.24, so the riders pop in from left to right.
        for (int step = 0; step < Game::STEP_COUNT; ++step)
            entrance = entrance + Pop(0.5f).Delay(0.12f * float(i)).On(Format("{}/look {}", rides[i].shape, step));
    }
    game->_dragObjectsParent = riders.StartState("enter", entrance);
    Fair::Opening(root, "Help each friend into the bumper car with the same shape!", 2.4f);

    Fair::GameData<BumperCarGameData>(pack, "bumpercar", 6, Tune::Party,
                                      {{"ride", Sound(Effect::Whoosh).With(Effect::Pop, 0.2f)},
                                       {"fit", Effect::Snap},
                                       {"star", Effect::Sparkle},
                                       {"wrong", Effect::Oops},
                                       {"crush_ending", Sound(Effect::Crash).With(Effect::Cheer, 0.4f).Louder(-3)}},
                                      {});
    Fair::KeepsSides(root);
}

}
}
