/*
 * Builds the gingerbread run: the man, the grandma who chases him, two tracks, two guides and the
 * sounds. The recipe sets up the stage, the player's place and the guides in the scene, and puts
 * the rest into the data asset. Track reads a string of letters and lays obstacles, stars and
 * checkpoints along a pair of strips; tags on the triggers tell obstacles and checkpoints apart.
 */
#include "content/running/shared_strips.h"
#include "games/running/gingerbread/running_man_game.h"

namespace Quorbel::Kit {
namespace {

using namespace Gingerbread;
using namespace Runs;
using Running::RunningData;
using Tagged = GingerbreadItemEnum;

constexpr Ink DOUGH = 0xc9803f, CRUST = 0xa8652c;
constexpr float RUNNER_X = -2.6f;
/// The man stands under a parent of this scale, which keeps his jump of 5.4 units on the screen.
constexpr float MAN_SCALE = 0.66f;
/// The door's middle, from the track's right end.
constexpr float DOOR_X = -4.2f;

struct TrackMap {
    std::string tag;
    float length;
    std::string obstacles; ///< 'j' is to jump over and 's' to slide under; a capital has its guide before it.
};

Node Man(Pack& pack) {
    // Draws the same line twice, crust under dough, which leaves a rim of (1.9 - 1.55) / 2 =
    // 0.175, close to the body's outline of 0.18.
    const auto limb = [](Vec2 end, const std::string& icing) -> Art {
        return Sketch(10, 10)
            .Line({{0, 0}, end}, CRUST, 1.9f)
            .Line({{0, 0}, end}, DOUGH, 1.55f)
            .Line(icing, Inks::WHITE, 0.2f);
    };
    const Art body = Sketch(10, 10)
                         .Pen(CRUST, 0.18f)
                         .Box(0, -1.2f, 3.6f, 4.2f, DOUGH, 1.3f)
                         .Dot(0, 2.4f, 5, DOUGH)
                         .Pen(CRUST, 0)
                         .Line("M-1.4 4q.35 .5 .7 .15t.7 .15t.7-.15t.7-.15", Inks::WHITE, 0.22f)
                         .Polygon({{0, -0.2f}, {-1.2f, 0.4f}, {-1.2f, -0.8f}}, Inks::BLUE, 0.15f)
                         .Polygon({{0, -0.2f}, {1.2f, 0.4f}, {1.2f, -0.8f}}, Inks::BLUE, 0.15f)
                         .Put(Art::Heart(Inks::PINK), 0, -1.3f, 0.85f)
                         .Put(Art::Heart(Inks::YELLOW), 0, -2.3f, 0.85f);
    const Node root = pack.Template("GingerbreadMan").Order(10);
    root.Child("man").Puppet(body, 4.4f, 0.38f, {0, 0.22f}).At(0, 2.4f);
    WithLimbs(root.Find("man"), limb({0.4f, -2}, "M-.35-1.6l.35 .25l.35-.25l.35 .25l.3-.2"), {0.9f, -2.6f},
              limb({1.9f, -0.9f}, "M1.3-1.35l.4 .25l-.1 .4l.4 .25l-.1 .3"), {1.4f, -0.5f});
    // Beside the man and not under him, so that his tilts don't turn it. Its origin is at his
    // feet, so the slide's Y scale of 0.3 lowers its top from 3.8 to 1.14 and leaves the bottom on
    // the ground.
    root.Child("reach").Trigger({0.6f, 3.8f}, {0, 1.9f}).With<Physics2DEventSender>();

    const auto held = [](Property property, float value) { return Keys(property, {{0, value}, {0.4f, value}}); };
    // Pairs of equal keys hold the pose for 0.4 s, the length of one sway. The sway goes to the
    // rig inside the man, as his own angle is held at 78.
    const Motion slide = (held(Property::Angle, 78) + held(Property::Y, -1.4f) + Looking(Mood::Joyful)).On("man") +
                         held(Property::ScaleY, 0.3f).On("reach") + Sway(0.4f, 3).On("man/rig");
    return root.StartAnimation("idle", Acting(Act::Idle).On("man"))
        .Animation("run", Acting(Act::Run).Lasting(0.6f).On("man"))
        .Animation("jump2", (Acting(Act::Surprise, 0.66f) + Wobble(0.66f, -20)).On("man"))
        .Animation("hua-xunhuan", slide)
        .Animation("hit", Acting(Act::Hit, 1.5f).On("man"));
}

/// How far grandma runs in after the man: far enough that all of her shows beside him, from a narrow screen to a wide
/// one.
constexpr float CHASE = 11.5f;

Node Grandma(Pack& pack) {
    const Node group = pack.Template("Others");
    const Figure figure = Figure(Who::Girl).Colored(0xdcdce6).Wearing(Inks::PURPLE).Hat(Hats::Cook()).Holding("spoon");
    const Node grandma = group.Child("Grandma").Character(figure, 4.2f).At(-15, -1.2f).Order(8).Hidden();
    const Art glasses = Sketch(5, 2)
                            .Pen(Inks::BROWN, 0.14f)
                            .Dot(-1, 0, 1.6f, Inks::NONE)
                            .Dot(1, 0, 1.6f, Inks::NONE)
                            .Line("M-.2 .1H.2", Inks::BROWN, 0.14f);
    // Hung on the eyes, so that the glasses follow them when she moves.
    grandma.Find(Limb::EYES).Child("glasses").Picture(glasses);
    // Counted from her place at -15: she reaches -3.5 at 0.6 s, stays until 1.5 s and is back at
    // 2.6 s, when her run ends too.
    const Motion chase =
        Keys(Property::X, {{0, 0}, {0.6f, CHASE, Ease::OutCubic}, {1.5f, CHASE}, {2.6f, 0, Ease::InQuad}});
    grandma.Animation("animation", chase + Acting(Act::Run, 2.6f));
    return group;
}

Node Marker(const Node& node, Tagged tag) {
    node.Add<ItemTag>()->itemTag = tag;
    return node;
}

/// A line across the whole height, which no jump or slide gets past.
void Checkpoint(const Node& track, float x, Tagged tag) {
    Marker(OnStrip(track, "Checkpoint", x, 0).Trigger({20, 1600}), tag);
}

// Even numbers give a round head and odd ones a slotted blade, so the tools take turns as Track
// counts its slides.
Art HangingTool(int index) {
    Sketch s(2, 7);
    s.Line("M0 3.5V-.6", Inks::BROWN, 0.07f).Box(0, -1.2f, 0.3f, 1.6f, index % 2 ? Inks::WOOD : Inks::RED, 0.15f);
    if (index % 2 == 0)
        return s.Dot(0, -2.6f, 1.8f, 0x4d5266)
            .Dot(0, -2.6f, 1.45f, 0x6b7189)
            .Line("M-.45-2.5Q-.4-2.15-.1-2.1", {0xffffff, 0.6f}, 0.1f);
    s.Box(0, -2.65f, 1.4f, 1.7f, Inks::BLUE, 0.35f);
    return s.Line("M-.35-3.1V-2.2M0-3.1V-2.2M.35-3.1V-2.2", Inks::SKY, 0.14f);
}

Art Door() {
    const std::string arch = "M-3-3V.6A3 2.6 0 0 0 3 .6V-3z";
    const Art view = Sketch(7, 7)
                         .Path(arch, 0x8fd8ff, 0xffffff)
                         .Put(Scenery::Sun(), -1.3f, 1.8f, 1.6f)
                         .Oval(-2, -1.6f, 7, 4, 0xbfebb0)
                         .Oval(1.6f, -2, 9, 5, 0x9adb66)
                         .Path("M-1.6-3Q.2-2-1-1.3Q-1.4-.5 1.2 .45H1.4Q-.4-.6 .4-1.1Q1.9-2 1.4-3z", 0xf7d9a0)
                         .Put(Scenery::Tree(), 2.2f, -0.5f, 1.6f);
    // The view is larger than the arch and is clipped to it. The frame is added after that, or the
    // clip would cut off the outer half of its stroke.
    return view.Clipped(arch).With(Sketch(7, 7).Line("M-3-2.9V.6A3 2.6 0 0 0 3 .6V-2.9", Inks::WOOD, 0.35f));
}

void Track(Pack& pack, RunningData& data, const Band& ground, const TrackMap& map) {
    // Two strips of equal length, so that stars and obstacles can share the same x.
    const Node track = AddStrip(pack, data, "Rect_Playable", map.length).Tag(map.tag + "Playable");
    const Node gold = AddStrip(pack, data, "Rect_Gold", map.length).Tag(map.tag + "Gold");
    Repeated(track, ground, map.length);
    OnStrip(track, "Door", DOOR_X, 1.1f).Picture(Door().Scaled(CANVAS_UNIT));

    const List<Art> blocks = {"cupcake", "glass-of-milk", "cheese-wedge", "honey-pot"};
    const int count = int(map.obstacles.size());
    int jumps = 0, slides = 0;
    for (int i = 0; i < count; ++i) {
        const char kind = map.obstacles[i];
        // Spreads the obstacles evenly from 28 to 30 short of the end: seven letters on a track of
        // 190 stand 132 / 6 = 22 apart. The string needs at least two letters, as a single one
        // would divide by zero.
        const float x = Math::Lerp(28, map.length - 30, float(i) / float(count - 1));
        const Node obstacle = OnStrip(track, "Obstacle", x);
        if (std::tolower(kind) == 'j') {
            Standing(obstacle, "Item", blocks[jumps++ % blocks.Count()].Outlined(Inks::BROWN, 0.02f), 1.3f);
            Marker(obstacle.Child("Block").At(0, 25).Trigger({36, 50}), Tagged::GingerbreadManBlock);
            // An arc over the block, highest in the middle at 0.4, at 0 one step out and at -1.2
            // on the ends.
            for (const float step : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
                OnStrip(gold, "star", x + 0.9f * step, 0.4f - 0.4f * step * step)
                    .Picture(Art::Shape("sparkle", Inks::GOLD), 50);
        } else {
            obstacle.Child("Item").Picture(HangingTool(slides++).Scaled(CANVAS_UNIT)).At(0, 5.1f * CANVAS_UNIT);
            Marker(obstacle.Child("Tool").At(0, 560).Trigger({70, 760}), Tagged::KitchenTool);
            for (const float step : {-1.0f, 0.0f, 1.0f})
                OnStrip(gold, "star", x + step, TRACK_Y + 0.4f).Picture(Art::Shape("sparkle", Inks::GOLD), 50);
        }
        // The guide is due 15 before its obstacle. On the track of 190 that is 7 past the obstacle
        // before, as they stand 22 apart. On the track of 146 they are 14.7 apart, so a capital
        // there would put its guide ahead of the earlier obstacle.
        if (std::isupper(kind))
            Checkpoint(track, x - 15, kind == 'J' ? Tagged::GuideJump : Tagged::GuideSlide);
    }
    // A negative x counts from the right end, so this checkpoint lies 0.3 before the next and is
    // met first.
    Checkpoint(track, -15.3f, Tagged::GingerbreadManEndPos);
    Checkpoint(track, -15, Tagged::GingerbreadManEnd);
    track.Untouchable();
    gold.Untouchable();
}

// Returned hidden, with children named "arrow" and "hand" for the callers' animations to move.
// Order 30 puts it over the man at 10.
Node Guide(const Node& root, const std::string& name, Icon arrow, const std::string& line) {
    const Node guide = root.Child(name).At(2.2f, 2.3f).Order(30).Plays(line).Hidden();
    guide.Child("card").Picture(Card(3, 3, Inks::GOLD));
    guide.Child("arrow")
        .Picture(RoundButton(arrow, arrow == Icon::Up ? Inks::GREEN : Inks::BLUE), 1.7f)
        .At(-0.2f, 0.3f);
    guide.Child("hand").Picture(PointingHand(), 1.6f).At(0.2f, 0);
    return guide;
}

RECIPE("lb_running_gingerbreadman") {
    const Node root = pack.Controller();
    const auto game = root.Add<RunningManGame>();
    // Must come before the end positions, which look up "LerpCanvas" under the root by name.
    SetUpStripStage(root, *game);
    const Node world = root.Child("WorldObjects");
    game->worldObj = world;
    game->player = world.Child("Player").At(RUNNER_X, TRACK_Y).Scaled({MAN_SCALE, MAN_SCALE});

    // The way out lies where the door comes to rest, at the view's right edge.
    const List<Vec2> way = {{-2.5f, -2.6f}, {0, -2}, {-0.4f, 0}, {1.3f, 1.5f}};
    // Names count from 1. The x is taken from the door's middle, so "endpos1" lies at -4.2 - 2.5 =
    // -6.7 and "endpos4" at -2.9, while the y is used as it stands.
    for (int i = 0; i < way.Count(); ++i)
        OnStrip(root.Find("LerpCanvas"), Format("endpos{}", i + 1), DOOR_X + way[i].x, way[i].y);

    game->guideObj =
        Guide(root, "JumpGuide", Icon::Up, "Tap to jump!")
            .Animation("animation1", Pop() + Pulse(0.6f, 0.7f).Repeat(4).On("hand") + Hop(0.6f).Repeat(4).On("arrow"));
    // The hand shrinks once and stays so, unlike the repeated taps of the jump guide, to show a
    // finger that is held down.
    game->sliderGuideObj =
        Guide(root, "SlideGuide", Icon::Down, "Hold your finger down to slide!")
            .Animation("animation2", Pop() + ScaleTo(0.4f, 0.75f).On("hand") + Squash(0.7f).Repeat(4).On("arrow"));

    auto data = pack.Asset<RunningData>("running_gingerbreadman_1");
    data->m_runningName = "gingerbreadman";
    data->m_player = Man(pack);
    data->m_otherCharactorGroup = Grandma(pack);
    const Band ground = AddScenery(pack, *data, Land::Kitchen, 140);
    // Both tracks repeat the ground band that AddScenery returns. The first has capitals and so
    // gets guide checkpoints; the second has none.
    Track(pack, *data, ground, {"GingermanGuide", 190, "JJSSjsj"});
    Track(pack, *data, ground, {"Gingerman", 146, "jsjjsjs"});

    data->m_soundData = pack.Sounds({{"gingerbreadman bgm", Sound(Tune::Race).Louder(4)}}, {},
                                    {{"grandma appears", "Come back, little cookie!"},
                                     {"jump", Effect::Jump},
                                     {"slide", Effect::Whoosh},
                                     {"gingerbread_yihee", Effect::Giggle},
                                     {"fails to jump", Effect::Bump},
                                     {"bump to kitchen tool", Effect::Clang}});
    const auto his = [](const char* line) { return Say(line, Voice::Child); };
    // "gingerbread_yihee" is a key in the sounds above as well: a giggle there, the spoken line
    // here.
    data->m_locSoundData = pack.Voices({{"gingerbread_run run", his("Run, run! Help me get away!")},
                                        {"gingerbread_lets run away2", his("Let's run away!")},
                                        {"gingerbread_ouch4", his("Ouch!")},
                                        {"gingerbread_phew2", his("Phew! That was close!")},
                                        {"gingerbread_yihee", his("Yippee! I'm free!")}});
}

}
}
