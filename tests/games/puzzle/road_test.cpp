/*
 * Checks how the road puzzle picks its tiles, which gap accepts a tile and how the game ends. The
 * choices are random, so the first test repeats over five seeds, while the second follows one game
 * from a wrong drop to the finish. Both wait two seconds for the tiles to reach the tray.
 */
#include "games/puzzle/road/road_game.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace RoadPuzzle;

constexpr const char* ROAD = "entry:PuzzleGVTFinding";

// correctPos is local to the tile's parent and has to be converted; the offset is added
// afterwards, in world units.
Aim GapOf(const Ref<TilePuzzle>& tile, Vec3 offset = {}) {
    return Aim::World(tile->Parent()->ToWorld(tile->correctPos) + offset);
}

TEST(Road, ThreeInnerTilesFallIntoTheTrayInTheOrderOfChoice) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        Play play(ROAD, {.seed = seed});
        play.Wait(2);
        const auto road = play.The<FindingRoad>();
        ASSERT_EQ(road->choiceObjs.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            // The first and last tiles of the road are never taken: with 8 children, only indices
            // 1 to 6 would pass.
            EXPECT_THAT(road->choiceIdx[i],
                        testing::AllOf(testing::Gt(0), testing::Lt(road->titles->ChildCount() - 1)));
            EXPECT_EQ(road->choiceObjs[i]->LocalPosition(), road->targetObjs[i]->LocalPosition());
            EXPECT_EQ(road->choiceObjs[i]->LocalScale().x, 40);
        }
    }
}

TEST(Road, OnlyItsOwnGapTakesATileAndNineTilesEndTheGame) {
    Play play(ROAD);
    play.Wait(2);
    const auto road = play.The<FindingRoad>();
    const auto tile = road->choiceObjs[0]->Get<TilePuzzle>();
    // Picks the gap farthest along the road from the tile's own, to keep the wrong drop well away
    // from the right place.
    const auto farthest = std::ranges::max(road->choiceObjs, {}, [&](const Ref<SceneObject>& other) {
        return std::abs(other->SiblingIndex() - road->choiceIdx[0]);
    });
    play.Drag(tile, GapOf(farthest->Get<TilePuzzle>()));
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_EQ(tile->LocalPosition(), road->targetObjs[0]->LocalPosition());

    // Wandering about within the gap, it passes on and off its neighbours.
    play.Trace({tile, GapOf(tile), GapOf(tile, {0.8f, 0.8f, 0}), GapOf(tile, {-0.8f, -0.8f, 0})});
    EXPECT_EQ(tile->LocalPosition(), tile->correctPos);
    EXPECT_FALSE(play.CanTouch(tile));
    EXPECT_FALSE(road->target->Child(3)->IsActive());

    EXPECT_EQ(play.Finish(), Outcome::Success);
    // Three tiles are chosen at a time, so nine right drops take three rounds, each with its own
    // music.
    EXPECT_EQ(play.Heard("right"), 9);
    for (const char* clip : {"bgm_ocean", "bgm_school", "bgm_space", "fx_ocean_ending", "fx_town_ending", "fx_rocket"})
        EXPECT_EQ(play.Heard(clip), 1) << clip;
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
