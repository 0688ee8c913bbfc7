/*
 * Builds the swimming race: a scrolling sea with three lanes, the racers, the choice of a swimmer,
 * the score board and the sounds. The "running_shark_1" recipe puts a controller and a camera in
 * the scene and passes the rest to the game in one RunningGameData asset, filled with what
 * Activity, RaceScreen and RacerTemplate return. Ropes, racers and score rows are placed from the
 * same lane constants, so they stay in line when a lane moves. The other recipe makes the tap
 * effect, which the activity refers to only through TAP_EFFECT.
 */
#include "content/kit/backdrops/painter.h"
#include "content/running/shared_scenery.h"
#include "games/running/shared/parallax.h"
#include "games/running/tap_race/running_framework.h"
#include "games/running/tap_race/shark_running_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace TapRace;
using namespace Scenery;
using Type = RunningGameCharacterType;
using Names = SharkRunningSoundNames;

// The lanes lie LANE_GAP apart about MIDDLE_Y: 0.5 + 2.6 = 3.1, then 0.5, then 0.5 - 2.6 = -2.1.
constexpr float START_X = -4.4f, LANE_GAP = 2.6f, MIDDLE_Y = 0.5f;
// Follows the framework's longest move, so the line shifts with it. A racer that covers the full
// distance from START_X ends 1.6 past the line.
constexpr float FINISH_X = START_X + RunningFramework::fMaxMoveDistance - 1.6f;
constexpr int TAP_EFFECT = 1;
constexpr Type TYPES[] = {Type::Shark, Type::Whale, Type::Crab};
constexpr Ink WATER = 0x55c3ea;

// In these paths y points up, unlike in SVG: the spout rises from 2.2 to 3. It is drawn first so
// that the body covers its foot. The belly stops at -2.93 because the body's outline, 0.12 wide
// about -3, reaches in to -2.94 and has to stay visible.
Art Whale() {
    constexpr Ink SKIN = 0x8f7fe8;
    return Sketch(10, 7)
        .Line("M1.6 2.2V3M1.6 2.8Q1.2 3.6.6 3.1M1.6 2.8Q2 3.6 2.6 3.1", 0xe2f8ff, 0.3f)
        .Pen(SKIN.Darker(0.3f), 0.12f)
        .Path("M-3.6 .6Q-5 1-4.9 2.4Q-3.9 2.4-3.4 1.6Q-2.9 2.4-2 2.3Q-2 1.1-2.9 .6Q-2.4-.4-1.5 .6Q0 2.4 1.8 2.3Q4.8 "
              "2.1 4.8-.7Q4.8-3 1.2-3Q-3.3-3-3.6 .6z",
              SKIN)
        .Pen(Inks::NONE, 0)
        .Path("M-1.9-2.1Q1.6-1.2 4.6-1.5Q4-2.93 1.2-2.93Q-.8-2.93-1.9-2.1z", 0xeee9ff)
        .Path("M-.6-1.2Q-1.8-2.2-1.2-3.3Q.4-2.8.6-1.4z", SKIN.Darker(0.15f));
}

Art Crab() {
    constexpr Ink SHELL = 0xff7a5c;
    // Holds the legs and claw of one side only. The other side is the same art mirrored, so a
    // change here shows on both.
    const Art half =
        Sketch(10, 7.4f)
            .Line("M2.6-1L4.2-1.2L4.6-2.1M2.4-1.8L3.6-2.3L3.8-3.1M1.6-2.4L2.5-2.9L2.6-3.5M2.4 0Q3.8 .2 3.7 1.5",
                  SHELL.Darker(0.15f), 0.5f)
            .Pen(SHELL.Darker(0.3f), 0.12f)
            .Path("M3.7 1Q2.1 1.6 3 3.5L3.7 2.3L4.4 3.5Q5.3 1.6 3.7 1z", SHELL);
    // The shell goes on last: the legs start inside its oval, and it hides their roots.
    return Sketch(10, 7.4f)
        .Put(half, 0, 0)
        .Put(half.FlippedX(), 0, 0)
        .Pen(SHELL.Darker(0.3f), 0.12f)
        .Oval(0, -0.6f, 6.2f, 4.4f, SHELL);
}

