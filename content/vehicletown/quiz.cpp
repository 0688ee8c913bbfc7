/*
 * Builds a package of six picture quizzes, in each of which a vehicle hides behind a garage's
 * shutter and one of three buttons shows the same vehicle. The recipe first makes the yard with
 * its camera and quiz scene, then calls BuildQuiz for each table of rounds. BuildQuiz turns a
 * table into a template, with one garage and three hidden rounds, and into a data asset that holds
 * the template, its sounds and its voices. The drawings fit together only through the door's
 * shared measures and the one list of drawing orders.
 */
#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/vehicletown/quiz/quiz_scene.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;
using namespace VehicleTown::GarageQuiz;
using Names = MotorValeQuizNames;

/// A vehicle of the quiz: its word (the last part of a round's name and the name of its voice), its picture among
/// the kit's vehicles, and what the voice says.
struct Vehicle {
    // Also ends the names of the answer buttons, so a change here renames the round, its buttons
    // and the voice's key together.
    const char* word;
    const char* picture;
    const char* said;
};
constexpr Vehicle POLICE{"policecar", "police_car", "A police car!"};
constexpr Vehicle CAR{"car", "car", "A car!"};
constexpr Vehicle HELICOPTER{"helicopter", "helicopter", "A helicopter!"};
constexpr Vehicle AMBULANCE{"ambulance", "ambulance", "An ambulance!"};
constexpr Vehicle BULLDOZER{"bulldozer", "bulldozer", "A bulldozer!"};
constexpr Vehicle BUS{"schoolbus", "school_bus", "A school bus!"};
constexpr Vehicle FIRE{"firetruck", "fire_truck", "A fire truck!"};
constexpr Vehicle DIGGER{"excavator", "excavator", "A digger!"};
constexpr Vehicle MAIL{"mailtruck", "mail_truck", "A mail truck!"};
constexpr Vehicle GARBAGE{"garbagetruck", "garbage_truck", "A garbage truck!"};
constexpr Vehicle ALL[] = {POLICE, CAR, HELICOPTER, AMBULANCE, BULLDOZER, BUS, FIRE, DIGGER, MAIL, GARBAGE};

/// A round: the vehicle behind the shutter, the two others on the buttons, and the button that is right.
struct Round {
    Vehicle hiding;
    Vehicle others[2];
    // A slot from 0 to 2, in the order of BUTTON_X. BuildRound fills the other two slots from
    // `others`, so a value outside that range would make it read a third entry that does not
    // exist.
    int rightButton;
};

/// The garage's door, in the quiz's units: the shutter closes it at this height, and is this large.
constexpr float DOOR_W = 6.6f, DOOR_H = 5.4f, DOOR_Y = 0.4f;
// The outer buttons end at 4.3 + 1.75 = 6.05, inside the 6.3 that the camera keeps to each side.
// The buttons' tops, at -3.65 + 1.15 = -2.5, stay under the door's foot at 0.4 - 2.7 = -2.3.
constexpr float BUTTON_Y = -3.65f, BUTTON_W = 3.5f, BUTTON_H = 2.3f;
constexpr float BUTTON_X[] = {-4.3f, 0, 4.3f};
/// The small car parks beside the garage's door, on the left, its wheels on the door's sill and clear of the buttons.
constexpr Vec2 SMALL_CAR_AT{-4.9f, -1.45f};

// From back to front. The shadow lies on the slats, and the facade covers both, which is what
// hides them once the shutter is up; a shutter ordered past FACADE would slide over the wall.
constexpr int INSIDE = 1, VEHICLE = 5, SHUTTER = 10, SHADOW = 11, FACADE = 20, SMALL_CAR = 30, BUTTON = 40, STARS = 45,
              BURST = 50;

constexpr Ink BRICK = 0xd0643f, BRICK_DARK = 0xa84a2c, TRIM = 0xf3e2c4, STEEL = 0xc3ccd8, STEEL_DARK = 0x8994a6;

Art VehicleArt(const Vehicle& vehicle) {
    return VehiclePictures::Side(vehicle.picture).Trimmed();
}

