/*
 * Checks the car game's lanes, waves, gauge and ending, and the scenery of its two versions. The
 * fixture opens the colour version; most of its tests first steer through the tutorial until the
 * gauge shows, as free driving starts there. Items are steered for, switched off or changed
 * directly to bring about the case under test.
 */
#include "tests/games/running/car_driving.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace RunB;

class CarRunner : public testing::Test {
protected:
    Play play{"entry:RunningCarColor"};
    Ref<GameRunB> game = play.The<GameRunB>();
    Ref<SceneObject> car = play.The<RunB_CarController>()->Owner();
    // The bar is found by its place two levels below GaugeBar, and its being active also serves as
    // the sign that the tutorial is over.
    Ref<Image> gauge = play.Find("GaugeBar")->Child(0)->Child(0)->Get<Image>();

    void ReachFirstTurn() {
        while (!gauge->IsActive())
            SteerForWanted(play);
    }
    List<Ref<RunB_TargetController>> NextWave() {
        // The items already on the road are noted first, so the wave is whatever appears after
        // this call. It is returned in the frame in which it is first seen.
        const auto before = play.All<RunB_TargetController>();
        List<Ref<RunB_TargetController>> wave;
        play.WaitUntil([&] {
            wave = play.All<RunB_TargetController>().Where([&](const auto& item) { return !before.Contains(item); });
            return !wave.Empty();
        });
        return wave;
    }
    void TearDown() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }
};

TEST_F(CarRunner, OnlyALongSwipeTowardsALaneMovesTheCar) {
    ASSERT_TRUE(play.WaitUntil([&] { return game->CanMove(); }));
    // The car is in the lane at 0, and the tutorial ignores a swipe downwards.
    SwipeLane(play, false);
    EXPECT_EQ(car->Position().y, 0) << "the tutorial asks for a swipe upwards";

    ReachFirstTurn();
    const struct {
        bool up;
        float distance, y;
    } swipes[] = {{true, 0.14f, 0}, {true, 0.16f, 3.5f}, {true, 0.16f, 3.5f}, {false, 0.16f, 0}};
    for (const auto& swipe : swipes) {
        SwipeLane(play, swipe.up, swipe.distance);
        // The lane change takes some time, so the height is read only after 0.4 seconds, when the
        // car can also move again.
        play.Wait(0.4f);
        EXPECT_FLOAT_EQ(car->Position().y, swipe.y);
        EXPECT_TRUE(game->CanMove());
    }
}

TEST_F(CarRunner, AWaveIsTheWantedItemAndAnotherInDifferentLanes) {
    ReachFirstTurn();
    // Without its collider the car drives through everything, so nothing it would hit can disturb
    // the 40 waves.
    car->Get<Collider2D>()->SetEnabled(false);
    for (int count = 0; count < 40; ++count) {
        const int since = play.Frames();
        const auto wave = NextWave();
        // The first wave comes about 60 frames after the tutorial and each later one about 180
        // frames after the one before, give or take 3.
        EXPECT_NEAR(play.Frames() - since, count == 0 ? 60 : 180, 3);
        ASSERT_EQ(wave.Count(), 2);
        // The wanted item comes first in the wave, and the second must be another item in another
        // lane, but no thunder.
        EXPECT_EQ(wave[0]->Name(), Format("item_{}(Clone)", game->TargetIndex()));
        EXPECT_NE(wave[1]->Name(), wave[0]->Name());
        EXPECT_NE(wave[1]->targetType, ENUM_TARGET_TYPE::thunder);
        EXPECT_NE(wave[0]->Position().y, wave[1]->Position().y);
    }
}

