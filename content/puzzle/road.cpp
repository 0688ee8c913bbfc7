/*
 * Builds the boards of the road puzzle, in which the middle tiles of a road are dragged from a
 * tray into their gaps, after which a traveller follows the road to its end. A stage is plain
 * data, and its ordered list of stops drives everything else: the curve on a tile, the gaps and
 * their boxes, and the path of the ending. Board assembles one stage, calling back for its
 * characters, and the recipe at the end hands the boards, sounds and particles to the game.
 */
#include "content/puzzle/shared_canvas.h"
#include "games/puzzle/road/road_game.h"

namespace Quorbel::Kit {
namespace {

using namespace RoadPuzzle;
using Names = FindingRoadPuzzleSoundNames;

constexpr float TILE = 2.2f;
/// A tile's scale in the road. The game's fixed scale for the tray is four fifths of it.
constexpr float ROAD_SCALE = 50;
// The bottom row of tiles ends at 1.15 - 2.2 - 1.1 = -2.15 and the mats, 2.3 high, begin at -2.55,
// so road and tray stay clear of each other.
constexpr float TRAY_Y = -3.7f;
constexpr float SECONDS_A_TILE = 0.42f;
constexpr Ink VEIL = Inks::CREAM;
// Indexed by a tile's place in the road, so a stage can have nine stops at most. The ninth colour
// repeats the first: with nine stops those are the two ends, which have no gap to be mixed up.
constexpr Ink GROUNDS[] = {0xbdeba0, 0xffc9dd, 0xffe98f, 0xb5e4ff, 0xffc894, 0xd9c4ff, 0x9fefd2, 0xffb3ab, 0xbdeba0};

struct Stop {
    Vec2 cell; ///< From the middle of five columns and three rows.
    Art landmark;

