/*
 * Builds three mini-games as templates, wraps each in a data asset with number voices, and makes
 * the controller scene that hosts them. In the first a bulldozer zigzags up a hill and pushes soil
 * piles away, in the second a garbage truck brings out a clean floor under the rubbish, and in the
 * third a car drives past numbered boxes. Small drawing functions supply the pictures, and each
 * game function assembles nodes, triggers, animation states and clips around them. Positions come
 * from shared constants or tables, so a change there moves scenery, piles and camera limits
 * together.
 */
#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/tracing/painter/ink_canvas.h"
#include "games/vehicletown/minigame/bulldozer.h"
#include "games/vehicletown/minigame/garbage_truck.h"
#include "games/vehicletown/minigame/number_path.h"
#include "games/vehicletown/shared/color_game_manager.h"
#include "games/vehicletown/shared/mouse_painter.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;
using namespace VehicleTown::MiniGames;

// The index is the number spoken, so "Zero!" holds place 0 although Voices starts at 1.
constexpr const char* NUMBERS[] = {"Zero!",  "One!",   "Two!",  "Three!", "Four!",   "Five!",  "Six!",
                                   "Seven!", "Eight!", "Nine!", "Ten!",   "Eleven!", "Twelve!"};

// Mirrors the side picture, for vehicles that set off towards larger x.
Art FacingRight(const std::string& vehicle) {
    return VehiclePictures::Side(vehicle).Trimmed().FlippedX();
}

/// The number voices, "1" to "12".
Ref<LocSoundData> Voices(Pack& pack) {
    SoundList voices;
    for (int n = 1; n < int(std::size(NUMBERS)); ++n)
        voices.push_back({std::to_string(n), NUMBERS[n]});
    return pack.Voices(voices);
}

/// Each mini-game plays its own music and effects: the host's sounds are its number voices.
void Data(Pack& pack, const std::string& key, const Node& game) {
    auto data = pack.Asset<MotorValeQuizGameData>("motorvale_game_" + key);
    data->quizSceneObject = game;
    // Both lists are deliberately empty, since the clips are attached to the game's own
    // components.
    data->m_soundData = pack.Sounds({}, {});
    data->m_locSoundData = Voices(pack);
}

// The bulldozer.

/// The bulldozer stands here when it is made, on the lowest row; the rows lie this far apart.
constexpr float START_X = -2, ROW0 = -3.4f;
// Works out to -19 and 31, a row 50 long with the bulldozer's start 17 in from the left end.
constexpr float ROW_LEFT = START_X - 17, ROW_RIGHT = START_X + 33;
constexpr Ink EARTH = 0x8d5a36, EARTH_DARK = 0x6e4327, SOIL = 0xb07a4a, SOIL_DARK = 0x7d4f2c, GRASS = 0x7cc24e;

// The height of the top of a row's grass. Row -1 is valid too: the hill's faces use it for the
// strip below the lowest row.
float RowY(int row) {
    return ROW0 + Bulldozer::CLIMB * float(row);
}

/// A pile of soil: a mound with pebbles.
Art Mound() {
    // The outline pen serves the mound alone and is switched off before the highlight and the
    // pebbles, which would otherwise get dark rims.
    return Sketch(2.4f, 1.5f)
        .Pen(SOIL_DARK, 0.06f)
        .Path("M-1.15-.7Q-.95.1-.4.5Q0 .75.4.5Q.95.1 1.15-.7Z", SOIL)
        .Pen(Inks::NONE, 0)
        .Path("M-.7 0Q-.4.4 0 .45Q-.35.3-.45 0Z", Ink(SOIL).Lighter(0.3f))
        .Dot(-0.5f, -0.35f, 0.2f, SOIL_DARK)
        .Dot(0.2f, -0.1f, 0.16f, SOIL_DARK)
        .Dot(0.65f, -0.45f, 0.22f, 0x9a9189)
        .Dot(-0.05f, -0.5f, 0.14f, 0x9a9189)
        .Done();
}

Art Flag(Ink ink) {
    return Sketch(1, 1.4f)
        .Line({{-0.3f, -0.7f}, {-0.3f, 0.65f}}, 0x5b4a3a, 0.07f)
        .Path("M-.27.65L.45.4L-.27.15Z", ink)
        .Done();
}

/// A long ledge of soil with grass on its lip, drawn at half its length.
Art Ledge() {
    Sketch ledge(25, 0.9f);
    ledge.Box(0, -0.05f, 25, 0.8f, SOIL, 0.1f).Box(0, 0.36f, 25, 0.18f, GRASS, 0.08f);
    // Fifteen pebbles, from x = -12 to 11.8. The sine moves them up or down by at most 0.1, the
    // same way on each build.
    for (float x = -12; x < 12.5f; x += 1.7f)
        ledge.Dot(x, -0.15f + 0.1f * std::sin(x), 0.14f, SOIL_DARK);
    return ledge.Done();
}

