#include "games/body/brain_maze/mybody_brain_maze_framework.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace MyBody;

constexpr const char* GAME = "entry:Mybody_BrainMaze";

/// Apart on the screen: trail marks lie in front of the signal.
float Flat(Vec3 a, Vec3 b) {
    return Vec2::Distance({a.x, a.y}, {b.x, b.y});
}

/// On seeds that choose each of the three mazes.
class BrainMaze : public testing::TestWithParam<std::uint64_t> {
protected:
    BrainMaze() {
        for (const auto& piece : manager->lstMapPath) {
            if (piece->name == "Joint")
                route.Add(piece->Position());
        }
        EXPECT_TRUE(play.WaitUntil([&] { return !manager->isAni; }));
    }

    /// A unit vector from the start along the first stretch of road, and one across it.
    Vec3 Along() const { return (route[1] - route[0]).Normalized(); }
    Vec3 Across() const { return {-Along().y, Along().x, 0}; }

    /// Presses on the signal and moves the finger through the places, at five units a second.
    void Drag(const List<Vec3>& places, bool release = true) {
        Vec3 at = manager->playerObj->Position();
        play.Press(Aim::World(at));
        for (const Vec3 place : places) {
            play.MoveTo(Aim::World(place), Vec3::Distance(at, place) / 5);
            at = place;
        }
        if (release)
            play.Release();
    }

    /// The corner of the first waypoint, by its number along the road.
    int FirstWaypointCorner() const {
        const auto waypoint = manager->lstMapPath.Find([](const auto& piece) { return piece->name == "WayPoint"; });
        return route.FindIndex([&](Vec3 corner) { return Vec3::Distance(corner, waypoint->Position()) < 0.01f; });
    }

    Play play{GAME, {.seed = GetParam()}};
    Ref<BrainMazeManager> manager = play.The<BrainMazeManager>();
    List<Vec3> route;
};

TEST_P(BrainMaze, OffTheRoadTheSignalGoesBackAfterHalfASecondAndAtAWallAtOnce) {
    // Back past the start, where no wall stands.
    Drag({route[0] - Along() * 1.6f});
    play.Wait(0.2f);
    EXPECT_EQ(play.Heard("wrong"), 0);
    play.Wait(0.4f);
    EXPECT_EQ(play.Heard("wrong"), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return !manager->isAni; }));
    EXPECT_EQ(manager->line->GetPointCount(), 0) << "before a waypoint the whole trail goes";
    EXPECT_LT(Flat(manager->playerObj->Position(), route[0]), 0.3f);

    // Out and quickly back onto the road is forgiven.
    Drag({route[0] - Along() * 1.4f, route[0] + Along() * 0.5f});
    play.Wait(0.8f);
    EXPECT_EQ(play.Heard("wrong"), 1);

    // Through a wall at the side.
    const Vec3 on = manager->playerObj->Position();
    Drag({on + Across() * 1.2f}, false);
    EXPECT_EQ(play.Heard("wrong"), 2);
    EXPECT_FALSE(manager->isDraw);
    play.Release();
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST_P(BrainMaze, AWaypointCountsOnceAndAReturnKeepsTheTrailUpToIt) {
    const int waypoints = manager->nWayPointCount;
    const int corner = FirstWaypointCorner();
    ASSERT_GT(corner, 0);
    List<Vec3> way;
    for (int i = 1; i <= corner; ++i)
        way.Add(route[i]);
    const Vec3 onward = (route[corner + 1] - route[corner]).Normalized();
    way.Add(route[corner] + onward * 0.6f);
    way.Add(route[corner] - (route[corner] - route[corner - 1]).Normalized() * 0.6f);
    way.Add(route[corner] + onward * 0.6f);
    Drag(way, false);
    EXPECT_EQ(manager->nWayPointCount, waypoints - 1);
    EXPECT_EQ(play.Heard("wrong"), 0);
    const int kept = manager->nLastPointCount;
    const Ref<SceneObject> back = manager->lastPointObj;
    ASSERT_TRUE(back);

    const Vec3 side = {-onward.y, onward.x, 0};
    play.MoveTo(Aim::World(manager->playerObj->Position() + side * 1.2f), 0.25f);
    play.Release();
    EXPECT_EQ(play.Heard("wrong"), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return !manager->isAni; }));
    EXPECT_EQ(manager->line->GetPointCount(), kept + 1);
    EXPECT_LT(Flat(manager->playerObj->Position(), back->Position()), 0.01f);
    // The waypoint counts as soon as the signal's edge meets its own.
    EXPECT_LT(Flat(manager->playerObj->Position(), route[corner]), 0.8f);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(manager->nWayPointCount, 0);
    EXPECT_EQ(play.Heard("did it"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BrainMaze, testing::Values(1, 2, 6));

}
}
