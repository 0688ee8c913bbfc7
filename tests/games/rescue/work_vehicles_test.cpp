/*
 * Checks the tap rules of the excavator, the fire truck and the school bus. Each test opens its
 * game, waits for the intro it depends on and then compares the actors' counters with the taps
 * given.
 */
#include "games/rescue/work_vehicles/etc_actors.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

Aim AtMound(const Ref<Excavator>& digger) {
    const Vec3 mound = digger->soils[digger->curSoilIdx]->Position();
    // The tap takes only its x from the mound; its height is set 2 below the camera's low
    // position, where the camera stands once the intro is over.
    return Aim::World({mound.x, Excavator::CAMERA_LOW - 2, 0});
}

TEST(WorkVehicles, TapsWhileAMoundSinksDoNotCountAndTheFirstMoundTakesFive) {
    Play play("entry:ETC03");
    const auto digger = play.The<Excavator>();
    ASSERT_TRUE(play.WaitUntil([&] { return digger->IsEndIntro(); }));
    EXPECT_NEAR(Camera::Main()->Owner()->Position().y, Excavator::CAMERA_LOW, 0.001f);
    play.Tap(AtMound(digger));
    play.Tap(AtMound(digger));
    EXPECT_EQ(digger->clickCnt, 1) << "the second tap came while the mound sank";
    EXPECT_EQ(play.Heard(ExcavatorSoundNames::SFX_TOUCH), 2);
    // Taps 2 to 5 each wait for the digging to end, so all of them count. Together with the first
    // that makes five, though six were given. The index is still 0 before each of them and moves
    // on only after the fifth.
    for (int tap = 2; tap <= 5; ++tap) {
        ASSERT_TRUE(play.WaitUntil([&] { return !digger->m_isDigging; }));
        EXPECT_EQ(digger->curSoilIdx, 0);
        play.Tap(AtMound(digger));
    }
    ASSERT_TRUE(play.WaitUntil([&] { return digger->curSoilIdx == 1; }));
    EXPECT_EQ(play.Heard("sub_01"), 1);
    EXPECT_EQ(digger->clickCnt, 0);
}

TEST(WorkVehicles, TheBigFireGoesOutAtTheTwentyFirstTapAndStaysOut) {
    Play play("entry:ETC01");
    const auto truck = play.The<FireTruckAction>();
    ASSERT_TRUE(play.WaitUntil([&] { return truck->IsEndIntro(); }));
    for (int tap = 1; tap <= 21; ++tap) {
        // Being alive before the 21st tap and not after it pins the number from both sides.
        EXPECT_TRUE(truck->IsAlive()) << "before tap " << tap;
        play.Tap(truck);
    }
    EXPECT_FALSE(truck->IsAlive());
    EXPECT_EQ(truck->m_fireObj->LocalScale().x, 0);
    // The count so far is only a starting point: the next tap must add one spray, while the fire's
    // scale stays at 0.
    const int sprays = play.Heard(EtcFireTruchSoundNames::SFX_WATER);
    play.Tap(truck);
    EXPECT_EQ(play.Heard(EtcFireTruchSoundNames::SFX_WATER), sprays + 1) << "it still sprays";
    EXPECT_EQ(truck->m_fireObj->LocalScale().x, 0);
    EXPECT_FALSE(play.Ended()) << "the small fires still burn";
}

TEST(WorkVehicles, ASmallFirePutOutWhileItsIntroRunsHasFinishedIt) {
    Play play("entry:ETC01");
    const auto game = play.The<GameETC>();
    // The small fires are looked up only after the game's list of touch actions has been filled.
    ASSERT_TRUE(play.WaitUntil([&] { return game->m_lstTouchAcion.Count() > 0; }));
    const auto fire = play.All<SmallFireAction>()[0];
    ASSERT_TRUE(play.WaitUntil([&] { return fire->m_introStarted; }));
    ASSERT_FALSE(fire->IsEndIntro());
    // The fire is switched off in mid-intro. It has to report its intro as ended all the same, or
    // the game's check over all intros would never come true.
    fire->Owner()->SetActive(false);
    EXPECT_TRUE(fire->IsEndIntro());
    ASSERT_TRUE(play.WaitUntil([&] { return game->IsEndAllActionIntro(); }, 10));
}

TEST(WorkVehicles, ASchoolChildsNumberIsTheTapOrderAndASecondTapDoesNothing) {
    Play play("entry:ETC02");
    ASSERT_TRUE(play.WaitUntil([&] { return play.The<GameETC>()->IsEndAllActionIntro(); }));
    // The count is shared by the children, so it has to be back at 0 before the first tap for the
    // numbers to start at 1.
    EXPECT_EQ(*SchoolBusTouchAction::s_idx, 0) << "the tenth intro sets the count back";
    const auto children = play.All<SchoolBusTouchAction>();
    ASSERT_EQ(children.Count(), SchoolBusTouchAction::CHILDREN);
    // The last child is tapped first, so that the order of taps and the order in the list give
    // different numbers. Its second tap must leave it at 1 and the shared count at 2.
    const auto last = children.Last(), first = children[0];
    play.Tap(last);
    play.Tap(first);
    play.Tap(last);
    EXPECT_EQ(last->m_nIndex, 1);
    EXPECT_EQ(first->m_nIndex, 2);
    EXPECT_EQ(*SchoolBusTouchAction::s_idx, 2);
    EXPECT_TRUE(last->m_selectNum->IsActive());
    EXPECT_EQ(last->m_selectNum->name, "1");
}

}
}
