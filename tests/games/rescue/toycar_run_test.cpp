/*
 * Drives the toy car runner with swipes and keys, or by setting its state directly, and checks the
 * car, the road, the coins and hits, the ending and the camera. Start waits for the run to begin
 * and hands back the manager with the car's controller, on which most steps rely. To avoid
 * depending on a random road, several tests take a coin, an obstacle or the finish group, detach
 * it and put it down ahead of the car. The swipe flags and the game's time scale are static, so
 * tests must mind what an earlier step left in them.
 */
#include "games/rescue/toycar_run/toycar_run_car.h"
#include "games/rescue/toycar_run/toycar_run_game_manager.h"
#include "games/rescue/toycar_run/toycar_run_tiles.h"
#include "host/launcher/sample_test_helper.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace ToyCarRun;
using Names = ToyCarRunGameSoundNames;

constexpr const char* RUNNER = "entry:Toycar_Run";

// What a test needs once the run has begun: the manager, whose player is the car's scene object,
// and the controller found on that object.
struct Started {
    Ref<ToyCarRunGameManager> game;
    Ref<ToyCarRunGamePlayerController> car;
};

Started Start(Play& play) {
    const auto game = play.The<ToyCarRunGameManager>();
    EXPECT_TRUE(play.WaitUntil([&] { return game->isGameStarted; }));
    return {game, game->player->Get<ToyCarRunGamePlayerController>()};
}

// Swipes from a fixed spot near the middle of the screen, then waits long enough for the car to
// have reached its new lane when a test reads its x. The distance is given in screen heights.
void SwipeBy(Play& play, Vec2 heights) {
    play.Swipe(Aim::Share({0.5f, 0.45f}), heights, 0.12f);
    play.Wait(0.2f);
}

TEST(ToyCarRun, SwipesChangeLaneWithinTheRoadAndJump) {
    Play play(RUNNER);
    const auto [game, car] = Start(play);
    // Lanes run from 0 on the left to 2 on the right and lie 2.5 apart, so the middle one is at x
    // 0 and the outer two at -2.5 and 2.5.
    ASSERT_EQ(car->desiredLane, 1);
    SwipeBy(play, {0.3f, 0});
    EXPECT_EQ(car->desiredLane, 2);
    EXPECT_NEAR(game->player->Position().x, 2.5f, 0.01f);
    EXPECT_EQ(play.Heard(Names::LANE_MOVE), 1);
    SwipeBy(play, {0.3f, 0});
    EXPECT_EQ(car->desiredLane, 2) << "the right lane is the last";
    EXPECT_EQ(play.Heard(Names::LANE_MOVE), 2) << "the move still sounds";
    // Two swipes, since the car is in lane 2 and moves one lane at a time: 2 to 1, then 1 to 0.
    SwipeBy(play, {-0.3f, 0});
    SwipeBy(play, {-0.3f, 0});
    EXPECT_EQ(car->desiredLane, 0);
    EXPECT_NEAR(game->player->Position().x, -2.5f, 0.01f);

    const float ground = game->player->Position().y;
    play.Swipe(Aim::Share({0.5f, 0.3f}), {0, 0.3f}, 0.12f);
    // Short enough to catch the car in the air; the longer wait further down covers the rest of
    // the jump.
    play.Wait(0.3f);
    EXPECT_GT(game->player->Position().y, ground + 1) << "up jumps";
    EXPECT_EQ(car->desiredLane, 0);
    play.Wait(1.5f);
    EXPECT_NEAR(game->player->Position().y, ground, 0.05f) << "and it lands";
}

/// A coin that the car has not taken, put down in the car's lane a little ahead of it.
Ref<SceneObject> CoinAhead(const Started& run, float ahead) {
    // Hidden::Include also finds coins under inactive parents, such as those on tiles not yet
    // laid. Testing the coin's own active flag leaves out coins already taken, which switch
    // themselves off. One must be left, as the first is used without a check.
    const Ref<SceneObject> coin = Scenes::FindAllWhere(
        [](SceneObject& each) { return each.name.starts_with("coin_") && each.IsActiveSelf(); }, Hidden::Include)[0];
    // Detached first, so that an inactive parent cannot keep the coin hidden and its position is
    // in world terms.
    coin->SetParent(nullptr);
    coin->SetPosition(run.game->player->Position() + Vec3{0, -1.08f, ahead});
    coin->SetActive(true);
    return coin;
}