/// `size` is about its length.
Node Swimmer(const Node& node, Type type, float size) {
    // The factors even out the kinds: a size of 3 gives a shark of 2.4, a whale of 3 and a crab of
    // 2.7. Any type other than shark and whale ends up as the crab.
    if (type == Type::Shark)
        return node.Character(Who::Shark, size * 0.8f);
    return type == Type::Whale ? node.Puppet(Whale(), size, 0.34f, {0.22f, 0})
                               : node.Puppet(Crab(), size * 0.9f, 0.4f, {0, -0.05f});
}

Node RacerTemplate(Pack& pack, Type type) {
    const Node racer = pack.Template("Racer");
    const Motion swim = Acting(Act::Swim);
    // From `.Child("streaks")` on, the chain is about that child: the position, the picture and
    // the hiding are not the figure's. The streaks stay hidden until "run_fast" shows them; the
    // flag "isFast" switches between that state and "run".
    Swimmer(racer.Child("figure"), type, 3)
        .Order(10)
        .Acts({{"run", swim},
               {"run_fast", (Acting(Act::Swim, 1).Lasting(0.4f) + Looking(Mood::Joyful) + Show("streaks")).Loop()},
               {"touch", Squash(0.25f) + Looking(Mood::Joyful)},
               {"idle", Act::Celebrate}})
        .Transition("touch", "run")
        .OnBool("isFast", true, "run_fast", "run")
        .Child("streaks")
        .At(-2.3f, 0)
        .Picture(Sketch(1.6f, 1.2f).Line("M-.3 .45H.7M-.7 0H.5M-.2-.45H.7", Inks::WHITE, 0.1f))
        .Hidden();

    ParticleEmitter& wake = *racer.Child("run_bubble").At(-1.4f, 0).Bubbles({0.3f, 0.8f}, 0.8f).Get<ParticleEmitter>();
    // Bubbles already released keep their place in the world instead of being carried along by the
    // racer, which is what makes them a wake.
    wake.worldSpace = true;
    wake.rate = 5;
    wake.startLifetime = 1;
    wake.simulationSpeed = 2;
    racer.Child("fx_confetti").Confetti();
    return racer;
}

/// A band that the camera passes at `pace` times its own speed.
void FarBand(const Node& camera, const std::string& name, const Painter& painter, float top, float bottom, float pace,
             int order) {
    // `top` must be the larger, as the height is top - bottom. The reef's -0.6 and -4.4 give a
    // centre of -2.5 and a height of 3.8. Using the same y for the crop and the band keeps the
    // picture at the height it was painted at.
    const float y = (top + bottom) / 2;
    const Runs::Band band{name, painter.Done().Cropped({0, y}, Runs::Band::WIDTH, top - bottom), y, pace};
    // Three widths instead of one leave the band room to slide before an end comes into view.
    const auto parallax =
        Runs::Repeated(camera, band, 3 * Runs::Band::WIDTH).Depth(10).Order(order).Add<Running::Parallax>();
    parallax->m_leader = camera;
    // As the camera's child the band would stand still in the view. The negative pace moves it
    // against its leader: slowly for the deep water at 0.15, faster for the nearer reef at 0.5.
    parallax->m_pace = -pace;
}