/// The dug face of the hill behind the rows, a tile of it that repeats sideways: bands of earth with stones, roots
/// and now and then a worm or an old bone in them, so that a child sees a hill dug into, not brown stripes.
constexpr float FACE_W = 13;
// The caller passes (tile + row + 1) % 4, so neighbours differ both sideways and from row to row.
// Variation comes from arithmetic on the tile number and not from random numbers, which keeps the
// pictures the same on each build.
Art HillFace(int tile) {
    const float h = Bulldozer::CLIMB;
    Sketch face(FACE_W, h);
    face.Box(0, 0, FACE_W, h, EARTH);
    // Both bands start and end at the same height, -0.2 here and 1.2 in the next, so that they run
    // on across the joint between two tiles. The paths are written for a face 3.5 high, from -1.75
    // to 1.75, and do not follow CLIMB by themselves.
    face.Path("M-6.5-.2Q-3.2.25 0-.15T6.5-.2V-1.75H-6.5Z", Ink(EARTH).Darker(0.08f));
    face.Path("M-6.5 1.75V1.2Q-3 .95 0 1.25T6.5 1.2V1.75Z", Ink(EARTH).Lighter(0.1f));
    for (int i = 0; i < 9; ++i) {
        // Five and nine share no factor, so the nine stones of a tile take nine different heights.
        // Stone 2 of tile 1 has (10 + 3) % 9 = 4, which puts it at x = -2.9, y = -0.02.
        const float x = -5.8f + 1.45f * float(i), y = -1.3f + 0.32f * float((i * 5 + tile * 3) % 9);
        const Ink stone = i % 3 == 0 ? Ink(0x9a9189) : i % 3 == 1 ? Ink(0xb5aca2) : Ink(EARTH_DARK);
        face.Pen(Ink(stone).Darker(0.25f), 0.04f)
            .Oval(x, y, 0.34f + 0.08f * float(i % 3), 0.22f + 0.05f * float(i % 2), stone);
    }
    face.Pen(Inks::NONE, 0);
    // The same trick with sevenths steps over eleven heights scatters the dark specks from y =
    // -1.45 to about 0.91.
    for (int i = 0; i < 14; ++i)
        face.Oval(-6.1f + 0.93f * float(i), -1.45f + 2.6f * float((i * 7 + tile) % 11) / 11, 0.2f, 0.1f, EARTH_DARK);
    // Roots hanging from the grass of the row above.
    for (const float x : {-4.4f, 1.3f, 5.1f})
        face.Line(Format("M{} 1.7Q{} .9 {} .2", x, x + 0.35f, x - 0.15f), 0x5b3a22, 0.07f);
    // Even tiles get the worm, at x = -2.2 for tile 0 and -0.2 for tile 2; odd tiles get the bone.
    if (tile % 2 == 0)
        face.Put(Art("worm"), -2.2f + float(tile), -0.75f, 0.7f);
    else
        face.Put(Art("bone").Rotated(25), 2.6f, -0.9f, 0.8f);
    return face.Done();
}

/// The slope that the bulldozer climbs at a turn, from one row to the next.
Art Ramp(bool risingRight) {
    const std::string path = risingRight ? "M-1.6-1.9L1.6 1.6V-1.9Z" : "M1.6-1.9L-1.6 1.6V-1.9Z";
    return Sketch(3.2f, 3.6f).Pen(SOIL_DARK, 0.06f).Path(path, SOIL).Done();
}

// The index makes the node's name unique and picks the flag's colour; x is a position in the game
// and not a distance from START_X. Pile, flag and dust lie in front of the bulldozer's body.
void Pile(const Node& game, int index, float x, int row) {
    const Node pile = game.Child(Format("soil_{}", index)).At(x, RowY(row) + 0.7f).Order(12);
    pile.Child("mound").Picture(Mound(), 2.4f);
    // The flag has states of its own, apart from the pile's, so it can fly off, spin and fade
    // while the mound squashes.
    pile.Child("flag")
        .Picture(Flag(Inks::Rainbow(index)), 1.2f)
        .At(0.3f, 0.95f)
        .Order(13)
        .StartState("stand", Sway(1.6f, 8).Loop())
        .State("Out", SlideTo(0.7f, {0.8f, 2.5f}) + Spin(0.7f, -1) + FadeOut(0.7f))
        .OnTrigger("Out", "Out");
    pile.Child("dust").Puff(Ink(SOIL).Lighter(0.2f), 1.4f);
    pile.CircleTrigger(0.75f).Add<Soil>();
    pile.StartState("rest", Hold(0.2f)).Reaction("Tap", Squash(0.4f, 0.3f));
}