TEST(ToyCarRun, EachCoinGrowsTheCarAndTheGrowthAddsUp) {
    Play play(RUNNER);
    const auto run = Start(play);
    const Ref<SceneObject> car = run.game->player;
    const auto first = CoinAhead(run, 4);
    ASSERT_TRUE(play.WaitUntil([&] { return !first->IsActiveSelf(); }, 5));
    EXPECT_EQ(play.Heard(Names::COIN), 1);
    // Read straight after the coin vanishes, before the delayed growth has begun.
    EXPECT_NEAR(car->LocalScale().x, 1, 1e-4f) << "it grows a third of a second later";
    play.Wait(0.4f);
    EXPECT_NEAR(car->LocalScale().x, 1.15f, 1e-4f);
    EXPECT_NEAR(car->LocalScale().y, 1.15f, 1e-4f);
    const auto second = CoinAhead(run, 5);
    ASSERT_TRUE(play.WaitUntil([&] { return !second->IsActiveSelf(); }, 5));
    play.Wait(0.8f);
    // The growth adds 0.15 of the first size per coin: 1 + 0.15 + 0.15 = 1.3. Multiplying would
    // give 1.15 times 1.15, about 1.32, and fail here.
    EXPECT_NEAR(car->LocalScale().z, 1.3f, 1e-4f);
    EXPECT_EQ(run.game->gameOverCount, 0) << "a coin is no hit";
}

TEST(ToyCarRun, ACarHonksAtWhatIsAheadAndTheThirdHitEndsTheRunWithoutTheFriendsButWithTheSuccessEnding) {
    Play play(RUNNER);
    const auto run = Start(play);
    const auto road = play.The<ToyCarRunGameTileManager>();
    for (const Ref<SceneObject>& tile : road->tilePrefabs) // a clear road, but for what the test puts on it
        for (const Ref<SceneObject>& row : tile->Child(2)->Children())
            for (const Ref<SceneObject>& slot : row->Children())
                for (const Ref<SceneObject>& thing : slot->Children())
                    thing->SetActive(false);
    const auto pool = road->ObstaclePool;
    const auto named = [&](std::string_view kind) {
        // Takes the first thing of that kind still in the pool, so what already lies on the road
        // is not used.
        return pool->Children().Find([&](const Ref<SceneObject>& each) { return each->name.starts_with(kind); });
    };
    // A cone, the head of a hammer and a banana, each put down in the car's lane ahead of it.
    const struct {
        // For the hammer this is the head inside the arm, not the whole hammer, because the head
        // carries the collider that is checked after the loop.
        Ref<SceneObject> thing;
        const char* sound;
    } hits[] = {{named("cone"), Names::HIT},
                {named("hammer")->Find("arm/hammer_head_1"), Names::HAMMER},
                {named("banana"), Names::BANANA}};
    for (int hit = 1; hit <= 3; ++hit) {
        const auto& [thing, sound] = hits[hit - 1];
        // Read before the obstacle is put down, so that the check below counts only the honk for
        // this one.
        const int honks = play.Heard(Names::NEAR_OBSTACLE);
        thing->SetParent(nullptr);
        // The hammer's head goes at the car's own height; the cone and the banana go 1.08 lower.
        thing->SetPosition(run.game->player->Position() + Vec3{0, hit == 2 ? 0 : -1.08f, 12});
        thing->SetActive(true);
        ASSERT_TRUE(play.WaitUntil([&] { return run.game->gameOverCount == hit; }, 5)) << sound;
        // The three obstacles have different sounds, so the count is 1 for each even though sounds
        // add up over the run.
        EXPECT_EQ(play.Heard(sound), 1);
        EXPECT_EQ(play.Heard(Names::NEAR_OBSTACLE), honks + 1) << "it honked as it came near";
        EXPECT_EQ(run.car->forwardSpeed, 0) << "a hit stops the car";
        EXPECT_EQ(run.game->gameOver, hit == 3);
        // The car must have recovered before the next obstacle goes down. After the third hit
        // there is nothing to wait for, as the run is over.
        if (hit < 3)
            ASSERT_TRUE(play.WaitUntil([&] { return !run.game->isHit; }, 5)) << "it picks up speed again";
    }
    EXPECT_FALSE(hits[1].thing->Get<Collider3D>()->IsEnabled()) << "a hammer hits once";
    const float stoppedAt = run.game->player->Position().z;
    play.Wait(1);
    // Compared exactly: a car that still rolled even a little during that second would fail.
    EXPECT_EQ(run.game->player->Position().z, stoppedAt) << "the run is over at once";
    EXPECT_EQ(run.car->maxSpeed, 0);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 10));
    // Losing the run still ends the game as a success; only the cheer tells the two endings apart.
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_EQ(play.Heard(Names::ENDING), 0) << "no cheer after a game over";
}