// Draw orders stack the sea from back to front: deep water -30, reef -20, start and finish -11,
// sand -10, ropes -9, and the front rocks 20, which pass before the racers at 10. Start and finish
// lie behind the sand, so they seem to stand in it.
void AddSea(const Node& root, const Node& camera) {
    Painter deep, reef, floor;
    deep.Fill(0x7fe0f2, 0x3596dc);
    // Shafts of light: they begin at the top edge, 5, lean to the right over a drop of 8, and fade
    // from a fifth opaque to clear.
    for (const float x : {-10.0f, -5.0f, -0.5f, 4.0f, 8.0f})
        deep.Path(Format("M{} 5h1.1l2.6-8h-2.4z", x), {0xffffff, 0.2f}, {0xffffff, 0});
    deep.Scatter(Art("fish").Silhouette({0x2f86d0, 0.25f}), 9, 4, -1, 0.8f);
    FarBand(camera, "Deep", deep, 5, -5, 0.15f, -30);

    reef.Hills(-2.8f, 0.5f, 3, 1, 0x3a9ddd, 0x2f8ad2);
    for (const float x : {-9.5f, -4.2f, 1.0f, 5.6f, 9.6f})
        reef.Plant(Seaweed(0x3fb4d0), x, -3.8f, 3);
    FarBand(camera, "Reef", reef, -0.6f, -4.4f, 0.5f, -20);

    floor.Hills(-3.8f, 0.12f, 4, 0, 0xfbe6b0, 0xeec98a);
    floor.Scatter(Art::Circle(0xdfb878, Finish::Flat), 40, -4.1f, -4.9f, 0.09f);
    for (const float x : {-9.0f, -1.0f, 7.0f})
        floor.Plant(Seaweed(), x, -4.3f, 1.6f);
    floor.Put(Art::Star(0xff9d80, Finish::Matte), -5, -4.5f, 0.6f, 15).Put("spiral-shell", 3.4f, -4.5f, 0.55f);
    const Runs::Band sand{"Sand", floor.Done().Cropped({0, -3.8f}, Runs::Band::WIDTH, 2.5f), -3.8f, 1};
    const Art rope =
        Sketch(1.5f, 0.24f).Box(0, 0, 1.5f, 0.04f, {0xffffff, 0.6f}).Oval(0, 0, 0.36f, 0.22f, {0xffffff, 0.75f});

    constexpr float PIECE = 2 * Runs::Band::WIDTH;
    const Node strip = root.Child("SeaFloor").With<RunningBGScroll>();
    // Two equal pieces end to end, the second starting where the first stops. Their art hangs from
    // `middle`, half a piece further on, so that the origin of a piece is its left end.
    for (const float x : {0.0f, PIECE}) {
        const Node middle = strip.Child("piece").At(x, 0).Child("middle").At(PIECE / 2, 0);
        Runs::Repeated(middle, sand, PIECE).Order(-10);
        // The ropes run halfway between the lanes: 0.5 + 1.3 = 1.8 and 0.5 - 1.3 = -0.8.
        for (const float side : {-0.5f, 0.5f})
            Runs::Repeated(middle, {"Rope", rope, MIDDLE_Y + side * LANE_GAP, 1}, PIECE).Order(-9);
    }

    const Art rocks[] = {Coral(), Rock(0x9a9fdc), Coral(0xffb066), Coral(0xd39af2)};
    const Node front = root.Child("bg_front_rock_group");
    // Fourteen rocks from x = 0 to 91, taking the four pictures in turn.
    for (int i = 0; i < 14; ++i)
        front.Child("rock").At(7 * float(i), -4.3f).Picture(rocks[i % 4], 1.8f).Order(20);

    Sketch line(0.8f, 10);
    line.Box(0, 0, 0.8f, 10, Inks::WHITE);
    // One square per row, alternately left and right of the middle, makes the chequer. 25 rows of
    // 0.4 fill the height of 10, with centres from -4.8 to 4.8.
    for (int square = 0; square < 25; ++square)
        line.Box(square % 2 ? 0.2f : -0.2f, -4.8f + 0.4f * float(square), 0.4f, 0.4f, Inks::NAVY);
    root.Child("finish line").At(FINISH_X, 0).Picture(line).Order(-11);
    // The start is a rope of red and white floats from the sand up, like the lanes' ropes standing on end.
    constexpr float START_HEIGHT = 9, START_FOOT = -4;
    Sketch start(0.5f, START_HEIGHT);
    start.Box(0, 0, 0.05f, START_HEIGHT, {0xffffff, 0.7f});
    // 15 floats at steps of 0.6 run from 4.2 down to -4.2, which leaves 0.3 to either end of the
    // rope. Even ones are red, so both ends are.
    for (int buoy = 0; buoy < 15; ++buoy)
        start.Oval(0, START_HEIGHT / 2 - 0.3f - 0.6f * float(buoy), 0.3f, 0.44f, buoy % 2 ? Inks::WHITE : Inks::RED);
    root.Child("start line").At(START_X + 2, START_FOOT + START_HEIGHT / 2).Picture(start).Order(-11);
}