/// What stands on the rows, clear of the piles, the ramps and the finish: a building site's cones and sign below,
/// trees, bushes and flowers on the hilltop under the sky.
void SiteScenery(const Node& game) {
    struct Thing {
        Art art;
        float size, x;
        int row;
    };
    // Places are given relative to START_X, so the scenery moves along if the start does. Anything
    // new has to keep clear of the pile positions in BulldozerGame, which are written there
    // separately.
    const Thing things[] = {
        {Art("construction"), 1.5f, START_X - 5.5f, 0},
        {Scenery::Rock(), 1.2f, START_X + 8.5f, 0},
        {Art("construction"), 1.4f, START_X + 14.5f, 0},
        {Scenery::Grass(), 0.9f, START_X + 4.5f, 0},
        {Scenery::Bush(), 1.6f, START_X + 6, 1},
        {Scenery::Rock(0xa59c92), 1.1f, START_X + 13, 1},
        {Art("construction"), 1.4f, START_X + 22, 1},
        {Scenery::Grass(), 0.9f, START_X + 1.5f, 1},
        {Art("construction"), 1.4f, START_X - 6.5f, 2},
        {Scenery::Rock(), 1.2f, START_X + 2, 2},
        {Scenery::Bush(), 1.5f, START_X + 10, 2},
        {Scenery::Tree(), 4.2f, START_X - 12, 3},
        {Scenery::Fir(), 3.6f, START_X - 4, 3},
        {Scenery::Bush(), 1.8f, START_X + 3, 3},
        {Scenery::Flower(Inks::YELLOW), 0.8f, START_X + 6.5f, 3},
        {Scenery::Tree(0x7fcf5a), 3.8f, START_X + 12, 3},
        {Scenery::Flower(Inks::PINK), 0.8f, START_X + 17, 3},
        {Scenery::Fir(), 3.2f, START_X + 21.5f, 3},
        {Scenery::Bush(), 1.6f, START_X + 35, 3},
    };
    // The middle is set slightly less than half the size above the grass. For a picture as tall as
    // its size, the foot sinks by 0.1 plus a twentieth of the size: 0.15 for a size of 1, which
    // avoids a gap below it.
    for (const Thing& thing : things)
        game.Child("scenery")
            .Picture(thing.art, thing.size)
            .At(thing.x, RowY(thing.row) - 0.1f + thing.size * 0.45f)
            .Order(5);
}

