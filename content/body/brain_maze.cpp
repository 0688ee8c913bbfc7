#include "content/kit/kit.h"
#include "games/body/brain_maze/mybody_brain_maze_framework.h"

namespace Quorbel::Kit {
namespace {

using namespace MyBody;
using Dev::MybodyBrainMazeFramework;

/// The road's width; its walls lie on its edges.
constexpr float ROAD = 1.6f;
constexpr Ink ROAD_INK = 0xffd1e3, ROAD_EDGE = 0xe0578f;
constexpr Vec2 BULB_AT = {3.95f, -2.35f};

/// A maze: the road's corners from the start to the bulb, and which of them are waypoints. All of it lies within
/// x = ±4 and y = ±4, where a square screen lets a finger drag.
struct Maze {
    List<Vec2> route;
    List<int> waypoints;
};

List<Maze> Mazes() {
    return {
        {{{-3.3f, 2.5f},
          {0, 2.5f},
          {3.2f, 2.5f},
          {3.2f, 0},
          {0, 0},
          {-3.2f, 0},
          {-3.2f, -2.6f},
          {0, -2.6f},
          {3.4f, -2.6f}},
         {1, 4, 7}},
        {{{-3.3f, 2.5f},
          {-3.3f, 0},
          {-3.3f, -2.6f},
          {-1.1f, -2.6f},
          {-1.1f, 0},
          {-1.1f, 2.5f},
          {1.1f, 2.5f},
          {1.1f, 0},
          {1.1f, -2.6f},
          {3.4f, -2.6f}},
         {1, 4, 7}},
        {{{-3.3f, 2.5f}, {-1.2f, 2.5f}, {-1.2f, 0}, {1.2f, 0}, {1.2f, 2.5f}, {3.4f, 2.5f}, {3.4f, 0}, {3.4f, -2.6f}},
         {2, 4, 6}},
    };
}

Vec2 NormalOf(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).Normalized();
    return {-along.y, along.x};
}

/// The route moved sideways by `distance` (left of the way along it), with mitred corners.
List<Vec2> Beside(const List<Vec2>& route, float distance) {
    List<Vec2> side;
    for (int i = 0; i < route.Count(); ++i) {
        const Vec2 before = NormalOf(route[Math::Max(i - 1, 0)], route[Math::Max(i, 1)]);
        const Vec2 after = NormalOf(route[Math::Min(i, route.Count() - 2)], route[Math::Min(i + 1, route.Count() - 1)]);
        const Vec2 mitre = (before + after).Normalized();
        side.Add(route[i] + mitre * (distance / Vec2::Dot(mitre, after)));
    }
    return side;
}

List<Vec3> Flat(const List<Vec2>& points) {
    List<Vec3> flat;
    for (const Vec2 point : points)
        flat.Add({point.x, point.y, 0});
    return flat;
}

void AddMaze(const Node& group, const Maze& maze, int number) {
    const Node node = group.Child(Format("maze_{}", number)).Hidden();
    node.Child("edge").Line(ROAD + 0.2f, Color(ROAD_EDGE), Flat(maze.route)).Order(1);
    node.Child("road").Line(ROAD - 0.3f, Color(ROAD_INK), Flat(maze.route)).Order(2);

    // The corners come first, in the order of the way, and the waypoints last, so that among the contacts of one step
    // a waypoint's is the last to be told.
    const Node path = node.Child("PathGroup");
    const List<Vec2> left = Beside(maze.route, ROAD / 2), right = Beside(maze.route, -ROAD / 2);
    for (int i = 0; i < maze.route.Count(); ++i) {
        path.Child("Joint").At(maze.route[i]).Tag("Path").CircleTrigger(ROAD / 2);
        if (i + 1 == maze.route.Count())
            break;
        const Vec2 middle = (maze.route[i] + maze.route[i + 1]) / 2;
        path.Child("Piece").At(middle).Tag("Path").PolygonTrigger(
            {left[i] - middle, left[i + 1] - middle, right[i + 1] - middle, right[i] - middle});
    }
    for (const int corner : maze.waypoints) {
        path.Child("WayPoint")
            .At(maze.route[corner])
            .Tag("WayPoint")
            .Picture("glowing-star", 1.1f)
            .Order(3)
            .CircleTrigger(0.45f)
            .Idle(Pulse(1.2f, 1.15f));
    }

    node.Child("Start").At(maze.route[0]).Picture(Art::Ring(Inks::GOLD, 0.14f), 1.6f).Order(5).Idle(Pulse(0.6f, 1.2f));
    // Walls after the road, so that touching one wins over the road beside it.
    node.Child("wall_left").Tag("Outline").EdgeTrigger(left, 0.05f);
    node.Child("wall_right").Tag("Outline").EdgeTrigger(right, 0.05f);
    node.Child("Goal").At(maze.route.Last()).Tag("Target").CircleTrigger(0.6f);
}

}

