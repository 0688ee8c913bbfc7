/*
 * Builds a roller coaster whose nine cars, split over three trains, wait for the shapes that fit
 * their seats. The recipe first makes the shape templates, the seat pictures and the riders,
 * because the small train in the distance is drawn from those riders. Trains moves the whole line
 * one step per state, and GroundSlots prepares the places where pieces rest. The ending state is
 * defined on the trains, the far train, the conductor and the ride itself, so their motions are
 * meant to run together.
 */
#include "content/park/shared.h"
#include "games/park/rollercoaster/roller_coaster_game.h"

#include <cmath>

namespace Quorbel::Kit {
namespace {

using namespace RollerCoaster;
using Game = RollerCoasterGame;
using Anims = RollerCoasterGameAnimNames;

constexpr float RAIL_Y = -1.75f, CAR_SPACING = 3.5f, TRAIN_SPACING = 20, PIECE_SIZE = 2.1f;
constexpr Ink STEEL = 0x5f7fd6, FAR_STEEL = 0xf59ab0;

/// The height of the track in the distance.
float FarTrack(float x) {
    // Both the painted rail and the keys of the far train come from this curve, so changing it
    // moves them together. The height stays between 1.5 and 3.9.
    return 2.7f + 1.2f * std::cos(0.62f * x + 0.6f);
}

Art Landscape() {
    Sketch land(24, 10);
    land.Put(Fair::Grounds(0x6ec6f5, 0xe2f6ff), 0, 0);
    std::vector<Vec2> rail;
    // The rail runs a little past the 24 wide sketch on both sides. The limit of 12.3 lies half a
    // step beyond the last point at 12.2, so rounding in the repeated addition cannot drop that
    // point.
    for (float x = -12.2f; x < 12.3f; x += 0.2f)
        rail.push_back({x, FarTrack(x)});
    for (float x = -11.7f; x < 12; x += 0.9f) {
        land.Line({{x, FarTrack(x)}, {x, -1.9f}}, Inks::WHITE.Faded(0.7f), 0.08f)
            .Line({{x, FarTrack(x) - 0.9f}, {x + 0.9f, FarTrack(x + 0.9f)}}, Inks::WHITE.Faded(0.7f), 0.05f);
    }
    land.Line(rail, FAR_STEEL, 0.2f).Line(rail, Inks::WHITE, 0.05f, 0.15f);
    for (float x = -11.6f; x < 12; x += 0.8f)
        land.Box(x, RAIL_Y - 0.35f, 0.22f, 0.5f, STEEL.Darker());
    // The upper bar is 0.2 thick and centered 0.1 below RAIL_Y, so its top edge is exactly at
    // RAIL_Y. Cars stand 1 above that, which puts their wheels on the rail.
    return land.Box(0, RAIL_Y - 0.1f, 24.2f, 0.2f, STEEL).Box(0, RAIL_Y - 0.58f, 24.2f, 0.16f, STEEL);
}

/// Seen from the side, 3.5 wide, with its wheels on y = -1.
Art CarBody(Ink ink, bool leading) {
    Sketch car(4.6f, 2.6f);
    car.Box(-1.7f, -0.5f, 0.7f, 0.16f, Inks::BLACK).Pen(ink.Darker(0.3f), 0.07f);
    if (leading)
        car.Path("M1.2 .85Q2.2 .5 2.25-.45Q2.25-.75 1.9-.75H1.2z", ink.Darker(0.1f))
            .Dot(1.9f, -0.1f, 0.36f, Inks::CREAM);
    car.Path("M-1.5 1.25Q-1.2 1.3-1.1 .95H1.2Q1.5 .95 1.5 .6V-.4Q1.5-.75 1.1-.75H-1.1Q-1.5-.75-1.5-.4z", ink)
        .Pen(Inks::NONE, 0);
    for (const float x : {-1.15f, 1.15f})
        car.Dot(x, -0.7f, 0.6f, Inks::BLACK).Dot(x, -0.7f, 0.26f, Inks::GOLD);
    return car.Box(0, 0.1f, 1.7f, 1.5f, Inks::CREAM, 0.3f);
}

float CarX(int k) {
    // The cars of a train are centered around its middle one, and each later train waits 20
    // further left. With three seats a train, car 4 is at (1 - 1) * 3.5 - 1 * 20 = -20.
    return float(k % Game::SEATS_A_TRAIN - 1) * CAR_SPACING - float(k / Game::SEATS_A_TRAIN) * TRAIN_SPACING;
}

/// The three trains wait in a line, and move up together.
void Trains(const Node& trains) {
    const List<Ink> inks = {0xf2635c, 0x3fb8c9, 0xffb23e};
    constexpr float SMALL = 0.4f;
    Motion comingHome = Scale(0.01f, SMALL, SMALL) + SlideIn(1.6f, {-19, 0});
    for (int k = 0; k < Game::SEAT_COUNT; ++k) {
        const int train = k / Game::SEATS_A_TRAIN, place = k % Game::SEATS_A_TRAIN;
        const Node car = trains.Child(Format("car {}", k)).At(CarX(k), 1);
        const Node seat = car.Child("seat");
        seat.Child("anchor").At(0, 1.6f);
        const Node body = seat.Child("body").Picture(CarBody(inks[train], place == Game::SEATS_A_TRAIN - 1)).Order(7);
        body.Child("mark").At(0, 0.1f).Picture(Art::Circle(Inks::WHITE), 0.2f).Order(8);
        // The seat back has order 5 and the car body 7. The shapes are drawn with order 6, so they
        // sit in front of the back and behind the car's side.
        seat.Child("back").At(-1.15f, 1.45f).Picture(Art::Box(0.5f, 1.5f, inks[train].Darker(0.3f), 0.25f)).Order(5);
        seat.State(Anims::SHAPE_CORRECT, Hop(0.45f, 0.3f)).Trigger({3, 3.2f}, {0, 0.8f});

        // The shift that closes the three trains up into one, with a gap of 0.6 between them. Car
        // 0 should end at (0 - 1 + 3) * 3.5 + 0.6 = 7.6 and starts at -3.5, so it moves by 11.1.
        // The literal 3 stands for the cars of a train and has to change with SEATS_A_TRAIN.
        const Vec2 closedUp{float(place - 1 + 3 * (1 - train)) * CAR_SPACING + 0.6f * float(1 - train) - CarX(k), 0};
        comingHome = comingHome + Slide(0.01f, closedUp, closedUp).On(car->name);
    }
    // Moves the whole line right by one train. Train 1 waits at -20, so going from 0 to 20 brings
    // it to the middle and takes train 0 out of view; passing 3, one past the last train, empties
    // the station.
    const auto advance = [](int train, float seconds) {
        return Slide(seconds, {float(train - 1) * TRAIN_SPACING, 0}, {float(train) * TRAIN_SPACING, 0});
    };
    trains.StartState(Format("{}1", Anims::TRAIN_NEXT), advance(0, 1.3f))
        .State(Format("{}2", Anims::TRAIN_NEXT), advance(1, 1.4f))
        .State(Format("{}3", Anims::TRAIN_NEXT), advance(2, 1.4f))
        .State(Anims::ENDING, advance(3, 1.5f).Eased(Ease::InQuad))
        .State(Anims::ENDING_STEP_2, comingHome);
}

/// The full train, small, over the hills of the track in the distance.
void FarRide(const Node& ride, const List<Art>& riders) {
    const Node train = ride.Child("far train");
    Motion run;
    for (int i = 0; i < riders.Count(); ++i) {
        const std::string name = Format("car {}", i);
        const Art car = CarBody(Inks::Rainbow(i), i == 0).Over(riders[i], {0, 1.7f}, 2.2f).Moved({0, 1.25f});
        train.Child(name).Picture(car, 1.3f).Order(1).Hidden();
        List<CurveKey> xs, ys, angles;
        for (int k = 0; k <= 70; ++k) {
            // The 71 keys span 3.5 seconds, in which a car travels 70 * 0.46 = 32.2. The last of
            // nine cars starts at -12.5 - 8 * 0.85 = -19.3 and so ends at 12.9, past the right
            // edge of the landscape.
            const float time = 0.05f * float(k), x = -12.5f - 0.85f * float(i) + 0.46f * float(k);
            xs.Add({time, x, Ease::Linear});
            ys.Add({time, FarTrack(x), Ease::Linear});
            // The tilt is the slope of the track between 0.1 behind and 0.1 ahead of the car,
            // turned from radians into degrees by 57.3.
            angles.Add({time, std::atan2(FarTrack(x + 0.1f) - FarTrack(x - 0.1f), 0.2f) * 57.3f, Ease::Linear});
        }
        run =
            run + Show(name) + (Keys(Property::X, xs) + Keys(Property::Y, ys) + Keys(Property::Angle, angles)).On(name);
    }
    train.State(Anims::ENDING, run);
}

/// The pieces come out of gift boxes. The slots themselves keep still, since a piece goes back to a fixed place.
Node GroundSlots(const Node& stage) {
    const Node slots = stage.Child("slots").At(0, -3.7f).Hidden();
    const List<Vec2> places = Row(Game::SEATS_A_TRAIN, {-3.3f, 0}, {3.3f, 0});
    // The slots get a loop of their own so that they are the first children and come before the
    // gifts. The game receives this node as the parent of the places.
    for (const Vec2 place : places)
        slots.Child("slot").At(place).Group(Game::RESTING_ORDER);
    Motion unwrapping;
    for (int i = 0; i < places.Count(); ++i) {
        const std::string name = Format("gift {}", i);
        slots.Child(name)
            .At(places[i] + Vec2{0, 0.2f})
            .Depth(-2)
            .Picture("wrapped-gift", 3)
            .Order(20)
            .Trigger()
            .TouchOnly()
            .Touchable();
        unwrapping = unwrapping + Squash(0.3f).Then(SlideTo(0.3f, {0, 1.5f}) + Shrink(0.3f)).On(name).Then(Hide(name));
    }
    return slots.StartState(Anims::SHAPE_ENTER, unwrapping);
}

Sound Chug(int beats, float gap) {
    // The first puff counts as one of the beats, so the loop starts at 1. Chug(6, 0.22f) has its
    // last puff at 5 * 0.22 = 1.1 seconds, and odd puffs are lower in pitch.
    Sound chug = Effect::Puff;
    for (int i = 1; i < beats; ++i)
        chug = chug.With(Sound(Effect::Puff).Pitched(i % 2 ? -3 : 0), float(i) * gap);
    return chug.Louder(-5);
}

RECIPE("lb_shapes_colors_rollercoaster") {
    const List<std::string> shapes = {"circle",  "triangle", "square",    "star",    "heart",
                                      "diamond", "oval",     "rectangle", "pentagon"};
    const List<Ink> inks = {Inks::RED,  Inks::GREEN, Inks::BLUE,   Inks::YELLOW, Inks::PINK,
                            Inks::MINT, Inks::SKY,   Inks::ORANGE, Inks::PURPLE};
    const auto data = Fair::GameData<RollerCoasterGameData>(pack, "rollercoaster", 10, Tune::Race,
                                                            {{"choochoo", Sound(Effect::Whistle).Louder(-4)},
                                                             {"chug", Chug(6, 0.22f)},
                                                             {"chug_fast", Chug(9, 0.13f)},
                                                             {"star_dling", Effect::Chime},
                                                             {"boing", Effect::Boing},
                                                             {"trainend", Sound(Effect::Cheer).Louder(-4)}},
                                                            Fair::Words(shapes));
    List<Art> riders;
    for (int i = 0; i < shapes.Count(); ++i) {
        const Art art = Art::Shape(shapes[i], inks[i]);
        const bool narrow = shapes[i] == "triangle" || shapes[i] == "star" || shapes[i] == "diamond";
        const Node piece = pack.Template("ch_" + shapes[i]);
        piece.Child("body")
            .Puppet(art.Outlined(Inks::WHITE, 0.03f), PIECE_SIZE, narrow ? 0.4f : 0.5f,
                    {0, shapes[i] == "triangle" ? -0.12f : 0})
            .Order(6)
            .Acts({{"idle", Act::Idle}, {Anims::SHAPE_CORRECT, Act::Celebrate}});
        data->shapeObjects.Add(piece.Trigger({PIECE_SIZE, PIECE_SIZE}).Draggable<RollerCoasterTouchSystem>());
        // The seat pictures share one flat color, so a piece can be matched by its outline but not
        // by its color.
        data->trainShapeSprites.Add(
            pack.Sprite(Art::Shape(shapes[i], 0x5a4a6e, Finish::Flat), 1.35f, "img_" + shapes[i]));
        riders.Add(art.With(Face(Mood::Joyful), {}, 0.45f));
    }

    const Node root = pack.Controller().Touches();
    const auto game = root.Add<Game>();
    root.Backdrop(Landscape());
    game->Partricle = Fair::CorrectEffect(root);
    const Node stage = root.Child("stage");
    const Node ride = stage.Child("ride");
    Trains(ride.Child("station").At(0, RAIL_Y).Child("trains"));
    ride.Child("glitter").At(0, 2.7f).Glitter({18, 3}).Hidden();
    ride.Child("conductor")
        .At(-5.6f, -3.4f)
        .Character(Figure(Who::Dog).Hat(Hats::Cap()), 2.5f)
        .Order(9)
        .Acts({{"idle", Act::Idle}, {Anims::ENDING, Act::Celebrate}});
    ride.Child("bush").At(6, -3.7f).Picture(Scenery::Bush(), 2).Order(9);
    FarRide(ride, riders);
    Fair::Fireworks(ride);
    ride.State(Anims::ENDING, Show("glitter") + Hold());
    game->_shapePosParent = GroundSlots(stage);
    Fair::Opening(root, "Help each shape find its seat on the roller coaster!", 1.4f);
    Fair::KeepsSides(root);
}

}
}