Node BulldozerGame(Pack& pack) {
    const Node game = pack.Template("bulldozer_game");
    // The hill's face below each row, behind the bulldozer on the row beneath.
    // Tiles of it reach past the rows' ends, so that no screen up to 21:9 sees beyond the hill.
    for (int row = -1; row < 4; ++row)
        for (int tile = 0; tile < 5; ++tile)
            game.Child(Format("face_{}", row + 1))
                .Picture(HillFace((tile + row + 1) % 4), FACE_W)
                .At(ROW_LEFT - 7.5f + FACE_W * (float(tile) + 0.5f) - 0.05f * float(tile),
                    RowY(row) - Bulldozer::CLIMB / 2)
                .Order(1);
    // Three ledges of 25 at steps of 24.5 overlap by 0.5, which hides the joints. They reach from
    // x = -30.75 to 43.25, well past the row's ends. Lowering them by 0.45 brings the top of the
    // grass exactly to RowY.
    for (int row = 0; row < 4; ++row)
        for (int tile = 0; tile < 3; ++tile)
            game.Child(Format("row_{}", row))
                .Picture(Ledge(), 25)
                .At(ROW_LEFT - 11.5f + 24.5f * (float(tile) + 0.5f), RowY(row) - 0.45f)
                .Order(3);
    SiteScenery(game);
    // The ramps trace the route: right along row 0, left along row 1, right along row 2, then up
    // to row 3, where the finish at x = 28 stands close to the last climb.
    game.Child("ramp_1").Picture(Ramp(true), 3.6f).At(ROW_RIGHT - 1.2f, RowY(0) + 1.75f).Order(2);
    game.Child("ramp_2").Picture(Ramp(false), 3.6f).At(ROW_LEFT + 1.2f, RowY(1) + 1.75f).Order(2);
    game.Child("ramp_3").Picture(Ramp(true), 3.6f).At(ROW_RIGHT - 1.2f, RowY(2) + 1.75f).Order(2);
    game.Child("finish").Picture(Art("chequered-flag"), 2).At(START_X + 30, RowY(3) + 1.2f).Order(4).Idle(Sway(2, 8));
    for (const float x : {-14.0f, -4.0f, 7.0f, 18.0f, 28.0f})
        game.Child("cloud").Picture(Scenery::Cloud(), 3.2f).At(x, RowY(3) + 4 + 0.4f * std::sin(x)).Order(0);

    // Numbers run on across both loops, so no two piles share a name. Rows 0 and 2 take 0 to 5 and
    // the middle row 6 to 8, so a pile's number does not tell when it is reached.
    int index = 0;
    for (const int row : {0, 2})
        for (const float x : {19.5f, 23.5f, 27.5f})
            Pile(game, index++, START_X + x, row);
    // The middle row is travelled leftwards, hence the falling offsets: x = -4.5, -8 and -11.5.
    for (const float x : {-2.5f, -6.0f, -9.5f})
        Pile(game, index++, START_X + x, 1);

    const Node dozer = game.Child("bulldozer").At(START_X, RowY(0) + 1.25f);
    dozer.Child("body").Picture(FacingRight("bulldozer"), 4.4f).Order(10);
    dozer.Trigger({3.8f, 2.4f}).Touchable();
    // The body's trigger ends at x = 1.9 and the blade's covers 2.0 to 2.6, so driving forward
    // brings a pile to the blade first.
    const Node blade = dozer.Child("blade").At(2.3f, -0.5f).Trigger({0.6f, 1.2f});
    blade.Add<BulldozerMover>();
    const Node dust = dozer.Child("dust").At(-2.1f, -0.9f).Smoke(Ink(SOIL).Lighter(0.35f), 1.1f).Order(11);
    // The movements act on the body child. Shaking or squashing the bulldozer's own node would
    // also disturb the blade's trigger and the point that the camera follows.
    dozer.StartState("idle", Breathe(0.8f, 0.012f).On("body").Loop())
        .Reaction("Work", Shake(0.25f, 0.12f).On("body") + Squash(0.25f, 0.08f).On("body"))
        .Reaction("Run", Bob(0.25f, 0.08f).On("body").Repeat(5));
    const auto follow = dozer.Add<CameraFollowTarget>();
    follow->offset = {0, 1.6f};
    // The limits run from x = -9 to 22, which is 10 and 9 inside the row's ends, so the view stops
    // before the ends of the hill come into sight. The lower y limit equals the camera's height
    // when the offset is counted from the grass of row 0.
    follow->lowest = {START_X - 7, RowY(0) + 1.6f};
    follow->highest = {START_X + 24, RowY(3) - 0.5f};

    const auto bulldozer = dozer.Add<Bulldozer>();
    bulldozer->bulldozerMover = blade;
    bulldozer->dust = dust;
    bulldozer->bgmClip = pack.Clip("bulldozer_bgm", Sound(Tune::March).Louder(-3));
    bulldozer->touchClip = pack.Clip("bulldozer_tap", Effect::Bump);
    bulldozer->duoungClip = pack.Clip("pile_pushed", Effect::Thud);
    bulldozer->constructionClip = pack.Clip("engine", Sound(Effect::Engine).Lasting(1.6f).Louder(-8));
    // Made as a template of the pack and not as a child of the game, unlike the dust above, which
    // stays attached to the bulldozer.
    bulldozer->particle = pack.Template("soil_burst").Puff(SOIL, 2).Order(14);
    game.Child("opening").Plays("Tap the bulldozer again and again, and it pushes the dirt away!");
    return game;
}

// The garbage truck.

constexpr float PLAZA_W = 14, PLAZA_H = 8, PLAZA_Y = -1;
// Eighty pixels per unit both ways: 14 x 80 = 1120 and 8 x 80 = 640. If the plaza changes size,
// these have to change in the same proportion, or the tiles come out stretched.
constexpr int FLOOR_WIDTH = 1120, FLOOR_HEIGHT = 640;
constexpr Ink TILE = 0xf2e6cf, GROUT = 0xd8c6a6, MUD = 0x8a6a45;

/// The plaza's tiles, clean or muddy.
Art Plaza(bool clean) {
    // Both versions share their size and the grid of joints, so the clean picture fits exactly
    // over the muddy one wherever it is brought out.
    Sketch plaza(PLAZA_W, PLAZA_H);
    plaza.Box(0, 0, PLAZA_W, PLAZA_H, clean ? TILE : Ink(0xcdbb9b));
    // Steps of 1 from a whole number are exact in floating point, so the last line, on the plaza's
    // far edge, is drawn as well.
    for (float x = -PLAZA_W / 2; x <= PLAZA_W / 2; x += 1)
        plaza.Line({{x, -PLAZA_H / 2}, {x, PLAZA_H / 2}}, GROUT, 0.05f);
    for (float y = -PLAZA_H / 2; y <= PLAZA_H / 2; y += 1)
        plaza.Line({{-PLAZA_W / 2, y}, {PLAZA_W / 2, y}}, GROUT, 0.05f);
    if (clean) {
        for (const Vec2 at : {Vec2{-5, 2.5f}, {-1.5f, -2}, {3, 1.5f}, {5.5f, -3}, {0.5f, 3.3f}, {-4, -3.2f}})
            plaza.Put(Art::Star(Inks::WHITE), at.x, at.y, 0.5f);
    } else {
        for (int i = 0; i < 22; ++i) {
            // Seven shares no factor with 22, so the 22 blots stand in 22 different columns. Blot
            // 4 has 28 % 22 = 6 and 20 % 21 = 20, giving x = -2.8 and y = 3.3.
            const float x = -6.4f + 0.6f * float((i * 7) % 22), y = -3.5f + 0.34f * float((i * 5) % 21);
            plaza.Oval(x, y, 0.9f + 0.3f * float(i % 3), 0.5f + 0.2f * float(i % 2), Ink(MUD).Faded(0.55f));
        }
        plaza.Line("M-6 -2Q-4 -1 -2 -2.5Q0 -4 2 -2.8", Ink(MUD).Faded(0.5f), 0.25f);
        plaza.Line("M1 2.5Q3 3.2 5.5 2", Ink(MUD).Faded(0.5f), 0.25f);
    }
    return plaza.Done();
}