/// The wall round the door, reaching high enough that the open shutter is hidden behind it on any screen.
Art Facade() {
    Sketch wall(11.6f, 12.4f);
    // The sketch is measured from its own middle, which BuildQuiz sets at height 3.4, hence the
    // 3.4 taken off here: the door's top at 3.1 becomes -0.3 and its foot at -2.3 becomes -5.7.
    // Moving the facade means changing both places.
    const float doorTop = DOOR_Y + DOOR_H / 2 - 3.4f, doorBottom = DOOR_Y - DOOR_H / 2 - 3.4f;
    // Three boxes leave the doorway open, so that the shutter and the inside show through. The
    // side boxes run from the door's edge at 3.3 to 5.8, half the sketch's width. Being 0.4 taller
    // than the door and 0.2 lower, they reach below its foot without rising past its top.
    wall.Pen(BRICK_DARK, 0.06f)
        .Box(0, (doorTop + 6.2f) / 2, 11.6f, 6.2f - doorTop, BRICK)
        .Box(-(DOOR_W / 2 + 1.25f), (doorTop + doorBottom) / 2 - 0.2f, 2.5f, doorTop - doorBottom + 0.4f, BRICK)
        .Box(DOOR_W / 2 + 1.25f, (doorTop + doorBottom) / 2 - 0.2f, 2.5f, doorTop - doorBottom + 0.4f, BRICK)
        .Pen(Inks::NONE, 0);
    // Rows of bricks.
    for (float y = doorBottom + 0.25f; y < 6; y += 0.55f) {
        const bool aboveDoor = y > doorTop + 0.2f;
        // Every second row is shifted by 0.5. Starting 0.25 above the door's foot makes the
        // quotient 0.45, 1.45, 2.45 and so on, far enough from whole numbers that float rounding
        // cannot give a row the wrong shift.
        for (float x = -5.6f + (int((y - doorBottom) / 0.55f) % 2 ? 0.5f : 0); x < 5.6f; x += 1.1f)
            if (aboveDoor || std::abs(x) > DOOR_W / 2 + 0.4f)
                wall.Box(x, y, 0.9f, 0.08f, BRICK_DARK);
    }
    // The trim is drawn after the bricks to cover the marks that run up to the door: the one at
    // -4.0 ends at -3.55, under a trim that spans -3.6 to -3.3.
    wall.Box(0, doorTop + 0.22f, DOOR_W + 0.6f, 0.44f, TRIM, 0.12f)
        .Box(-(DOOR_W / 2 + 0.15f), (doorTop + doorBottom) / 2, 0.3f, doorTop - doorBottom, TRIM, 0.1f)
        .Box(DOOR_W / 2 + 0.15f, (doorTop + doorBottom) / 2, 0.3f, doorTop - doorBottom, TRIM, 0.1f);
    return wall.Done();
}

/// The garage inside: a dim floor and wall, with tools hanging.
Art Inside() {
    return Sketch(DOOR_W, DOOR_H)
        .Box(0, 0, DOOR_W, DOOR_H, 0x5d6474)
        .Box(0, -DOOR_H / 2 + 0.6f, DOOR_W, 1.2f, 0x4a505e)
        .Box(0, 1.6f, 5.2f, 0.12f, 0x3f4450)
        .Put(Art("hammer-and-wrench"), -2.2f, 2.0f, 0.9f)
        .Put(Art("wrench"), 2.3f, 2.0f, 0.8f, 30)
        .Done();
}

/// A roller shutter of steel slats, with a handle at its foot.
Art Shutter() {
    Sketch shutter(DOOR_W, DOOR_H);
    shutter.Pen(STEEL_DARK, 0.05f).Box(0, 0, DOOR_W, DOOR_H, STEEL).Pen(Inks::NONE, 0);
    for (float y = -DOOR_H / 2 + 0.35f; y < DOOR_H / 2; y += 0.42f)
        shutter.Line({{-DOOR_W / 2 + 0.1f, y}, {DOOR_W / 2 - 0.1f, y}}, STEEL_DARK, 0.05f);
    shutter.Box(0, -DOOR_H / 2 + 0.22f, 1.4f, 0.2f, 0x5a6270, 0.1f);
    return shutter.Done();
}

/// A sign over the door: a car in a wreath of stars, which nods as each new round begins.
Art Sign() {
    return Sketch(4.2f, 1.3f)
        .Pen(0x2b3f94, 0.06f)
        .Box(0, 0, 4.2f, 1.3f, Inks::CREAM, 0.35f)
        .Pen(Inks::NONE, 0)
        .Put(Art::Star(Inks::GOLD), -1.55f, 0, 0.7f)
        .Put(Art("racing-car"), 0, 0, 1.2f)
        .Put(Art::Star(Inks::GOLD), 1.55f, 0, 0.7f)
        .Done();
}