Node Activity(Pack& pack) {
    const Node root = pack.Template("Race").With<RunningFramework>();
    const Node camera = root.Child("UICamera").TopCamera(~0);
    AddSea(root, camera);

    root.Child("ch_up").At(START_X, MIDDLE_Y + LANE_GAP).With<RunningInteractive>();
    const Node own = root.Child("ch_center").At(START_X, MIDDLE_Y);
    // Only the middle lane is marked as the player's. The glow and the star below hang on this
    // node, and AddBoard gives the same lane a row of another colour.
    own.Add<RunningInteractive>()->isPlayer = true;
    own.Child("glow").Picture(Art::Glow(0xfff6b0), 3).Scaled({1.8f, 1.2f}).Order(1);
    own.Child("marker")
        .At(0.9f, 1.35f)
        .Picture(Art::Star(Inks::YELLOW).Outlined(), 0.7f)
        .Order(15)
        .Idle(Bob(0.8f, 0.08f));
    root.Child("ch_bottom").At(START_X, MIDDLE_Y - LANE_GAP).With<RunningInteractive>();

    const Node numbers = root.Child("start_numbers").At(0.5f, MIDDLE_Y);
    // The three digits share one spot, which works because they start out hidden, at a fifth of
    // their size.
    for (const auto& [digit, ink] : {std::pair{"3", Inks::RED}, {"2", Inks::ORANGE}, {"1", Inks::GREEN}})
        numbers.Child(digit).Picture(Art::Text(digit, ink, Inks::WHITE), 4).Order(30).Scaled(0.2f).Hidden();
    const Node hint = root.Child("TutorialRoot").At(4, MIDDLE_Y).Group(30);
    hint.Child("ring").Picture(Art::Ring(Inks::WHITE), 2.2f).Idle(Scale(0.5f, 0.3f, 1) + Fade(0.5f, 1, 0));
    hint.Child("hand").Picture(PointingHand(), 2.4f).Idle(Pulse(0.5f, 0.8f));
    // This index has to match the prefab key that the other recipe formats from the same constant:
    // 1 becomes "fx_01".
    root.Child("Effects").Add<EffectSpawnController>()->lstEffectIndex = {TAP_EFFECT};
    return root;
}

void AddSelection(const Node& canvas) {
    canvas.Child("character_select_dim").Stretch().Wash({0x123a7a, 0.45f});
    const Node select =
        canvas.Child("character_select_root").Plays("Who will swim? Pick one, then press the green button!");
    const Node cards = select.Child("character_card_group").At(0, 140);
    constexpr const char* NAMES[] = {"gorvanti", "whale", "crab"};
    for (const Type type : TYPES) {
        // The value of the type is used as an index here and as a column below, so the values must
        // be 0 to 2 in the order of NAMES. They give x = -460, 0 and 460.
        const std::string name = NAMES[int(type)];
        const Node card =
            cards.Child("card").At(460 * float(int(type) - 1), 0).Picture(Card(4.8f, 5.2f), 450).With<UICustomButton>();
        Swimmer(card.Child(name), type, 330);
        card.Child("chosen").At(160, 190).Picture(RoundButton(Icon::Check), 130).Hidden();
        // The motions find the swimmer by the name its child was given above, and the tick by
        // "chosen"; renaming a child means changing these too.
        card.StartState("idle", Acting(Act::Idle).On(name))
            .State("touch", Show("chosen") + ScaleTo(0.2f, 1.1f) + Acting(Act::Celebrate).On(name));
    }
    select.Child("btn_start").At(0, -290).Picture(RoundButton(Icon::Play, Inks::GREEN), 250).With<UICustomButton>();
}