// Drawn upright in a unit square and turned at the very end, so its points are easiest to edit as
// a standing can. The bottle below works the same way.
Art CrushedCan(Ink ink) {
    return Sketch(1, 1)
        .Pen(Ink(ink).Darker(0.35f), 0.03f)
        .Path("M-.3.38L.28.42L.22.1L.3-.08L.24-.42L-.26-.4L-.2-.1L-.3.1Z", ink)
        .Pen(Inks::NONE, 0)
        .Box(0, 0.35f, 0.5f, 0.08f, 0xd6d6dc, 0.03f)
        .Line("M-.22.05L.2-.02", Inks::WHITE, 0.06f)
        .Done()
        .Rotated(60);
}

Art PlasticBottle(Ink plastic) {
    return Sketch(1, 1)
        .Pen(Ink(plastic).Darker(0.4f), 0.025f)
        .Path("M-.06.3H.06Q.08.2.17.13Q.21.08.21 0V-.42H-.21V0Q-.21.08-.17.13Q-.08.2-.06.3Z", plastic)
        .Box(0, 0.36f, 0.16f, 0.12f, Inks::BLUE, 0.03f)
        .Pen(Inks::NONE, 0)
        .Box(0, -0.14f, 0.42f, 0.18f, Inks::WHITE)
        .Done()
        .Rotated(-70);
}

// The skins are painted first and the stem last, so that the stem covers the place where they
// meet.
Art Peel() {
    return Sketch(1, 1)
        .Pen(0x9a7420, 0.03f)
        .Path("M-.04.1Q-.4.05-.42-.3Q-.26-.12-.04-.08Z", 0xffd43b)
        .Path("M.04.1Q.4.05.42-.3Q.26-.12.04-.08Z", 0xffd43b)
        .Path("M-.07.05Q-.1-.3 0-.44Q.08-.3.07.05Z", 0xf5c02a)
        .Path("M-.08.08Q-.1.32-.05.38H.05Q.1.32.08.08Z", 0xf2c230)
        .Done();
}

Art CrumpledPaper() {
    return Sketch(1, 1)
        .Pen(0x98a2b3, 0.03f)
        .Polygon({{-0.38f, 0.08f},
                  {-0.22f, 0.36f},
                  {0.08f, 0.3f},
                  {0.34f, 0.38f},
                  {0.4f, 0.02f},
                  {0.28f, -0.32f},
                  {-0.04f, -0.38f},
                  {-0.34f, -0.28f}},
                 0xf6f7fb, 0.06f)
        .Line("M-.24.18L0 .04L.2.24M0 .04L.06-.24M-.26-.12L0 .04L.28-.06", 0xb9c1cf, 0.025f)
        .Done();
}