TEST_F(CarRunner, TheSixthBumpEmptiesTheGaugeAndLoses) {
    ReachFirstTurn();
    while (!play.Ended()) {
        // A rainbow would refill the gauge.
        for (const auto& item : play.All<RunB_TargetController>()) {
            if (item->targetType == ENUM_TARGET_TYPE::rainbow)
                item->Get<Collider2D>()->SetEnabled(false);
        }
        const std::string wanted = Format("item_{}(Clone)", game->TargetIndex());
        // Anything that is not the wanted item will do, so the car looks for bumps. The name is
        // worked out anew each round because the target can change.
        SteerFor(play, [&](const auto& item) { return item.Name() != wanted; });
    }
    EXPECT_EQ(play.Ending(), Outcome::Failure);
    // A bump makes one of two sounds, so only their sum gives the number of bumps.
    EXPECT_EQ(play.Heard("drive_wrong") + play.Heard("drive_water"), 6);
    EXPECT_EQ(play.Heard("drive_end"), 0);
}

TEST_F(CarRunner, ARainbowRefillsTheGaugeAndItsWaveCanStillBeCleared) {
    ReachFirstTurn();
    gauge->SetFillAmount(0.5f);
    const auto wave = NextWave();
    // The wave's second item is turned into a rainbow and put on the car, which takes it up at
    // once. The gauge then goes from 0.5 to 0.58.
    wave[1]->SetTargetType(ENUM_TARGET_TYPE::rainbow);
    wave[1]->SetPosition(car->Position());
    play.Wait(0.1f);
    // The reference turns false because the item has been destroyed.
    ASSERT_FALSE(wave[1]);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.58f);
    // The rest of the drive must still lead to a sticker, though one item of the wave was taken
    // out of turn.
    while (play.Heard("drive_sticker") == 0)
        SteerForWanted(play);
}

TEST_F(CarRunner, EachColourIsAskedOnceAndTheGameEndsOnAnEmptyRoad) {
    while (play.Heard("drive_sticker") < GameRunB::TARGET_NUMBER)
        SteerForWanted(play);
    // The last items are removed so that the ending has to come without anything on the road.
    for (const auto& item : play.All<RunB_TargetController>())
        item->Owner()->Destroy();
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }));
    EXPECT_EQ(play.Ending(), Outcome::Success);

    const Ref<SceneObject> coats = car->FindDeep("color_group_01");
    for (int index = 0; index < GameRunB::TARGET_NUMBER; ++index) {
        EXPECT_EQ(play.Heard(RunBSoundNames::GetShapeSound(index)), 1);
        // Only the coat of the last colour may be on; "white" stays on beside it.
        EXPECT_EQ(coats->Child(index)->IsActive(), index == game->TargetIndex());
    }
    EXPECT_TRUE(coats->Find("white")->IsActive());
}

TEST(CarRunnerScenery, EveryLayerKeepsComingAndOnlyTheShapeVersionHasTheNearAndFarOnes) {
    for (const bool shapes : {true, false}) {
        Play play(shapes ? "entry:RunningCarShape" : "entry:RunningCarColor");
        const auto game = play.The<GameRunB>();
        const Ref<SceneObject> world = play.The<RunB_BgController>()->Owner(), front = world->Parent();
        const auto spawned = [](const Ref<SceneObject>& holder) {
            // Only direct children with the clone's name count, so each layer is judged by its own
            // pieces.
            return holder->Children().Where([](const auto& piece) { return piece->name == "scenery(Clone)"; });
        };
        while (!play.Find("GaugeBar")->Child(0)->IsActive())
            SteerForWanted(play);
        play.Wait(8);

        for (const char* holder : {"Objects", "FloorTop", "FloorMid", "FloorBottom"})
            EXPECT_FALSE(spawned(world->Find(holder)).Empty()) << holder;
        const auto nearby = spawned(front);
        // Pieces beside the world's holder belong to the near layer. The shape version must have
        // some and the colour version none, and the same goes for those directly under the world.
        EXPECT_EQ(nearby.Empty(), !shapes);
        for (const auto& piece : nearby)
            EXPECT_EQ(piece->LocalPosition().z, -20);
        EXPECT_EQ(spawned(world).Empty(), !shapes) << "the distant layer";
        EXPECT_FALSE(game->IsGameEnd());
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

}
}
