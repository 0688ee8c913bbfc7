/*
 * Plays the fire truck and helicopter stories from dressing to ending, and checks the order of
 * their stages, the rescue of three friends in turn, and that a carried thing without a finger on
 * it rescues no one. Both stories run alike: things are dragged onto named targets, the next stage
 * becomes active, and each friend is then lifted by a drag. ToRescue covers the way to the truck's
 * first friend for two tests, while the helicopter test goes its own way. The panel test opens no
 * scene and only asks freshly built managers for heights.
 */
#include "games/rescue/fire_rescue/rescue_stages.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Rescue;
using Dev::GameFireTruck;

using HeliNames = FireHeliRescueSoundNames;

constexpr const char* FIRE_TRUCK = "entry:FiretruckRescue";
constexpr const char* HELICOPTER = "entry:FirehelicopterRescue";

TEST(FireRescue, PanelsSitLowerOnWiderScreens) {
    struct Case {
        float aspect, ending, truckRescue, heliRescue;
    };
    // Aspect is width over height. The heights at 1.6 lie midway between those of the rows beside
    // it, 6.75 between 7.3 and 6.2, though 1.6 is not midway between 4:3 and 16:9, so one straight
    // line through the outer two would miss it. The ending and the truck's rescue share their
    // heights up to 16:9 and part on wider screens, 5.1 against 5.5 in the last row.
    const Case CASES[] = {
        {4.0f / 3, 7.3f, 7.3f, 615},      {1.6f, 6.75f, 6.75f, 562.5f}, {16.0f / 9, 6.2f, 6.2f, 510},
        {2.0556f, 5.375f, 5.65f, 457.5f}, {2.1667f, 5.1f, 5.5f, 442},
    };
    for (const Case& each : CASES) {
        RescueGameManager truck;
        HelicopterRescueGameManager helicopter;
        EXPECT_NEAR(FireTruckEndingManager::PanelY(each.aspect), each.ending, 1e-3f) << each.aspect;
        EXPECT_NEAR(truck.PanelY(each.aspect), each.truckRescue, 1e-3f) << each.aspect;
        // These heights run into the hundreds, so the tolerance is ten times wider than for the
        // other two.
        EXPECT_NEAR(helicopter.PanelY(each.aspect), each.heliRescue, 1e-2f) << each.aspect;
    }
}

// Turns both a missing scene and an inactive one into null, so that a wait can poll a scene before
// the game has made it.
Ref<SceneObject> Shown(const Ref<SceneObject>& scene) {
    return scene && scene->IsActive() ? scene : nullptr;
}

// Drags in the order given and looks both names up anew for each pair, so that every drop aims at
// where its target lies at that moment. Both names must exist below the stage, since the target's
// position is read at once.
void DragEach(Play& play, const Ref<SceneObject>& stage,
              const std::vector<std::pair<const char*, const char*>>& pairs) {
    for (const auto& [thing, target] : pairs) {
        play.Drag(stage->FindDeep(thing), Aim::World(stage->FindDeep(target)->Position()), 0.6f);
        play.Wait(0.3f);
    }
}

/// Dresses Tollo and loads the truck the way the player does, up to the rescue's first friend.
Ref<RescueGameManager> ToRescue(Play& play) {
    const auto game = play.The<GameFireTruck>();
    EXPECT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_02TolloDressGameObj)); }));
    DragEach(play, game->m_02TolloDressGameObj,
             {{"img_hat", "HatTarget"},
              {"img_gloves", "GlovesTarget_R"},
              {"img_shirth", "ClothTarget"},
              {"img_pants", "PantsTarget"},
              {"img_shoes", "ShoesTarget"}});
    EXPECT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_04FiretruckLoadItemGameObj)); }));
    DragEach(play, game->m_04FiretruckLoadItemGameObj,
             {{"img_fire_extinguisher", "guide_fire_extinguisher"},
              {"img_hose", "guide_hose"},
              {"img_ladder", "guide_ladder"},
              {"img_shovel", "guide_shovel"}});
    const auto rescue = play.The<RescueGameManager>();
    // An active stage is not enough: the tests act on the ladder right away, so the stage must
    // also have set isGameStart.
    EXPECT_TRUE(play.WaitUntil([&] { return rescue->IsActive() && rescue->isGameStart; }));
    return rescue;
}