void Rubbish(const Node& game, Pack& pack) {
    // Each kind pairs a picture with the sound it makes. Kinds are dealt out in this order, so
    // their order decides what lies where.
    const std::vector<std::pair<Art, Sound>> kinds = {
        {CrushedCan(Inks::RED), Effect::Clang},
        {PlasticBottle(Ink(Inks::SKY).Faded(0.9f)), Effect::Pop},
        {Peel(), Effect::Squish},
        {CrumpledPaper(), Effect::Flip},
        {Art("rolled-up-newspaper"), Effect::Flip},
        {Art("cup-with-straw"), Effect::Pop},
        {Art("package"), Effect::Thud},
        {CrushedCan(Inks::GREEN), Effect::Clang},
        {Art("bone"), Effect::Munch},
        {Art("fallen-leaf"), Effect::Whoosh},
    };
    // One clip is made per kind, and pieces of the same kind share it.
    List<Ref<SoundClip>> sounds;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        sounds.Add(pack.Clip(Format("trash_{}", k), kinds[k].second));
    const float xs[] = {-5.2f, -2.6f, 0, 2.6f, 5.2f}, ys[] = {1.4f, -1.1f, -3.6f};
    int index = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            // The truck's trigger reaches down to y = 1.3 at the start, so a piece at (0, 1.4)
            // would touch it at once. The skip comes before the index is raised, so the names
            // still run from trash_0 to trash_13 without a gap.
            if (row == 0 && column == 2)
                continue; // where the truck waits
            // Fourteen pieces share ten kinds, so pieces 10 to 13 repeat kinds 0 to 3.
            const std::size_t kind = std::size_t(index) % kinds.size();
            // A repeatable shift that breaks up the grid. For piece 1 it is 0.3 x sin(2.1), about
            // 0.26, so the piece moves from (-2.6, 1.4) to about (-2.34, 1.27).
            const float jitter = 0.3f * std::sin(float(index) * 2.1f);
            const Node piece = game.Child(Format("trash_{}", index))
                                   .Picture(kinds[kind].first, 1.5f)
                                   .At(xs[column] + jitter, ys[row] - jitter * 0.5f)
                                   .Order(8)
                                   .CircleTrigger(0.55f)
                                   .Idle(Wobble(2.5f, 4), 0.2f * float(index));
            piece.Add<Trash>()->clip = sounds[int(kind)];
            ++index;
        }
}

Node GarbageGame(Pack& pack) {
    const Node game = pack.Template("garbage_game");
    game.Backdrop(Theme::Town);
    // Doubled to 32 by 5, the lawn spans y from -9.95 to -4.95 and fills the view below the plaza,
    // whose own lower edge is at -5.
    game.Child("lawn").Picture(Art::Box(16, 2.5f, 0x93d45e, 0, Finish::Flat), 16).Scaled(2).At(0, -7.45f).Order(1);
    game.Child("kerb")
        .Picture(Art::Box(PLAZA_W + 0.6f, PLAZA_H + 0.6f, 0xb8a98e, 0.3f, Finish::Matte), PLAZA_W + 0.6f)
        .At(0, PLAZA_Y)
        .Order(1);
    const Ref<Texture> dirty = pack.Texture(Plaza(false), FLOOR_WIDTH, FLOOR_HEIGHT, "plaza_dirty");
    const Node floor =
        game.Child("floor").At(0, PLAZA_Y).Quad({PLAZA_W, PLAZA_H}, Material::Create(dirty)).MeshTarget();
    // The canvas sits on the quad that shows the dirty texture, and the painter below brings the
    // clean texture out on it.
    floor.Add<Painter::InkCanvas>()->paintSet = {Painter::PaintSet()};
    // Layers from back to front are lawn and kerb 1, painted floor 2, clean floor 3, rubbish 8 and
    // truck 20. The quads are meshes, so theirs is set on the renderer.
    floor.Get<MeshRenderer>()->sortingOrder = 2;
    const Ref<Texture> clean = pack.Texture(Plaza(true), FLOOR_WIDTH, FLOOR_HEIGHT, "plaza_clean");
    const auto manager = game.Child("floor_painter").Add<ColorGameManager>();
    manager->texture = clean;
    // A stamp spans a quarter of the plaza each way: an oval the size of the truck.
    manager->brushTexture = pack.Texture(Sketch(1, 1).Oval(0, 0, 0.9f, 0.9f, Inks::WHITE), 64, 64, "floor_brush");
    // The clean floor shown at the end is the picture that the painting brings out, where it stands: a picture of its
    // own at the sprites' size took twice the memory on the device, over the ending, and a decoding as it came.
    const Node shine =
        game.Child("floor_clean").At(0, PLAZA_Y).Quad({PLAZA_W, PLAZA_H}, Material::Create(clean)).Hidden();
    shine.Get<MeshRenderer>()->sortingOrder = 3;
    Rubbish(game, pack);

    const Node truck = game.Child(GarbageTruck::NAME).At(0, 2.2f);
    // The bobbing is on the body alone, which keeps the truck's trigger and its position steady.
    truck.Child("body").Picture(FacingRight("garbage_truck"), 3.6f).Order(20).Idle(Bob(1.6f, 0.05f));
    truck.Trigger({3.3f, 1.8f}).Touchable();
    const Node stars = truck.Child("stars").Glitter({3.4f, 2}, 0.9f).Order(21);
    const auto garbage = truck.Add<GarbageTruck>();
    garbage->starParticle = stars.Get<ParticleEmitter>();
    garbage->popParticle = pack.Template("trash_pop").Sparkles(1.3f).Order(22);
    garbage->endingParticle = game.Child("ending").At(0, 1).ConfettiRain({16, 2}).Order(30);
    // The hidden clean floor is handed to the truck, which needs it for the ending.
    garbage->floorClean = shine;
    garbage->bgmClip = pack.Clip("garbage_bgm", Sound(Tune::Stroll).Louder(-3));
    garbage->vacumClip = pack.Clip("vacuum", Sound(Effect::Wind).Lasting(1.4f).Louder(-10));
    garbage->allCleanClip = pack.Clip("all_clean", Sound(Effect::Sparkle).Then("All clean! What a shiny street!"));
    game.Child("opening").Plays("Hold the garbage truck and drive it over the rubbish!");
    return game;
}