// The card and its vehicle are one picture, so they move together when dragged. The name holds the
// slot and the word, as in btn_1_policecar.
void AnswerButton(const Node& round, int slot, const Vehicle& vehicle, bool right) {
    const Art card = Card(BUTTON_W, BUTTON_H, Inks::BLUE).With(VehicleArt(vehicle), {0, 0}, BUTTON_W - 0.55f);
    const Node button = round.Child(Format("btn_{}_{}", slot, vehicle.word))
                            .Picture(card, BUTTON_W)
                            .At(BUTTON_X[slot], BUTTON_Y)
                            .Order(BUTTON)
                            .Draggable<QuizSceneButton>();
    button.Get<QuizSceneButton>()->isCorrect = right;
}

// Makes one round, hidden at first because the three rounds of a quiz stand in the same place.
void BuildRound(const Node& quiz, int index, const Round& round, const Ref<SoundClip>& moveClip) {
    const Node node = quiz.Child(Format("round{}_{}", index, round.hiding.word)).Hidden();
    const auto active = node.Add<QuizSceneActiveObj>();
    active->moveSoundClip = moveClip;

    active->correctObj = node.Child("vehicle")
                             .Picture(VehicleArt(round.hiding), 5.8f)
                             .At(0, DOOR_Y - DOOR_H / 2 + 1.5f)
                             .Order(VEHICLE)
                             .StartState("idle", Breathe(2.4f, 0.02f).Loop())
                             .Reaction("Ending", Hop(0.6f, 0.8f).Then(Hop(0.6f, 0.5f)).Then(Wobble(0.6f)));
    const Node shutter = node.Child("shutter").At(0, DOOR_Y);
    // The silhouette hangs on the same parent as the slats, so it rises with them and leaves the
    // real vehicle in view behind.
    shutter.Child("shadow")
        .Picture(VehicleArt(round.hiding).Silhouette({0x2c2a4a, 0.85f}), 5.2f)
        .At(0, -DOOR_H / 2 + 1.45f)
        .Order(SHADOW);
    shutter.Child("slats").Picture(Shutter(), DOOR_W).Order(SHUTTER);
    active->shutter = shutter;

    // The road carries the height and the car only its place along it, so the car's own local
    // height is 0.
    const Node road = node.Child("small_car_road").At(0, SMALL_CAR_AT.y);
    active->smallCar = road.Child("small_car")
                           .At(SMALL_CAR_AT.x, 0)
                           .Picture(Art("racing-car"), 2.3f)
                           .Order(SMALL_CAR)
                           .Idle(Bob(0.5f, 0.05f));

    int other = 0;
    // Only a wrong slot advances `other`, so both wrong vehicles are used once and in order. With
    // POLICE hiding, {FIRE, CAR} as the others and 1 as the right button, the buttons show a fire
    // truck, a police car and a car.
    for (int slot = 0; slot < 3; ++slot)
        AnswerButton(node, slot, slot == round.rightButton ? round.hiding : round.others[other++],
                     slot == round.rightButton);
    node.Child("ask").Plays(Silence(3.6f).Then("Who is hiding in the garage?"));
}

/// The garage's yard, with the game on its child 2, where the quiz comes.
void Yard(Pack& pack) {
    const Node root = pack.Controller().Touches();
    // On a square screen it sees more height, so that the buttons at the sides are whole.
    root.Child("Main Camera").MainCamera(5, Color::Hex(0xbfe6fb)).Add<CameraKeepsWidth>()->halfWidth = 6.3f;
    root.Backdrop(Theme::Town);
    // Child 2, after the camera and the backdrop.
    root.Child("Game");
    // Added after the game, whose index among the children would otherwise shift.
    root.Child("lawn").Picture(Art::Box(40, 4, 0x93d45e, 0, Finish::Flat), 40).At(0, -6.9f).Order(0);
    root.Add<QuizScene>()->bigParticle = pack.Template("big_particle").At(0, DOOR_Y).Confetti(2.2f).Order(BURST);
}