RECIPE("lb_brainmaze") {
    const Node root = pack.Controller();
    root.Add<MybodyBrainMazeFramework>();

    // The trail's marks take the scale of the top of the scene times a hundred.
    const Node top = pack.Template("BrainMaze").Scaled(0.01f);
    const Node stage = top.Child("Stage").Scaled(100).Tag("mybody_brainMazeManager");
    stage.Add<BrainMazeManager>();
    stage.Backdrop(RayBackdrop(0xc9b8ff));

    stage.Child("brain").At(-4.05f, 3.6f).Puppet(Art("brain"), 1.8f, 0.45f, {0, 0.05f}).Order(4).Idle(Breathe());
    const Node mazes = stage.Child("MapGroup");
    const List<Maze> all = Mazes();
    for (int number = 0; number < all.Count(); ++number)
        AddMaze(mazes, all[number], number);

    const Ref<Sprite> lit = pack.Sprite("light-bulb", 2.1f, "bulb_on");
    const Node bulb = stage.Child("gm04_bulb").At(BULB_AT).Order(6);
    bulb.Child("glow").Picture(Art::Glow(Inks::YELLOW), 4.5f).Order(5).Hidden();
    bulb.Picture(Art("light-bulb").Greyed(), 2.1f, "bulb_off");
    bulb.StartState("gm04_bulb_idle", Wobble(1.6f, 6))
        .State("gm04_bulb_on", (Swap(lit) + Show("glow") + Pulse(0.5f, 1.25f).Repeat(4)).Lasting(2.2f));

    const Node line = stage.Child("LineRender");
    line.Line(0.1f, Color(Inks::GOLD));
    line.Add<Sc_DrawPoint>()->pointObj = pack.Template("TrailMark").Picture(Art::Circle(Inks::GOLD), 0.24f).Order(4);

    // The signal: its first child feels the maze, and the whole of it takes the finger.
    const Node signal = stage.Child("Signal").Tag("Player").CircleTrigger(0.75f).TouchOnly();
    signal.Child("sensor").CircleTrigger(0.14f).With<Sc_CollisionDetect>();
    signal.Child("look").Puppet(Art::Star(Inks::GOLD), 0.95f, 0.5f).Order(7).Idle(Sway(2, 10));

    const Node effect = stage.Child("Effect").Hidden();
    effect.Child("burst")
        .Picture(Art::Ring(Inks::YELLOW, 0.12f), 3)
        .Order(8)
        .State("gm05_effect", Scale(0.7f, 0.4f, 1.6f) + Fade(0.7f, 1, 0));
    effect.Child("sparkles").Firework(1.2f);

    const auto data = pack.Asset<MyBodyBrainMazeData>("mybody_brainmaze_1");
    data->m_gameObject = top;
    data->m_soundData = pack.Sounds({{"brainmaze_bgm", Sound(Tune::Puzzle).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                                    {{"wrong", Effect::Oops}});
    data->m_locSoundData =
        pack.Voices({{"brain_intro", "Help the little star run along the road, from the brain to the light bulb!"},
                     {"did it", "You did it! The light is on!"}},
                    {{"brain_intro", "¡Ayuda a la estrellita a correr por el camino, del cerebro a la bombilla!"},
                     {"did it", "¡Lo lograste! ¡La luz está encendida!"}});
}

}