// The number path.

/// Where the car starts, the five boxes and the finish, along each of the three roads.
struct Road {
    Vec2 start;
    Vec2 boxes[5];
    Vec2 finish;
    int special; ///< The box that is a present.
};
// The first road is level, the second zigzags and the third climbs steadily. The last number
// counts from zero, so 3 makes the box numbered 4 the present.
constexpr Road ROADS[] = {
    {{-7.6f, -1.6f}, {{-4.8f, -1.6f}, {-2.4f, -1.6f}, {0, -1.6f}, {2.4f, -1.6f}, {4.8f, -1.6f}}, {8, -1.6f}, 3},
    {{-7.6f, -2.6f}, {{-4.8f, -1.8f}, {-2.4f, 0.6f}, {0, -1.8f}, {2.4f, 0.6f}, {4.8f, -1.8f}}, {8, 0.2f}, 1},
    {{-7.6f, -3.6f}, {{-4.8f, -2.7f}, {-2.4f, -1.6f}, {0, -0.5f}, {2.4f, 0.6f}, {4.8f, 1.7f}}, {8, 2.4f}, 2},
};
constexpr Ink BOX_INKS[] = {0xf0413c, 0xff9226, 0xffc21f, 0x4cc247, 0x2f86f0};

Art NumberBox(int number, Ink ink, bool present) {
    Sketch box(1.8f, 1.8f);
    box.Pen(Ink(ink).Darker(0.35f), 0.07f).Box(0, 0, 1.7f, 1.7f, ink, 0.2f).Pen(Inks::NONE, 0);
    if (present)
        box.Box(0, 0, 0.28f, 1.7f, Inks::WHITE)
            .Box(0, 0.55f, 1.7f, 0.22f, Inks::WHITE)
            .Put(Art("ribbon"), 0, 0.85f, 0.8f);
    // On a present the number moves down by 0.2 to leave room for the ribbon at the top.
    box.Put(Art::Text(std::to_string(number), Inks::WHITE, Ink(ink).Darker(0.45f)), 0, present ? -0.2f : 0, 1.3f);
    return box.Done();
}

Art RoadArt(const Road& road) {
    std::vector<Vec2> points{road.start};
    for (const Vec2 box : road.boxes)
        points.push_back(box);
    points.push_back(road.finish);
    // The points are lowered so that the road passes beneath the car and the boxes. The reference
    // in the loop is needed, since a copy would leave the list unchanged.
    for (Vec2& point : points)
        point.y -= 0.55f;
    // The wide grey line goes first and the thin pale one over it as a centre line. The sketch is
    // 18 wide and shown at 18, so the table's coordinates hold in the picture unscaled.
    return Sketch(18, 9).Line(points, 0x6b6f7a, 1.5f).Line(points, 0xfff4dc, 0.1f, 0.35f).Done();
}