    // Cell (-2, 1) lands at (-4.4, 3.35). The shift upwards leaves room for the tray.
    Vec2 Place() const { return cell * TILE + Vec2(0, 1.15f); }
};

struct Stage {
    std::string name;
    Theme theme;
    Ink road, marks, tray;
    std::string opening;
    // In the order of travel. Neighbours in the list must be one cell apart, sideways or up and
    // down, or the roads on their tiles won't meet at the edge.
    List<Stop> stops;
};

/// No two tiles are alike: each has its own ground and landmark, which its gap shows faintly.
Art TileArt(const Stage& stage, int index) {
    const Stop& stop = stage.stops[index];
    // The step to a neighbouring stop, or zero past either end, which makes the road of an end
    // tile start or stop in its middle.
    const auto towards = [&](int other) {
        return other < 0 || other >= stage.stops.Count() ? Vec2() : stage.stops[other].cell - stop.cell;
    };
    // Half a tile towards a neighbour is the middle of the shared edge. The ocean's second stop
    // has one neighbour to the left and one below, giving (-1.1, 0) and (0, -1.1), and the curve
    // between them is pulled towards the centre.
    const Vec2 in = towards(index - 1) * (TILE / 2), out = towards(index + 1) * (TILE / 2);
    const std::string way = Format("M{} {}Q0 0 {} {}", in.x, in.y, out.x, out.y);
    const Vec2 bend = in + out;
    // The landmark takes the corner away from the bend: for that same tile the sum is (-1.1,
    // -1.1), so it goes to the upper right at (0.55, 0.55). On a straight tile the sum is zero and
    // it goes to the upper left.
    const Vec2 corner{bend.x < 0 ? 0.55f : -0.55f, bend.y > 0 ? -0.55f : 0.55f};
    const Art ground = Sketch(TILE, TILE)
                           .Box(0, 0, TILE, TILE, GROUNDS[index].Darker(0.18f), 0.2f)
                           .Box(0, 0, TILE - 0.12f, TILE - 0.12f, GROUNDS[index], 0.15f)
                           .Line(way, Inks::WHITE, 0.95f)
                           .Line(way, stage.road, 0.8f)
                           .Line(way, stage.marks, 0.09f, 0.22f);
    return ground.Cropped({}, TILE, TILE, 0.2f).With(stop.landmark.Outlined(), corner, 0.92f);
}

// The two tile groups are shrunk by ROAD_SCALE and their children enlarged by it, so a tile can
// carry the scale that the game works with and still show at its true size. Positions inside them
// are multiplied to match: (-4.4, 3.35) is stored as (-220, 167.5).
void Road(const Node& root, const Stage& stage) {
    Pack& pack = root.GetPack();
    const auto road = root.Add<FindingRoad>();
    const Node boxes = root.Child("group_quiz_box");
    const Node fallen = root.Child("group_road_tile_fallen").Scaled(1 / ROAD_SCALE);
    const Node tiles = root.Child("group_road_tile").Scaled(1 / ROAD_SCALE);
    road->groupQuizBox = boxes;
    road->target = fallen;
    road->titles = tiles;
    const auto put = [](const Node& group, const std::string& name, Vec2 place) {
        return group.Child(name).At(place * ROAD_SCALE).Scaled(ROAD_SCALE);
    };

    // The game hides a shadow by its tile's place in the tray, so those of the tray come first. It adds white to all.
    // Each stands on a mat of its own, which goes with it: the tray is gone once the road is whole.
    const List<Vec2> slots = Row(FindingRoad::TRAY_SLOTS, {-2.4f, TRAY_Y}, {2.4f, TRAY_Y});
    for (const Vec2 slot : slots)
        put(fallen, "slot", slot);
    const Art mat = Art::Box(2.3f, 2.3f, stage.tray, 0.35f).Outlined(Inks::WHITE, 0.025f);
    for (const Vec2 slot : slots) {
        const Node shadow = put(fallen, "tray_shadow", slot)
                                .Picture(Art::Box(2, 2, Inks::WHITE, 0.25f, Finish::Flat))
                                .Tint({0, 0.6f})
                                .Order(20);
        shadow.Child("mat").Picture(mat).Order(5);
    }

    // Sorting orders, from back to front: mats 5, holes 10, shadows 20, highlights 100, tile
    // pictures 200, characters 300 and 301, sparkles 310, veil 400. A new layer has to find its
    // place among these.
    const Art hole = Sketch(TILE, TILE)
                         .Box(0, 0, TILE - 0.1f, TILE - 0.1f, Ink(0x1d2350, 0.9f), 0.2f)
                         .Line("M-0.98 -0.98H0.98V0.98H-0.98Z", Inks::WHITE, 0.07f, 0.2f);
    const auto highlight = pack.Sprite(Art::Box(TILE + 0.25f, TILE + 0.25f, Inks::YELLOW, 0.3f, Finish::Flat));
    for (int i = 0; i < stage.stops.Count(); ++i) {
        const Vec2 place = stage.stops[i].Place();
        const auto picture = pack.Sprite(TileArt(stage, i), 0, Format("road_{}", i));
        // The tile's own picture is the yellow highlight, fully transparent to begin with and an
        // eighth of a unit larger on each side. The visible art is a child above it.
        const Node tile = put(tiles, Format("road_{}", i), place).Picture(highlight).Tint(Inks::WHITE.Faded(0));
        tile.Order(100).Child("picture").Picture(picture).Order(200);
        // The UI layer matters here: the recipe stops that layer from touching itself, so tiles
        // don't trigger one another.
        tile.Trigger({TILE, TILE}).Draggable<TilePuzzle>().Layer("UI");
        // The ends of the road stay in place, so they get neither gap nor box.
        if (i == 0 || i == stage.stops.Count() - 1)
            continue;
        put(fallen, "gap_shadow", place)
            .Picture(picture)
            .Tint({0, 0.38f})
            .Order(20)
            .Child("hole")
            .Picture(hole)
            .Order(10);
        // The number matches that of the tile belonging here. This group isn't scaled, so the
        // place goes in as it is.
        const Node box = boxes.Child(Format("box_{}", i)).At(place).Trigger({0.6f, 0.6f}).With<QuizBox>();
        // A disabled collider reports no contact, so the box stays inert until it is switched on.
        box.Get<BoxCollider2D>()->SetEnabled(false);
    }
}

/// Along the road, from its first tile to just short of its last.
Motion Journey(const Stage& stage, float shortBy) {
    // Offsets are measured from the first stop, where the traveller's parent stands, and not from
    // the stop before. The ocean has seven legs, which makes 0.4 + 7 * 0.42 = 3.34 seconds. The
    // last leg is cut on its x alone, so the traveller ends to the left of the goal.
    Motion journey = Hold(0.4f);
    for (int i = 1; i < stage.stops.Count(); ++i) {
        const Vec2 offset = stage.stops[i].Place() - stage.stops[0].Place();
        const bool last = i == stage.stops.Count() - 1;
        journey = journey.Then(SlideTo(SECONDS_A_TILE, offset - Vec2(last ? shortBy : 0, 0)).Eased(Ease::Linear));
    }
    return journey;
}

void React(const Node& character, const Motion& ending) {
    character.Reacts({{"Idle", Act::Idle}, {"Right", Act::Cheer}, {"Wrong", Act::No}});
    character.State("Ending", ending).OnTrigger("Ending", "Ending");
}

void Travel(const Node& traveller, const Stage& stage, Act gait, float shortBy) {
    // The gait is given the length of the journey so that both end together, and the celebration
    // starts on arrival.
    const Motion journey = Journey(stage, shortBy);
    React(traveller, (journey + Acting(gait, journey.Seconds())).Then(Acting(Act::Celebrate, 1.2f)));
}

/// `cast` fills in who waits at the road's end and who travels it.
Node Board(Pack& pack, const Stage& stage, void (*cast)(const Stage&, const Node& host, const Node& traveller)) {
    const Node root = pack.Template(stage.name);
    const Node characters = root.Child("Characters");
    const Node host = characters.Child("Goal").At(stage.stops[stage.stops.Count() - 1].Place()).Child("Host");
    const Node traveller = characters.Child("Start").At(stage.stops[0].Place()).Child("Traveller");
    // A plain function pointer takes no lambda with captures, which is why the stage is handed
    // over as an argument.
    cast(stage, host, traveller);
    host.Order(300);
    traveller.Order(301);

    const Node scenery = root.Child("Scenery");
    scenery.Backdrop(stage.theme);
    scenery.Child("Voice").Plays(Say(stage.opening));
    // The camera's colour shows for a frame between two boards, and the new one comes out of it.
    const Node veil = scenery.Child("Veil").Picture(Art::Box(1, 1, VEIL, 0, Finish::Flat)).Scaled(40).Order(400);
    // Hidden after the fade, so that the sheet over the whole board is not left behind.
    veil.StartState("lift", FadeOut(0.3f).Then(Hide()));
    Road(root, stage);
    return AsCanvasOfSprites(root);
}

Node Ocean(Pack& pack) {
    const Stage stage{"Ocean",
                      Theme::Underwater,
                      0x3fa9f0,
                      Inks::WHITE,
                      0x2a7fc9,
                      "Oh no, the way is broken! Put the pieces back for the shark.",
                      {{{-2, 1}, {}},
                       {{-1, 1}, "tropical-fish"},
                       {{-1, 0}, "crab"},
                       {{-1, -1}, "spiral-shell"},
                       {{0, -1}, "turtle"},
                       {{1, -1}, "blowfish"},
                       {{1, 0}, "anchor"},
                       {{2, 0}, {}}}};
    return Board(pack, stage, [](const Stage& stage, const Node& host, const Node& traveller) {
        React(host.Puppet(Art("octopus").With(MouthArt(Mouth::Smile), {0, -0.08f}, 0.3f).Outlined(), 1.9f)
                  .At(0.4f, 0.3f)
                  .Tag("GrandFather"),
              Acting(Act::Celebrate));
        // The last number keeps the traveller off the host: 1.5 for the shark, 0.9 for the rabbit
        // and 1.2 for the rocket.
        Travel(traveller.Character(Who::Shark, 2.1f).At(-0.1f, 0.1f), stage, Act::Swim, 1.5f);
    });
}

Node Town(Pack& pack) {
    const Stage stage{"Town",
                      Theme::Town,
                      0x7c8299,
                      Inks::WHITE,
                      Inks::WOOD,
                      "Mend the road, so that the rabbit can get to school!",
                      {{{-2, -1}, "house"},
                       {{-1, -1}, "deciduous-tree"},
                       {{-1, 0}, "vertical-traffic-light"},
                       {{-1, 1}, "tulip"},
                       {{0, 1}, "automobile"},
                       {{1, 1}, "fountain"},
                       {{1, 0}, "bicycle"},
                       {{1, -1}, "sunflower"},
                       {{2, -1}, {}}}};
    return Board(pack, stage, [](const Stage& stage, const Node& host, const Node& traveller) {
        // Hung on the goal and not on the teacher, so the school stays still while the teacher
        // moves.
        host.Parent().Child("School").Picture("school", 2.6f).At(0.4f, 1.5f).Order(200);
        const Figure teacher = Figure(Who::Bear).Wearing(Inks::GREEN).Hat("graduation-cap");
        React(host.Character(teacher, 1.9f).At(0.5f, 0.2f).Tag("GrandFather"), Acting(Act::Celebrate));
        Travel(traveller.Character(Figure(Who::Rabbit).Holding("backpack"), 2.1f).At(0, 0.7f), stage, Act::Walk, 0.9f);
    });
}

Node Space(Pack& pack) {
    const Stage stage{"Space",
                      Theme::Space,
                      0x5a48b8,
                      Inks::YELLOW,
                      Inks::PURPLE,
                      "Now help the rocket fly to the happy planet!",
                      {{{-2, 0}, "globe-showing-americas"},
                       {{-2, -1}, "star"},
                       {{-1, -1}, "satellite"},
                       {{0, -1}, "ringed-planet"},
                       {{0, 0}, "flying-saucer"},
                       {{0, 1}, "comet"},
                       {{1, 1}, "alien"},
                       {{2, 1}, "telescope"},
                       {{2, 0}, {}}}};
    return Board(pack, stage, [](const Stage& stage, const Node& host, const Node& traveller) {
        // This host has just an idle, so the rocket alone acts out the ending.
        host.Puppet(Art::Circle(Inks::ORANGE.Lighter()), 1.9f, 0.55f).At(0.2f, -0.2f).Acts({{"Idle", Act::Idle}});
        const Art rocket = Art("rocket").With(HeadOf(Who::Cat), {0.1f, 0.1f}, 0.36f).Outlined();
        Travel(traveller.Puppet(rocket, 1.9f).At(0.15f, 0.1f), stage, Act::Swim, 1.2f);
        traveller.Child("Trail").At(-0.6f, -0.6f).Trail();
    });
}

RECIPE("lb_puzzle_findingroad") {
    // A held tile that left a neighbour would forget that it is over its gap.
    const Node root = pack.Controller().Touches().With<GameFindingRoadPuzzle>().KeepLayersApart("UI", "UI");
    // Must have the same colour as the veil, or a flash would show between two boards.
    root.Child("Camera").MainCamera(5, VEIL);

    const auto data = pack.Asset<FindingRoadPuzzleData>("puzzle_gvt_finding");
    data->m_listRoadPrefab = {Ocean(pack), Town(pack), Space(pack)};
    data->m_correctParticle = pack.Template("Sparkles").Sparkles(1.5f).Order(310);
    // The names with SCHOOL belong to the Town stage.
    data->m_soundData = pack.Sounds(
        {{Names::BGM_OCEAN, Tune::Sea}, {Names::BGM_SCHOOL, Tune::Stroll}, {Names::BGM_SPACE, Tune::Lullaby}},
        {{Names::ENDING_OCEAN, Sound(Effect::Bubbles).Then("Hello, octopus!").Then(Effect::Cheer)},
         {Names::ENDING_SCHOOL, Say("Off to school we go!").Then(Effect::Ding).Then(Effect::Cheer)},
         {Names::ENDING_SPACE, Say("Blast off!").Then(Effect::Zoom).Then(Effect::Magic)},
         {Names::RIGHT, Effect::Chime},
         {Names::WRONG, Effect::Boing},
         {Names::DROP, Effect::Fall},
         {Names::MOVER, Effect::Whoosh},
         {Names::PUZZLE, Effect::Pick}});
    // Left empty because the spoken lines sit on the boards' own voices and inside the ending
    // sounds.
    data->m_locSoundData = pack.Voices({});
}

}
}