TEST(ToyCarRun, SwipesAreMeasuredAgainstFiftyUnitsAndIgnoredWhileTheCarRecovers) {
    Play play(RUNNER);
    const auto run = Start(play);
    const auto swipes = play.The<ToyCarRunSwipeManager>();
    // Deltas fed straight to SwipeDis, with the flags they should raise. The third row shows that
    // the length counts and not either side alone: 40 and 40 are both under 50, but the length is
    // about 56.6. Its equal sides also show that a tie goes to the vertical direction.
    const struct {
        Vec2 delta;
        bool left, right, up, down;
    } cases[] = {
        {{50, 0}, false, false, false, false},    // exactly 50 is too short
        {{-50.5f, 0}, true, false, false, false}, // just over
        {{40, 40}, false, false, true, false},    // as wide as it is high: up
        {{30, -60}, false, false, false, true},
    };
    for (const auto& each : cases) {
        // The flags are static and no frame runs between the rows to clear them, so a swipe from
        // one row would otherwise show up in the next.
        ToyCarRunSwipeManager::swipeLeft = ToyCarRunSwipeManager::swipeRight = false;
        ToyCarRunSwipeManager::swipeUp = ToyCarRunSwipeManager::swipeDown = false;
        swipes->swipeDelta = each.delta;
        swipes->SwipeDis();
        EXPECT_EQ(*ToyCarRunSwipeManager::swipeLeft, each.left) << each.delta.x << "," << each.delta.y;
        EXPECT_EQ(*ToyCarRunSwipeManager::swipeRight, each.right);
        EXPECT_EQ(*ToyCarRunSwipeManager::swipeUp, each.up);
        EXPECT_EQ(*ToyCarRunSwipeManager::swipeDown, each.down);
    }
    // Holds for the last row, whose swipe down is long enough at about 67.
    EXPECT_EQ(swipes->swipeDelta, Vec2::ZERO) << "a swipe that counts is forgotten";
    // The last row raised this flag; left up, the car would read it in the next frame along with
    // the two swipes set below.
    ToyCarRunSwipeManager::swipeDown = false;

    // Right and left in one frame, as two keys can give: right, then left, and one sound for both.
    const int moves = play.Heard(Names::LANE_MOVE);
    ToyCarRunSwipeManager::swipeRight = true;
    ToyCarRunSwipeManager::swipeLeft = true;
    play.Frame();
    // Both swipes are carried out and cancel each other: 1 to 2 and back to 1.
    EXPECT_EQ(run.car->desiredLane, 1);
    EXPECT_EQ(play.Heard(Names::LANE_MOVE), moves + 1);
    EXPECT_FALSE(*ToyCarRunSwipeManager::swipeRight) << "the car clears the swipes it has read";

    // Starts a hit directly, without an obstacle, so that the car is recovering when the swipe and
    // the key arrive.
    run.car->HitProcess("Bump");
    SwipeBy(play, {0.3f, 0});
    play.PressKey(Key('D'));
    play.Wait(0.2f);
    EXPECT_EQ(run.car->desiredLane, 1) << "swipes and keys wait for the car to recover";
    ASSERT_TRUE(play.WaitUntil([&] { return !run.game->isHit; }, 5));
    play.PressKey(Key('D'));
    play.Wait(0.2f);
    // The same key that was ignored before now moves the car from lane 1 to lane 2.
    EXPECT_EQ(run.car->desiredLane, 2);
}

TEST(ToyCarRun, PastTheFinishLineTheCarKeepsToTheMiddleAndStopsAtTheFinish) {
    Play play(RUNNER);
    const auto run = Start(play);
    // Leaves the middle first, so that the way back is a move that can be counted; a car already
    // in lane 1 would show nothing.
    SwipeBy(play, {-0.3f, 0});
    ASSERT_EQ(run.car->desiredLane, 0);
    // The finish group brought right ahead of the car.
    const Ref<SceneObject> finish = run.game->EndingObjs;
    finish->SetParent(nullptr);
    // Only 6 ahead, so that the line is crossed soon, and at x 0, the middle of the road.
    finish->SetPosition({0, 0, run.game->player->Position().z + 6});
    finish->SetActive(true);
    const int moves = play.Heard(Names::LANE_MOVE);
    ASSERT_TRUE(play.WaitUntil([&] { return run.car->fixMiddleLine; }, 5));
    play.Wait(0.2f);
    EXPECT_EQ(run.car->desiredLane, 1);
    EXPECT_EQ(play.Heard(Names::LANE_MOVE), moves + 1) << "one move to the middle";
    // From here on swipes must do nothing. The height is read before the upward swipe, and the car
    // would be well off the ground by the time SwipeBy returns if it had jumped.
    SwipeBy(play, {-0.3f, 0});
    const float ground = run.game->player->Position().y;
    SwipeBy(play, {0, 0.3f});
    EXPECT_EQ(run.car->desiredLane, 1) << "no more lane changes";
    EXPECT_NEAR(run.game->player->Position().y, ground, 0.05f) << "and no jumps";
    EXPECT_EQ(play.Heard(Names::LANE_MOVE), moves + 1);
    ASSERT_TRUE(play.WaitUntil([&] { return run.game->gameClear; }, 5));
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 10));
    // One cheer here, against none after a game over.
    EXPECT_EQ(play.Heard(Names::ENDING), 1);
    EXPECT_TRUE(finish->Child(0)->Child(0)->Get<Animator>()->IsInState("ending_happy"));
}