TEST(FireRescue, TheTruckStoryDressesLoadsAndRescuesInTurn) {
    Play play(FIRE_TRUCK);
    const auto game = play.The<GameFireTruck>();
    // Read before any wait, while the intro is still the scene on show.
    EXPECT_TRUE(Shown(game->m_01IntroHelpObj));
    const auto rescue = ToRescue(play);
    EXPECT_TRUE(TolloDressStatus::AllOn());
    EXPECT_EQ(play.Heard(FireTruckRescueSoundNames::SFX_WATERHOSE), 3) << "the hose sounds three times in the intro";
    for (int friendIndex = 0; friendIndex < 3; ++friendIndex) {
        // Waits for the index and for isDetect to clear, so that a lift does not begin while the
        // one before is still being handled.
        ASSERT_TRUE(play.WaitUntil([&] { return rescue->helpCharIndex == friendIndex && !rescue->isDetect; }));
        const Ref<SceneObject> friendObj = rescue->needHelpSceneObject[friendIndex];
        ASSERT_TRUE(
            play.WaitUntil([&] { return friendObj->IsActive() && rescue->rescueButtonObj->Child(0)->IsActive(); }));
        // The entries of smallfirePositions are indexes into windowPosition, so each is looked up
        // there before its distance to the friend is measured.
        for (int i = 0; i < rescue->smallfirePositions.Count(); ++i) {
            const Vec3 fire = rescue->windowPosition[rescue->smallfirePositions[i]]->Position();
            EXPECT_GT(Vec3::Distance(fire, friendObj->Position()), 0.5f) << "a friend never waits in a burning window";
        }
        EXPECT_NE(rescue->smallfirePositions[0], rescue->windowPosition.Count() - 1) << "the last window never burns";
        // Aims at the object that owns the friend's collider. It may be a child placed away from
        // the friend's own position, and it is the collider that the ladder has to meet.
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
    // Gives a wrongly started rescue a full second to show itself before the state is read.
    play.Wait(1);
    EXPECT_FALSE(rescue->isDetect);
    EXPECT_EQ(rescue->helpCharIndex, 0);
    // The refused meeting must not have used the friend up: the same ladder, now held, still moves
    // the index from 0 to 1.
    play.Drag(rescue->rescueButtonObj->Child(0),
              Aim::World(rescue->needHelpSceneObject[0]->GetInChildren<Collider2D>()->Owner()->Position()), 0.8f);
    EXPECT_TRUE(play.WaitUntil([&] { return rescue->helpCharIndex == 1; }));
}

TEST(FireRescue, TheHelicopterLiftsFriendsFromTheHillsInTurnAndSpendsOnlyALiftedOne) {
    Play play(HELICOPTER);
    const auto game = play.The<GameHelicopter>();
    EXPECT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_02TolloDressGameObj)); }));
    DragEach(play, game->m_02TolloDressGameObj,
             {{"img_hat", "HatTarget"},
              {"img_gloves", "GlovesTarget_L"},
              {"img_shirth", "ClothTarget"},
              {"img_pants", "PantsTarget"},
              {"img_shoes", "ShoesTarget"}});
    ASSERT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_01helicopterItemObj)); }));
    DragEach(play, game->m_01helicopterItemObj,
             {{"item_glasses", "glasses_blank"},
              {"item_hat", "hat_blank"},
              {"item_propeller_small", "propeller_small_blank"},
              {"item_propeller_big", "propeller_blank"}});
    const auto items = play.The<HelicopterItemGameManager>();
    EXPECT_TRUE(items->isGlasses && items->isHat && items->isPropellerSmall && items->isPropeller);
    // With no water heard up to here, the single sound counted after the flight must have come
    // between the two checks.
    EXPECT_EQ(play.Heard(HeliNames::SFX_WATER), 0);
    ASSERT_TRUE(play.WaitUntil([&] { return bool(Shown(game->m_03helicopterRescueObj)); }));
    EXPECT_EQ(play.Heard(HeliNames::SFX_WATER), 1) << "the flight sounds the water once";
    EXPECT_EQ(play.Heard(HeliNames::SFX_MOBILIZE), 2);

    const auto rescue = play.The<HelicopterRescueGameManager>();
    ASSERT_TRUE(play.WaitUntil([&] { return rescue->rescueBtnObj->IsActive(); }));
    const Ref<SceneObject> tube = rescue->rescueBtnObj->Child(0);
    // The test moves the tube by hand below, and has to put it back here before the real drags
    // pick it up.
    const Vec3 home = tube->Position();
    // The tube passes through the first friend with no finger on it: the friend is not spent.
    const auto area = [&](int who) { return rescue->needHelpSceneObjects[who]->GetInChildren<Collider2D>()->Owner(); };
    // Keeps the tube's own depth and changes only x and y. The short wait that follows lets the
    // overlap be noticed, if it is going to be.
    tube->SetPosition(area(0)->Position().WithZ(home.z));
    play.Wait(0.2f);
    EXPECT_FALSE(rescue->isDetect);
    EXPECT_FALSE(rescue->collisionDetect->isGVTRescue);
    tube->SetPosition(home);
    play.Wait(0.2f);

    // The first hill is read from the stage and not assumed. From there each friend must wait on
    // the next one, wrapping after the third: a start at 2 gives hills 2, 0 and 1.
    int hill = rescue->charPosIndex;
    for (int who = 0; who < 3; ++who) {
        // The index can be right while the button is still hidden, and a drag would then find no
        // tube to take.
        ASSERT_TRUE(play.WaitUntil([&] { return rescue->charIndex == who && rescue->rescueBtnObj->IsActive(); }));
        EXPECT_EQ(rescue->needHelpSceneObjects[who]->Parent(), rescue->hillPositionObjects[hill]) << who;
        play.Drag(tube, Aim::World(area(who)->Position()), 0.8f);
        ASSERT_TRUE(play.WaitUntil([&] { return rescue->charIndex == who + 1; }));
        EXPECT_TRUE(rescue->ch_innerObjs[who]->IsActiveSelf());
        hill = (hill + 1) % 3;
    }
    EXPECT_NEAR(rescue->needHelpSceneObjects[2]->LocalScale().x, 50, 0.01f) << "the third friend ends at 50";
    ASSERT_TRUE(play.WaitUntil([&] { return rescue->fireheliEndingObject->IsActive(); }));
    EXPECT_TRUE(*GameHelicopter::isEnd03Game);
    EXPECT_EQ(play.Finish(), Outcome::Success);
}

}
}