// Builds one complete road with its own car, boxes and animation states, hidden until it is
// chosen. The index must be 0 to 2, a valid place in ROADS.
void Layout(const Node& path, int index) {
    const Road& road = ROADS[index];
    const Node layout = path.Child(Format("road_{}", index)).Hidden();
    layout.Child("road").Picture(RoadArt(road), 18).Order(2);
    layout.Child("finish").Picture(Art("chequered-flag"), 1.8f).At(road.finish.x - 0.3f, road.finish.y + 0.6f).Order(3);

    const Node car = layout.Child("tollo_car_drive").At(road.start.x, road.start.y - 0.2f);
    car.Child("body").Picture(FacingRight("car"), 2.5f).Order(20).Trigger({2.1f, 0.9f});
    // The collider is created together with the body but starts switched off, so it takes no part
    // in contacts until it is enabled.
    car.Find("body").Get<BoxCollider2D>()->SetEnabled(false);
    car.StartState("Idle", Breathe(1, 0.015f).On("body").Loop());
    Vec2 from = road.start;
    // Adds one driving state from where the last one ended, as a shift from the car's start.
    // Because it updates the captured position, the calls must follow the order of travel. On the
    // first road Drive0 slides from 0 to -4.8 - 0.9 + 7.6 = 1.9, and Drive1 goes on from 1.9 to
    // 4.3.
    const auto leg = [&](const std::string& state, Vec2 to, float seconds) {
        car.State(state, Slide(seconds, from - road.start, to - road.start) + Bob(seconds, 0.08f).On("body"))
            .OnTrigger(state, state);
        from = to;
    };
    const auto carGame = car.Add<Car>();
    for (int box = 0; box < 5; ++box) {
        const bool present = box == road.special;
        const Vec2 at = road.boxes[box];
        // Stops 0.9 short of the box's middle, which is half the box's width of 1.8, so the car's
        // middle comes to its left edge.
        leg(Format("Drive{}", box), at - Vec2(0.9f, 0), 1.1f);
        const Node crate = layout.Child((present ? "gvt_box_" : "box_") + std::to_string(box))
                               .Picture(NumberBox(box + 1, BOX_INKS[box], present), 1.8f)
                               .At(at.x, at.y + 0.3f)
                               .Order(10)
                               .Trigger()
                               .Touchable();
        crate.Child("top").At(0, 0.9f);
        // The index counts from zero while the face shows one more: box 0 reads "1".
        crate.Add<CarGameBox>()->boxIdx = box;
        // Idle pulses until another trigger comes, while Move tips the box over, pushes it aside
        // and fades it in the same 0.6 seconds.
        crate.StartState("rest", Hold(0.2f))
            .State("Idle", Pulse(0.7f, 1.12f).Loop())
            .State("Move", Turn(0.6f, 0, -80) + Slide(0.6f, {0, 0}, {1.2f, -0.6f}) + FadeOut(0.6f))
            .OnTrigger("Idle", "Idle")
            .OnTrigger("Move", "Move");
        // Added in order, so a place in this list equals the boxIdx of its box.
        carGame->boxAnimators.Add(crate.Get<Animator>());
    }
    // The last leg starts from the stop at the fifth box, so it must come after the loop. It ends
    // 1.5 beyond the finish, carrying the car past the flag.
    leg("Drive5", road.finish + Vec2(1.5f, 0), 1.4f);
}

Node PathGame(Pack& pack) {
    const Node path = pack.Template("pathfinder_game");
    path.Add<QBBaseFramework>();
    // All three roads are built in the same place and hidden; showing one of them is left to the
    // running game.
    for (int index = 0; index < 3; ++index)
        Layout(path, index);
    path.Backdrop(Theme::Meadow);
    // The meadow goes on below the backdrop, which ends 5 below the middle, where a square screen shows more height.
    path.Child("lawn").Picture(Art::Box(16, 2.5f, 0x93d45e, 0, Finish::Flat), 16).Scaled(2).At(0, -7.45f).Order(1);
    const Node stars = path.Child("fx_star").Order(30);
    stars.Child("star").Picture(Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.06f), 2).Hidden();
    // The reaction shows the star, then pops and spins it together, while the hold keeps the state
    // going for 0.7 seconds.
    stars.StartState("rest", Hold(0.1f))
        .Reaction("tap", Show("star") + Pop(0.3f).On("star") + Spin(0.7f, 0.5f).On("star") + Hold(0.7f));
    const auto manager = path.Add<CarGameManager>();
    manager->bgmClip = pack.Clip("path_bgm", Sound(Tune::Race).Louder(-4));
    manager->wrongClip = pack.Clip("box_wrong", Effect::Boing);
    manager->rightClip = pack.Clip("box_right", Effect::Chime);
    manager->pongClip = pack.Clip("honk", Effect::Horn);
    manager->gvtClip = pack.Clip("present", Effect::Magic);
    manager->racingClip = pack.Clip("racing", Effect::Zoom);
    manager->vroomClip = pack.Clip("vroom", Sound(Effect::Engine).Lasting(0.8f).Louder(-6));
    manager->boxClip = pack.Clip("box_knocked", Effect::Crash);
    path.Child("opening").Plays("Tap the boxes in order: one, two, three, four, five!");
    return path;
}

}

RECIPE("lb_motorvale_game") {
    const Node root = pack.Controller().Touches();
    // The painter paints only the garbage truck's floor, and only while the truck is held.
    const Node camera = root.Child("Main CameraColor").MainCamera(5, Color::Hex(0xbfe6fb));
    camera.Add<CameraKeepsWidth>()->halfWidth = 6.3f;
    camera.Add<VehicleTown::MousePainter>()->lerpLate = 10;
    root.Child("Stage");
    root.Child("Game");
    root.Add<MotorValeGameBundleManager>();

    // Each game is built in full while the arguments are evaluated, so the asset receives a
    // finished template. The key becomes the end of the asset's name, as in
    // motorvale_game_bulldozer.
    Data(pack, "bulldozer", BulldozerGame(pack));
    Data(pack, "garbagetruck", GarbageGame(pack));
    Data(pack, "pathfinder", PathGame(pack));
}

}
