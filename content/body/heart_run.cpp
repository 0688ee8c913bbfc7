#include "content/kit/backdrops/scenery.h"
#include "content/kit/kit.h"
#include "games/body/heart_run/hear_run.h"
#include "games/body/shared/my_body_adapters.h"

namespace Quorbel::Kit {
namespace {

using namespace MyBody;
using Dev::MyBodyHeartRunGameFramework;

// The track runs from the bottom of the screen to a vanishing point on the horizon. A thing at depth d lies 1/d as far
// from that point as at depth 1, where the ground meets the bottom of the screen, and is 1/d as large.
constexpr float HORIZON = 0.8f;
constexpr float GROUND_DROP = 5.8f;
constexpr float TRACK_HALF = 3.9f;
/// The path of the side items, from out of sight at the bottom corners to a dot on the horizon.
constexpr float DEPTHS[] = {0.4f, 0.75f, 1.1f, 1.6f, 2.3f, 3.3f, 4.8f, 7, 11, 20};
constexpr float TREE_SIDE = 6.4f, TREE_HEIGHT = 3.4f;
constexpr float GRASS_SIDE = 4.6f, GRASS_HEIGHT = 1.1f;
/// The light bands across the track, a little narrower than it.
constexpr float BAND_WIDTH = 1.7f * TRACK_HALF, BAND_LENGTH = 0.55f;
constexpr Vec2 RUNNER_AT = {0, -2.1f};
constexpr float RUNNER_HEIGHT = 3.9f;

constexpr Ink SKY_TOP = 0x7fcaff, SKY_LOW = 0xd9f2ff, HILLS = 0xb4e39a, FIELD_TOP = 0xa6de7c, FIELD_LOW = 0x72c650;
constexpr Ink TRACK = 0xf28c62, TRACK_EDGE = 0xfff6ea, HEART = 0xff5a7a;

/// A point on the ground at depth `depth`, `side` units across at depth 1; `lift` raises it by a share of the size
/// there.
Vec3 OnGround(float side, float depth, float lift = 0) {
    return {side / depth, HORIZON - GROUND_DROP / depth + lift / depth, depth * 0.25f};
}

Art Field() {
    Sketch field(24, 10);
    const std::string top = Format("{}", HORIZON);
    field.Path("M-12 5L12 5L12 " + top + "L-12 " + top + "Z", SKY_TOP, SKY_LOW)
        .Oval(-7.5f, HORIZON, 10, 2.4f, HILLS)
        .Oval(6.5f, HORIZON, 11, 2.8f, HILLS)
        .Oval(0.5f, HORIZON, 6, 1.2f, HILLS.Darker())
        .Path("M-12 " + top + "L12 " + top + "L12 -5L-12 -5Z", FIELD_TOP, FIELD_LOW);
    const float far = 0.16f;
    field
        .Polygon({{-TRACK_HALF - 0.35f, -5}, {TRACK_HALF + 0.35f, -5}, {far + 0.02f, HORIZON}, {-far - 0.02f, HORIZON}},
                 TRACK_EDGE)
        .Polygon({{-TRACK_HALF, -5}, {TRACK_HALF, -5}, {far, HORIZON}, {-far, HORIZON}}, TRACK);
    return field.Done();
}

/// A still side item on each point of the path; the game moves them.
void AddSide(const Node& holder, const List<Art>& looks, float side, float height, bool mirrored) {
    for (int i = 0; i < std::ssize(DEPTHS); ++i) {
        const float depth = DEPTHS[i];
        const Vec3 at = OnGround(side, depth, height / 2);
        const Node item = holder.Child(Format("item_{}", i))
                              .Picture(looks[i % looks.Count()], height)
                              .Order(2)
                              .FlipX(mirrored && i % 2 == 0);
        item->SetLocalPosition(mirrored ? Vec3{-at.x, at.y, at.z} : at);
        item->SetLocalScale(Vec3{1 / depth, 1 / depth, 1});
    }
}

/// The bands across the track, each with a target on the next point of the path.
void AddFloor(const Node& floor, const Node& targets) {
    const Art dash = Art::Box(BAND_WIDTH, BAND_LENGTH, TRACK.Lighter(), 0.1f, Finish::Flat);
    for (int j = 0; j + 1 < std::ssize(DEPTHS); ++j) {
        const auto pose = [](const Ref<SceneObject>& object, float depth) {
            object->SetLocalPosition(OnGround(0, depth));
            // Lying on the ground, a band thins with the square of its depth.
            object->SetLocalScale(Vec3{1 / depth, 1 / (depth * depth), 1});
        };
        pose(floor.Child(Format("stripe_{}", j)).Picture(dash, BAND_WIDTH).Order(1), DEPTHS[j]);
        pose(targets.Child(Format("target_{}", j)), DEPTHS[j + 1]);
    }
}

Figure Runner() {
    return Figure(Who::Girl).Wearing(0x3fa7ff).Colored(0x6b3e2e);
}

/// The runner's four faces, from a calm smile to puffing at full speed; its one state runs them all.
Node AddRunner(const Node& player) {
    const Node runner = player.Child("runner");
    const Mood moods[] = {Mood::Happy, Mood::Joyful, Mood::Talking, Mood::Surprised};
    std::optional<Motion> run;
    for (int face = 0; face < 4; ++face) {
        const std::string name = Format("face_{}", face);
        const Node look = runner.Child(name).Character(Runner(), RUNNER_HEIGHT).Hidden(face > 0);
        if (face >= 2) {
            for (const float side : {-1.f, 1.f})
                look.Child("drop").Picture("droplet", 0.42f).At(side * 1.45f, 1.05f).Order(12).Idle(Bob(0.5f, 0.08f));
        }
        const Motion own = (Acting(Act::Run) + Looking(moods[face])).On(name);
        run = run ? *run + own : own;
    }
    runner.Order(10).StartState("gm07_run", run->Loop());
    return runner;
}

Node AddWalker(const Node& player) {
    return player.Child("walker")
        .Character(Runner(), RUNNER_HEIGHT)
        .Order(10)
        .StartState("gm07_walk", Acting(Act::Walk))
        .State("gm07_fin", Acting(Act::Celebrate, 2.5f).Then(Acting(Act::Wave)));
}

Art FinishArch() {
    Sketch arch(7, 4.6f);
    arch.Pen(0x5a4a6a, 0.05f)
        .Box(-3.1f, -0.3f, 0.34f, 4, Inks::WHITE, 0.15f)
        .Box(3.1f, -0.3f, 0.34f, 4, Inks::WHITE, 0.15f)
        .Box(0, 1.75f, 6.8f, 1, Inks::WHITE, 0.2f)
        .Pen(0x5a4a6a, 0);
    for (int column = 0; column < 12; ++column) {
        for (int row = 0; row < 2; ++row) {
            if ((column + row) % 2 == 0)
                arch.Box(-3.03f + 0.55f * column + 0.275f, 1.5f + 0.5f * row, 0.5f, 0.46f, 0x33304a);
        }
    }
    for (int stripe = 0; stripe < 4; ++stripe) {
        for (const float side : {-3.1f, 3.1f})
            arch.Box(side, -1.9f + stripe * 0.9f, 0.3f, 0.4f, Inks::RED);
    }
    return arch.Done();
}

}

RECIPE("lb_heartrun") {
    const Node root = pack.Controller();
    const auto adapter = root.Add<MyBodyHeartRunGameFramework>();
    adapter->_gamePlayingPrefabParentObj = root.Child("GamePlaying");
    adapter->BGMName = "bgm";

    const Node top = pack.Template("HeartRun");
    const auto game = top.Add<HearRun>();
    top.Backdrop(Field());
    top.Child("sun").At(4.2f, 3.9f).Picture(Scenery::Sun(), 1.6f).Order(-5).Idle(Spin(30, 1));
    for (const Vec3 cloud :
         {Vec3{-1.2f, 3.6f, 1.8f}, Vec3{2.2f, 2.5f, 1.3f}, Vec3{-6.5f, 2.9f, 2}, Vec3{7, 3.4f, 1.6f}})
        top.Child("cloud").At(cloud.x, cloud.y).Picture(Scenery::Cloud(), cloud.z).Order(-4).Idle(Drift(9, 0.8f));

    const List<Art> trees = {Scenery::Tree(), Scenery::Fir(), Scenery::Tree(0x4fb36b), Scenery::Bush()};
    const List<Art> lowLeft = {Scenery::Grass(), Scenery::Flower(Inks::YELLOW), Scenery::Grass(),
                               Scenery::Flower(0xff8fc8)};
    const List<Art> lowRight = {Scenery::Flower(0xb08cff), Scenery::Grass(), Scenery::Flower(Inks::ORANGE),
                                Scenery::Grass()};
    const Node scenery = top.Child("Scenery");
    const Node treeL = scenery.Child("TreeL"), treeR = scenery.Child("TreeR");
    const Node grassL = scenery.Child("GrassL"), grassR = scenery.Child("GrassR");
    AddSide(treeL, trees, -TREE_SIDE, TREE_HEIGHT, false);
    AddSide(treeR, trees, -TREE_SIDE, TREE_HEIGHT, true);
    AddSide(grassL, lowLeft, -GRASS_SIDE, GRASS_HEIGHT, false);
    AddSide(grassR, lowRight, -GRASS_SIDE, GRASS_HEIGHT, true);
    game->treeLGroupTransform = treeL;
    game->treeRGroupTransform = treeR;
    game->grassLGroupTransform = grassL;
    game->grassRGroupTransform = grassR;
    const Node floor = scenery.Child("Floor"), targets = scenery.Child("FloorTarget");
    AddFloor(floor, targets);
    game->floorGroupTransform = floor;
    game->floorTargetGroupTransform = targets;

    game->goalObj = top.Child("goal")
                        .At(0, -0.4f)
                        .Picture(FinishArch(), 7.4f)
                        .Order(6)
                        .StartState("goal_in", Pop(0.5f).Then(Wobble(0.8f, 4)));

    const Node heart = top.Child("heart").At(-3.3f, 2.9f);
    heart.Child("glow").Picture(Art::Glow(0xffd1dc), 3.8f).Order(7);
    game->heartAni = heart.Child("gm07_heart")
                         .Puppet(Art::Heart(HEART), 2.3f, 0.5f, {0, 0.05f})
                         .Order(8)
                         .StartState("gm07_heartBeat_walk", Pulse(0.9f, 1.1f).Loop())
                         .State("gm07_heartBeat_run", Pulse(0.4f, 1.22f).Loop());

    // The tap target holds both characters, so that a tap bounces whichever shows.
    const Node player = top.Child("Player").At(RUNNER_AT).Tag("Player");
    game->walkerAni = AddWalker(player);
    game->runnerAni = AddRunner(player);
    player.Trigger({2.8f, RUNNER_HEIGHT});

    game->guidePointer =
        top.Child("guide")
            .At(RUNNER_AT.x + 0.7f, RUNNER_AT.y - 0.5f)
            .Picture(PointingHand(), 1.7f)
            .Order(14)
            .StartState("gm03_guide_tap",
                        Keys(Property::Y, {{0, 0}, {0.25f, 0.35f}, {0.5f, 0}}).Then(Pulse(0.2f, 0.9f)).Loop())
            .State("gm03_guide_out", FadeOut(0.4f));
    game->conflictParticle = top.Child("confetti").At(0, 2.5f).Confetti(1.6f).OnCue().Hidden();
    // The runner asks for the taps, as the hand shows them.
    top.Child("hello").Plays(Say("Tap me, and I will run! Tap, tap, tap, and my heart beats fast!", Voice::Child));

    const auto data = pack.Asset<MyBodyGameDataContainer>("mybody_heartrun_1");
    data->m_gameObject = top;
    data->m_soundData = pack.Sounds({{"bgm", Tune::Race}}, {{"tap", Sound(Effect::Heartbeat)}});
    data->m_locSoundData = pack.Voices({{"finish", "You made it to the finish! Your heart is beating strong!"}},
                                       {{"finish", "¡Llegaste a la meta! ¡Tu corazón late muy fuerte!"}});
}

}