TEST(ToyCarRun, TheRoadCountsRowsAcrossTilesAndLaysTheFinishOnceWhateverThePoolHolds) {
    Play play(RUNNER);
    const auto run = Start(play);
    const auto road = play.The<ToyCarRunGameTileManager>();
    ASSERT_EQ(road->obstacleSpawnCnt, 9) << "three rows on each of tiles 1, 2 and 3";
    // Empties the pool, so that the calls below show the counting does not depend on whether there
    // is an obstacle to place.
    for (const Ref<SceneObject>& obstacle : road->ObstaclePool->Children())
        obstacle->DestroyNow();
    const Ref<SceneObject> fourth = road->tilePrefabs[4], fifth = road->tilePrefabs[5], sixth = road->tilePrefabs[6];
    // Called directly instead of driving on: three more rows take the count from 9 to 12.
    road->SetObstacle(fourth);
    EXPECT_EQ(road->obstacleSpawnCnt, 12) << "an empty pool leaves the rows bare but counted";
    EXPECT_FALSE(road->setCars);
    road->SetObstacle(fifth);
    // This tile begins at twelve and adds only 1, not 3, so the count no longer matches the rows
    // passed. The next tile, beginning at 13, is the one that gets the finish.
    EXPECT_EQ(road->obstacleSpawnCnt, 13);
    EXPECT_FALSE(road->setCars) << "the tile that begins at twelve stays empty";
    road->SetObstacle(sixth);
    EXPECT_TRUE(road->setCars);
    EXPECT_EQ(run.game->EndingObjs->Parent(), sixth->Child(2)->Child(0));
    // One more tile after the finish; the finish group must keep its parent instead of moving on
    // to this one.
    road->SetObstacle(road->tilePrefabs[1]);
    EXPECT_EQ(run.game->EndingObjs->Parent(), sixth->Child(2)->Child(0)) << "the finish is laid once";
}

