#include "games/body/brain_maze/mybody_brain_maze_framework.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace MyBody;

/// World units a second: fast enough that each frame's step leaves a trail point.
constexpr float DRAG_SPEED = 5;

/// The maze's corners, from its start to the bulb.
List<Vec3> Route(const BrainMazeManager& manager) {
    List<Vec3> route;
    for (const auto& piece : manager.lstMapPath) {
        if (piece->name == "Joint")
            route.Add(piece->Position());
    }
    return route;
}

/// The corner after the stretch of road nearest to `at`.
int NextCorner(const List<Vec3>& route, Vec3 at) {
    int best = 1;
    float nearest = Physics::ENDLESS;
    for (int i = 0; i + 1 < route.Count(); ++i) {
        const Vec2 from = {route[i].x, route[i].y}, to = {route[i + 1].x, route[i + 1].y}, point = {at.x, at.y};
        const Vec2 along = to - from;
        const float share = Math::Clamp01(Vec2::Dot(point - from, along) / along.SqrLength());
        const float distance = Vec2::Distance(point, from + along * share);
        if (distance < nearest - 0.01f) {
            nearest = distance;
            best = i + 1;
        }
    }
    return best;
}

/// The corner of the first waypoint still to pass; past the end when none is left.
int FirstWaypointLeft(const BrainMazeManager& manager, const List<Vec3>& route) {
    for (int corner = 0; corner < route.Count(); ++corner) {
        const bool waiting = manager.lstMapPath.Any([&](const Ref<SceneObject>& piece) {
            return piece->tag == "WayPoint" && Vec3::Distance(piece->Position(), route[corner]) < 0.01f;
        });
        if (waiting)
            return corner;
    }
    return route.Count();
}

/// The corners to go through from `at` to the bulb: back first to a waypoint left behind, which a jump of the finger
/// may have skipped.
List<int> Way(const BrainMazeManager& manager, const List<Vec3>& route, Vec3 at) {
    const int next = NextCorner(route, at), left = FirstWaypointLeft(manager, route);
    List<int> corners;
    if (left < next) {
        for (int corner = next - 1; corner >= left; --corner)
            corners.Add(corner);
    }
    for (int corner = Math::Min(next, left + 1); corner < route.Count(); ++corner)
        corners.Add(corner);
    return corners;
}

/// Drags the signal along the road from where it is to the bulb, in one stroke, unless it is sent back.
void Run(Play& play, const BrainMazeManager& manager) {
    const List<Vec3> route = Route(manager);
    Vec3 at = manager.playerObj->Position();
    play.Press(Aim::World(at));
    for (const int corner : Way(manager, route, at)) {
        if (!manager.isDraw)
            break;
        const Vec3 to = route[corner];
        play.MoveTo(Aim::World(to), Vec3::Distance(at, to) / DRAG_SPEED);
        at = to;
    }
    play.Release();
}

PLAYER("lb_brainmaze", Outcome::Success) {
    const auto manager = play.The<BrainMazeManager>();
    while (!play.Ended()) {
        if (manager->isAni || manager->sceneState == SceneState::AnswerTime || !manager->playerObj->IsActive()) {
            play.Wait(0.2f);
            continue;
        }
        Run(play, *manager);
        play.Wait(0.3f);
    }
}

}
