/*
 * Checks the makeover that runs on timers without touches, and the shared helpers for clip names
 * and stored choices. The first test follows stages and log lines against the clock; the second
 * calls the helpers directly and changes the run's label, which is shared state.
 */
#include "games/makeover/shared/makeover_dev.h"
#include "games/makeover/test_scene/empty_framework.h"
#include "tests/support/play/play.h"

#include <gtest/gtest.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

TEST(MakeoverTestScene, WalksTheWashAndTheCareStageOnATimerAndEndsWithNoScreen) {
    Play play("extra:makeover_test");
    const auto game = play.The<EmptyFramework>();
    ASSERT_TRUE(play.WaitUntil([&] { return game->CurrentMakeoverStage() == MakeoverStage::Stage01; }, 20));
    const float washFrom = Time::Now();
    ASSERT_TRUE(play.WaitUntil([&] { return game->CurrentMakeoverStage() == MakeoverStage::Stage02; }, 8));
    EXPECT_NEAR(Time::Now() - washFrom, EmptyFramework::TEST_TIME_GAP, 0.1f);
    ASSERT_TRUE(play.WaitUntil([&] { return game->CurrentMakeoverStage() == MakeoverStage::Stage03; }, 8));
    // Measured from the start of the wash, so it covers two gaps and gets twice the tolerance.
    EXPECT_NEAR(Time::Now() - washFrom, 2 * EmptyFramework::TEST_TIME_GAP, 0.2f);
    EXPECT_TRUE(play.Logged().Has("Gameover"));
    ASSERT_TRUE(play.WaitUntil([&] { return play.Logged().Has("[EmptyScene] outro"); }, 1));
    const float outroAt = Time::Now();
    ASSERT_TRUE(play.WaitUntil([&] { return play.Logged().Has("[EmptyScene] ending"); }, 3));
    EXPECT_NEAR(Time::Now() - outroAt, 2, 0.1f);
    // Time for a further stage or a screen to appear, so the two checks below mean something.
    play.Wait(3);
    EXPECT_EQ(game->CurrentMakeoverStage(), MakeoverStage::Stage03) << "the third stage ends the walk";
    EXPECT_FALSE(game->ending) << "the test makeover shows no ending screen";
}

TEST(MakeoverDevHelpers, ClothesChosenAgainComeOffAndTheStoreSizesByTheRunsLabel) {
    AnimatorObject clothes;
    // Keeps the clothes' part of the name: tamsel_body_dress gives dress.
    clothes.Anim2NameDis("tamsel_body_dress");
    EXPECT_EQ(clothes.Anim_2_name, "dress");
    EXPECT_EQ(clothes.Anim_3_name, "") << "no accessory animator, no accessory clip";
    clothes.Anim2NameDis("tamsel_body_dress");
    EXPECT_EQ(clothes.Anim_2_name, "basic") << "the clothes worn, chosen again, come off";
    clothes.Anim3Dis();
    EXPECT_EQ(clothes.Anim_3_name, "tap_basic");

    Play play("extra:makeover_test");
    for (const auto& [label, slots] : {std::pair<std::string, int>{"", 5}, {"lb_trex", 8}, {"lb_yusko", 3}}) {
        // The label must be set before the manager is added, because the slot count is read from
        // NowData right afterwards.
        RunGameDis::GameLabel = label;
        SceneObject::Create("store")->Add<DataManager>();
        EXPECT_EQ(DataManager::NowData->DataArr.Count(), slots) << label;
        DataManager::DataUpdate(4, 0);
        DataManager::DataUpdate(4, 0);
        EXPECT_EQ(DataManager::NowData->DataArr[0], 4) << "a first slot keeps a choice made twice";
        // The last slot moves with the size: 4, 7 and 2 for the three labels.
        DataManager::DataUpdate(2, slots - 1);
        DataManager::DataUpdate(2, slots - 1);
        EXPECT_EQ(DataManager::NowData->DataArr[slots - 1], NOT_CHOSEN) << "the last slot takes it off";
    }
    // The label outlives the test, so it is emptied for whatever runs next.
    RunGameDis::GameLabel = "";
}

}
}