void AddBoard(const Node& canvas) {
    // Each row lies beside its lane, ahead of the racers.
    const Node board = canvas.Child("ending_score").At(450, 0).StartState("show", Pop());
    for (const float lane : {1.0f, 0.0f, -1.0f}) {
        // The lane heights are turned from world units into canvas units, so the rows come out at
        // 3.1, 0.5 and -2.1 units like the lanes. The middle one, the player's, is yellow.
        const Node row = board.Child("row")
                             .At(0, (MIDDLE_Y + lane * LANE_GAP) * Runs::CANVAS_UNIT)
                             .Panel(480, 220, lane == 0 ? Ink(0xfff0a0) : Inks::CREAM);
        row.Child("medal").At(-120, 0).Picture("1st-place-medal", 180);
        row.Child("score").At(100, 0).Label("0", 130, Inks::NAVY);
    }
}

Node RaceScreen(Pack& pack) {
    const Node canvas = pack.Template("RaceUI").CameraCanvas(100).ByHeight().With<UIRunning>().With<UICommon>();
    canvas.Get<Canvas>()->sortingLayer = "UI";
    AddSelection(canvas);
    AddBoard(canvas);
    return canvas;
}

RECIPE(Pack::BUILT_IN) {
    // It is put at the camera's own depth, so its pictures lie further in.
    const Node effect = pack.Keyed(Format("_common/prefabs/fx_{:02}", TAP_EFFECT));
    effect.Child("ring").Depth(5).Picture(Art::Ring(Inks::WHITE, 0.06f), 2).Order(0, "FX");
    effect.Child("sparkles").Depth(5).Sparkles(0.5f);
    effect.StartState("burst", (Scale(0.5f, 0.2f, 1) + Fade(0.5f, 1, 0)).On("ring"));
}

RECIPE("running_shark_1") {
    // The race halves a touch's world point: through a camera twice as high, that is the place under the finger.
    const Node root = pack.Controller().With<SharkRunningManager>();
    // With an empty culling mask this camera draws no objects. It still clears the screen to WATER
    // and can convert touch points.
    root.Child("Camera").MainCamera(10, WATER).Get<Camera>()->cullingMask = 0;

    const auto data = pack.Asset<RunningGameData>("running_shark_1");
    data->m_activity = Activity(pack);
    data->m_gameUI = RaceScreen(pack);
    // The templates go into the list in the order of TYPES, so a new type has to be placed with
    // its index in mind.
    for (const Type type : TYPES)
        data->m_lstCharactor.Add(RacerTemplate(pack, type));
    // The count is read before the new texture is added, so the names are medal_0, medal_1 and
    // medal_2.
    for (const char* medal : {"1st-place-medal", "2nd-place-medal", "3rd-place-medal"})
        data->m_lstPrizeTex.Add(pack.Texture(medal, 190, 190, Format("medal_{}", data->m_lstPrizeTex.Count())));

    // One sound holds the whole countdown: the words start at 0, 1, 2 and 3.2 seconds.
    const Sound countdown = Sound("Three!").With("Two!", 1).With("One!", 2).With("Go! Tap, tap, tap!", 3.2f);
    data->m_soudData = pack.SharkSounds({{Names::BGM, Tune::Sea}}, {{Names::SFX_START, Effect::Ding},
                                                                    {Names::SFX_COUNTDOWN, countdown},
                                                                    {Names::SFX_MOVE, Effect::Bubble},
                                                                    {Names::SFX_GOAL, Effect::Cheer},
                                                                    {Names::SFX_SCORE, Effect::Fanfare}});
}

}
}