// Makes one quiz. `key` names both the template and the data asset, so it must differ between
// calls. `rounds` must hold at least three entries, because the loop below reads exactly the first
// three.
void BuildQuiz(Pack& pack, const std::string& key, const std::vector<Round>& rounds) {
    const Ref<SoundClip> moveClip = pack.Clip("round_start", Effect::Horn);
    const Node quiz = pack.Template("quiz_" + key);
    quiz.Add<QuizSceneManager>();
    const Node garage = quiz.Child("garage");
    garage.Child("inside").Picture(Inside(), DOOR_W).At(0, DOOR_Y).Order(INSIDE);
    // 12.4 is the sketch's own height, so a unit of the drawing stays a unit of the quiz. A
    // shutter raised by its full 5.4 reaches 3.1 + 5.4 = 8.5, still below the wall's top at 3.4 +
    // 6.2 = 9.6.
    garage.Child("facade").Picture(Facade(), 12.4f).At(0, 3.4f).Order(FACADE);
    garage.Child("drive")
        .Picture(Art::Box(DOOR_W + 0.6f, 0.3f, 0x9aa1ad, 0.1f), DOOR_W + 0.6f)
        .At(0, DOOR_Y - DOOR_H / 2 - 0.15f)
        .Order(FACADE);
    // Names count the rounds from 1 while the table counts from 0: the first round of the police
    // quiz is round1_policecar.
    for (int index = 0; index < 3; ++index)
        BuildRound(quiz, index + 1, rounds[std::size_t(index)], moveClip);
    quiz.Child("sign")
        .Picture(Sign(), 4.2f)
        .At(0, DOOR_Y + DOOR_H / 2 + 0.95f)
        .Order(FACADE + 1)
        .StartState("still", Breathe(3, 0.02f).Loop())
        .Reaction("Idle", Wobble(0.8f, 10));
    const Node stars = quiz.Child("fx_star_quiz").Order(STARS);
    stars.Child("star").Picture(Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.06f), 2.6f).Hidden();
    stars.StartState("rest", Hold(0.1f))
        .Reaction("tap", Show("star") + Pop(0.35f).On("star") + Spin(0.8f, 0.5f).On("star") + Hold(0.8f));

    auto data = pack.Asset<MotorValeQuizGameData>("motorvale_quiz_" + key);
    data->quizSceneObject = quiz;
    data->m_soundData = pack.Sounds({{Names::BGM, Sound(Tune::Fair).Louder(-3)}},
                                    {{Names::SHUTTER, Sound(Effect::Rise).Lasting(0.9f)},
                                     {Names::COMMING, Effect::Zoom},
                                     {Names::WRONG, Effect::Boing},
                                     {Names::RIGHT, Effect::Chime},
                                     {Names::SSING, Effect::Whoosh},
                                     {Names::TRUMPET_ONE, Effect::Applause},
                                     {Names::TRUMPET_TWO, Sound(Effect::Giggle).With(Effect::Applause, 0.2f)},
                                     {Names::TRUMPET_THREE, Effect::Fanfare},
                                     {Names::Diring, Effect::Ding}});
    SoundList voices = {{"praise-0", "Well done! You found them all!"},
                        {"praise-1", "Great job! What sharp eyes you have!"},
                        {"praise-2", "Hooray! You know your vehicles!"}};
    // Each quiz gets the voices of all ten vehicles, though it shows fewer; the police quiz, for
    // one, has no bulldozer. Rounds can so be changed without touching the voices, as long as the
    // vehicle is in ALL.
    for (const Vehicle& vehicle : ALL)
        voices.push_back({vehicle.word, vehicle.said});
    data->m_locSoundData = pack.Voices(voices);
}

}

// In each quiz the first round hides the vehicle named by the key, and the right buttons of its
// three rounds are 0, 1 and 2 in some order, so pressing one place throughout wins only once. No
// round lists its hiding vehicle among the others; otherwise two buttons would show it and just
// one would count as right.
RECIPE("lb_motorvale_quiz") {
    Yard(pack);
    BuildQuiz(pack, "policecar",
              {{POLICE, {FIRE, CAR}, 1}, {AMBULANCE, {BUS, POLICE}, 2}, {FIRE, {GARBAGE, HELICOPTER}, 0}});
    BuildQuiz(pack, "car", {{CAR, {MAIL, POLICE}, 0}, {BUS, {CAR, DIGGER}, 2}, {GARBAGE, {AMBULANCE, FIRE}, 1}});
    BuildQuiz(pack, "helicopter",
              {{HELICOPTER, {CAR, AMBULANCE}, 2}, {POLICE, {HELICOPTER, BULLDOZER}, 0}, {MAIL, {BUS, FIRE}, 1}});
    BuildQuiz(pack, "ambulance",
              {{AMBULANCE, {POLICE, MAIL}, 1}, {HELICOPTER, {FIRE, CAR}, 0}, {DIGGER, {AMBULANCE, BUS}, 2}});
    BuildQuiz(pack, "bulldozer",
              {{BULLDOZER, {DIGGER, GARBAGE}, 0}, {FIRE, {BULLDOZER, MAIL}, 2}, {CAR, {HELICOPTER, POLICE}, 1}});
    BuildQuiz(pack, "schoolbus",
              {{BUS, {GARBAGE, CAR}, 2}, {DIGGER, {BUS, AMBULANCE}, 1}, {POLICE, {FIRE, HELICOPTER}, 0}});
}

}
