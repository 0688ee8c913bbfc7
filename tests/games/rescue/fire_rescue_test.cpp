#include "games/rescue/fire_rescue/rescue_stages.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Rescue;
using Dev::GameFireTruck;

constexpr const char* FIRE_TRUCK = "entry:FiretruckRescue";

TEST(FireRescue, PanelsSitLowerOnWiderScreens) {
    struct Case {
        float aspect, ending, truckRescue, heliRescue;
    };
    const Case CASES[] = {
        {4.0f / 3, 7.3f, 7.3f, 615},      {1.6f, 6.75f, 6.75f, 562.5f}, {16.0f / 9, 6.2f, 6.2f, 510},
        {2.0556f, 5.375f, 5.65f, 457.5f}, {2.1667f, 5.1f, 5.5f, 442},
    };
    for (const Case& each : CASES) {
        RescueGameManager truck;
        HelicopterRescueGameManager helicopter;
        EXPECT_NEAR(FireTruckEndingManager::PanelY(each.aspect), each.ending, 1e-3f) << each.aspect;
        EXPECT_NEAR(truck.PanelY(each.aspect), each.truckRescue, 1e-3f) << each.aspect;
        EXPECT_NEAR(helicopter.PanelY(each.aspect), each.heliRescue, 1e-2f) << each.aspect;
    }
}

Ref<SceneObject> Shown(const Ref<SceneObject>& scene) {
    return scene && scene->IsActive() ? scene : nullptr;
}

/// Dresses Tollo and loads the truck the way the player does, up to the rescue's first friend.
Ref<RescueGameManager> ToRescue(Play& play) {
    const auto game = play.The<GameFireTruck>();
    const auto dragEach = [&](const Ref<SceneObject>& stage,
                              const std::vector<std::pair<const char*, const char*>>& pairs) {
        for (const auto& [thing, target] : pairs) {
            play.Drag(stage->FindDeep(thing), Aim::World(stage->FindDeep(target)->Position()), 0.6f);
            play.Wait(0.3f);
        }
    };
    EXPECT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_02TolloDressGameObj)); }));
    dragEach(game->m_02TolloDressGameObj, {{"img_hat", "HatTarget"},
                                           {"img_gloves", "GlovesTarget_R"},
                                           {"img_shirth", "ClothTarget"},
                                           {"img_pants", "PantsTarget"},
                                           {"img_shoes", "ShoesTarget"}});
    EXPECT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_04FiretruckLoadItemGameObj)); }));
    dragEach(game->m_04FiretruckLoadItemGameObj, {{"img_fire_extinguisher", "guide_fire_extinguisher"},
                                                  {"img_hose", "guide_hose"},
                                                  {"img_ladder", "guide_ladder"},
                                                  {"img_shovel", "guide_shovel"}});
    const auto rescue = play.The<RescueGameManager>();
    EXPECT_TRUE(play.WaitUntil([&] { return rescue->IsActive() && rescue->isGameStart; }));
    return rescue;
}

TEST(FireRescue, TheTruckStoryDressesLoadsAndRescuesInTurn) {
    Play play(FIRE_TRUCK);
    const auto game = play.The<GameFireTruck>();
    EXPECT_TRUE(Shown(game->m_01IntroHelpObj));
    const auto rescue = ToRescue(play);
    EXPECT_TRUE(TolloDressStatus::AllOn());
    EXPECT_EQ(play.Heard(FireTruckRescueSoundNames::SFX_WATERHOSE), 3) << "the hose sounds three times in the intro";
    for (int friendIndex = 0; friendIndex < 3; ++friendIndex) {
        ASSERT_TRUE(play.WaitUntil([&] { return rescue->helpCharIndex == friendIndex && !rescue->isDetect; }));
        const Ref<SceneObject> friendObj = rescue->needHelpSceneObject[friendIndex];
        ASSERT_TRUE(
            play.WaitUntil([&] { return friendObj->IsActive() && rescue->rescueButtonObj->Child(0)->IsActive(); }));
        for (int i = 0; i < rescue->smallfirePositions.Count(); ++i) {
            const Vec3 fire = rescue->windowPosition[rescue->smallfirePositions[i]]->Position();
            EXPECT_GT(Vec3::Distance(fire, friendObj->Position()), 0.5f) << "a friend never waits in a burning window";
        }
        EXPECT_NE(rescue->smallfirePositions[0], rescue->windowPosition.Count() - 1) << "the last window never burns";
        play.Drag(rescue->rescueButtonObj->Child(0),
                  Aim::World(friendObj->GetInChildren<Collider2D>()->Owner()->Position()), 0.8f);
        ASSERT_TRUE(play.WaitUntil([&] { return rescue->uiCircleCharacterObject[friendIndex]->IsActive(); }));
    }
    ASSERT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_07FireTruckEndingObj)); }));
    EXPECT_TRUE(*GameFireTruck::isEnd06Game);
    EXPECT_EQ(play.Finish(), Outcome::Success);
}

TEST(FireRescue, ALadderThatNoFingerHoldsRescuesNoOne) {
    Play play(FIRE_TRUCK);
    const auto rescue = ToRescue(play);
    ASSERT_TRUE(play.WaitUntil([&] { return rescue->needHelpSceneObject[0]->IsActive(); }));
    // The ladder on its way home meets the friend: the stage refuses, and the friend still waits for it.
    EXPECT_FALSE(rescue->collisionDetect->DetectedEnterTrigger());
    play.Wait(1);
    EXPECT_FALSE(rescue->isDetect);
    EXPECT_EQ(rescue->helpCharIndex, 0);
    play.Drag(rescue->rescueButtonObj->Child(0),
              Aim::World(rescue->needHelpSceneObject[0]->GetInChildren<Collider2D>()->Owner()->Position()), 0.8f);
    EXPECT_TRUE(play.WaitUntil([&] { return rescue->helpCharIndex == 1; }));
}

}
}