TEST(ToyCarRun, TheStartTileIsLaidOnceAndTheOthersComeRoundAgainOneAFrame) {
    Play play(RUNNER);
    const auto run = Start(play);
    const auto road = play.The<ToyCarRunGameTileManager>();
    EXPECT_EQ(road->usedIndex, (List<int>{0, 1, 2, 3}));
    List<int> laid;
    for (int tile = 0; tile < 9; ++tile) {
        // High over the road, where nothing is in its way, and far enough on for the next tile.
        run.game->player->SetPosition({0, 30, road->zSpawn - 200 + 80});
        play.Frame();
        // The newest tile is at the end of the list, and the oldest active tile is first.
        laid.Add(road->usedIndex.Last());
        EXPECT_EQ(road->usedIndex.Count(), 4) << "one laid and one taken away";
        EXPECT_FALSE(road->remainIndex.Contains(0));
        EXPECT_EQ(road->activeTiles.First()->Position().z, road->zSpawn - 200);
    }
    // Nine passes go through the round of six tiles and into it again: after 6 comes 1, not 0, as
    // the start tile is not put back among those to choose from.
    EXPECT_EQ(laid, (List<int>{4, 5, 6, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(road->tilePrefabs[0]->IsActiveSelf());
    // Come round again, the tile whose name has a 1 is bare, and the others keep what they held.
    const auto held = [](const Ref<SceneObject>& tile) {
        int things = 0;
        // Counts what lies in the slots whether or not it is active, so a coin already taken would
        // still count.
        for (const Ref<SceneObject>& row : tile->Child(2)->Children())
            for (const Ref<SceneObject>& slot : row->Children())
                things += slot->ChildCount();
        return things;
    };
    EXPECT_EQ(held(road->tilePrefabs[1]), 0);
    // Three rows with at least one obstacle in each give no fewer than 3.
    EXPECT_GE(held(road->tilePrefabs[2]), 3);
}

TEST(ToyCarRun, RowsLeaveALaneFreeKeepHammersAtTheSideAndCoinsOnFreeLanes) {
    // Obstacles and coins are placed by chance, so the rules are checked on several roads; a fixed
    // seed lets a failure be repeated.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Play play(RUNNER, {.seed = seed});
        const auto road = play.The<ToyCarRunGameTileManager>();
        ASSERT_TRUE(play.WaitUntil([&] { return road->usedIndex.Count() == 4; }));
        int coins = 0;
        // Tile 0 is the start and is left out; tiles 1 to 3 hold the first nine rows.
        for (int tile = 1; tile <= 3; ++tile) {
            const Ref<SceneObject> rows = road->tilePrefabs[tile]->Child(2);
            for (const Ref<SceneObject>& row : rows->Children()) {
                // Counts obstacles only, since coins skip past it. At most 2 of the 3 lanes may be
                // taken, which leaves the car a way through.
                int taken = 0;
                for (int lane = 0; lane < 3; ++lane) {
                    const Ref<SceneObject> slot = row->Child(lane);
                    ASSERT_LE(slot->ChildCount(), 1) << "a coin never shares a lane with an obstacle";
                    if (slot->ChildCount() == 0)
                        continue;
                    const Ref<SceneObject> thing = slot->Child(0);
                    if (thing->name.starts_with("coin")) {
                        ++coins;
                        continue;
                    }
                    ++taken;
                    if (!ToyCarRunGameTileManager::IsHammer(*thing))
                        continue;
                    EXPECT_NE(lane, 1) << "no hammer in the middle";
                    // A hammer in the left lane is turned half round, and one in the right lane is
                    // not.
                    EXPECT_NEAR(thing->LocalEuler().y, lane == 0 ? 180 : 0, 0.01f);
                }
                EXPECT_GE(taken, 1);
                EXPECT_LE(taken, 2);
            }
        }
        // Chosen rows past the ninth lie beyond these three tiles, so their coins are not seen
        // here. With 2, 6 and 11 chosen, one is past nine and 3 - 1 = 2 coins are expected.
        EXPECT_EQ(coins, 3 - int(std::ranges::count_if(road->selectedNumbers, [](int row) { return row > 9; })));
    }
}

TEST(ToyCarRun, TheLauncherCanSendTheRunnerBackToItsStartAndClosingPutsGameTimeBack) {
    Play play(RUNNER);
    const auto run = Start(play);
    play.Wait(2);
    EXPECT_GT(Time::Scale(), 1) << "game time speeds up as the car drives";
    // Holds a function that may be empty; the ASSERT ends the test before an empty one could be
    // called.
    ASSERT_TRUE(*SampleTestHelper::ResetToyCarRunner);
    (*SampleTestHelper::ResetToyCarRunner)();
    EXPECT_FALSE(run.game->isGameStarted);
    // Read after the reset, so that the check is that the car stands still and not where it
    // stands.
    const float z = run.game->player->Position().z;
    play.Wait(0.5f);
    EXPECT_EQ(run.game->player->Position().z, z) << "the car waits again";
    // The time scale is shared by whatever runs, so it must go back to 1 when the manager is
    // destroyed, even with the run unfinished.
    run.game->Owner()->DestroyNow();
    EXPECT_EQ(Time::Scale(), 1) << "what is played next runs at the usual pace";
}

TEST(ToyCarRun, OnlyAScreenWiderThanSixteenByNineTakesThePhoneView) {
    // The first two sizes are exactly 16:9, about 1.78, and do not count as wider. 1024 by 768 is
    // about 1.33, while 2400 by 1080 is about 2.22 and does count.
    EXPECT_FALSE(ToyCarRunGameCameraController::IsPhone(1280, 720));
    EXPECT_FALSE(ToyCarRunGameCameraController::IsPhone(1920, 1080));
    EXPECT_FALSE(ToyCarRunGameCameraController::IsPhone(1024, 768));
    EXPECT_TRUE(ToyCarRunGameCameraController::IsPhone(2400, 1080));
    Play play(RUNNER, {.width = 2400, .height = 1080});
    const auto camera = play.The<ToyCarRunGameCameraController>();
    const auto run = Start(play);
    EXPECT_NEAR(camera->Position().y, 4.41f, 1e-4f);
    // In the phone view the camera keeps 27 behind the car, so its z is compared with the car's
    // and not with a fixed number.
    EXPECT_NEAR(camera->Position().z, run.game->player->Position().z - 27, 0.01f);
}

}
}
