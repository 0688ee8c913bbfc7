/*
 * Plays the forest fire scene through taps, and checks how many a fire takes, how it shrinks, when
 * it comes back and what the intro lets through. Each test opens its own Play on the same scene
 * and picks its fires by type and neighbours. Three of them first wait in Ready until taps are no
 * longer restricted, while the last acts during the restriction. Timed checks look shortly before
 * a limit and again shortly after it.
 */
#include "games/rescue/fire_fighting/game_fire.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace FireFighting;
using Names = FireSoundNames;

constexpr const char* FOREST = "entry:FireNewForest";

// Returns once IsTouchBen is false, because until then a tap on an ordinary fire takes no life. If
// the wait fails, EXPECT_TRUE records it but the calling test still goes on.
Ref<GameFire> Ready(Play& play) {
    const auto game = play.The<GameFire>();
    EXPECT_TRUE(play.WaitUntil([&] { return !game->IsTouchBen(); }));
    return game;
}

Ref<Fire_FireController> Big(Play& play) {
    return play.All<Fire_FireController>().Find([](const auto& fire) { return fire->_fireType == FireType::BIG; });
}

/// A small fire whose only neighbour is another small fire.
Ref<Fire_FireController> Outer(Play& play) {
    return play.All<Fire_FireController>().Find([](const auto& fire) {
        return fire->_fireType == FireType::SMALL && fire->list_Adjacent.Count() == 1 &&
               fire->list_Adjacent[0]->_fireType == FireType::SMALL;
    });
}

TEST(FireFighting, ABigFireShrinksInThreeSizesAndDiesAtTheTwentiethTapASmallOneAtTheThird) {
    Play play(FOREST);
    Ready(play);
    const auto big = Big(play);
    // Samples the scale just before and just at each change: 1 after tap 6 and 0.7 after tap 7,
    // then 0.7 after tap 13 and 0.45 after tap 14. Taps that are not in the map are checked only
    // for whether the fire lives.
    const std::map<int, float> scaleAfter = {{1, 1}, {6, 1}, {7, 0.7f}, {13, 0.7f}, {14, 0.45f}, {19, 0.45f}};
    for (int tap = 1; tap <= 20; ++tap) {
        play.Tap(big);
        play.Frame();
        if (const auto found = scaleAfter.find(tap); found != scaleAfter.end())
            EXPECT_FLOAT_EQ(big->fireHolder->LocalScale().x, found->second) << "after tap " << tap;
        EXPECT_EQ(big->IsAlive(), tap < 20) << "after tap " << tap;
    }
    EXPECT_NEAR(big->fireObj->Position().y, 1.1f, 0.001f) << "a forest's big fire rises as it shrinks";

    const auto small = Outer(play);
    for (int tap = 1; tap <= 3; ++tap) {
        EXPECT_TRUE(small->IsAlive());
        play.Tap(small);
        play.Frame();
    }
    EXPECT_FALSE(small->IsAlive());
}

TEST(FireFighting, AFireOutBesideABurningOneComesBackAfterSevenSecondsAndBurnsAfterTen) {
    Play play(FOREST);
    Ready(play);
    const auto outer = Outer(play);
    const auto neighbour = outer->list_Adjacent[0];
    for (int tap = 0; tap < 3; ++tap)
        play.Tap(outer);
    play.Frame();
    ASSERT_FALSE(outer->IsAlive());
    ASSERT_TRUE(neighbour->IsAlive());
    // Counted once the fire is out, so that the checks below measure what is added and do not
    // depend on earlier rebirth sounds.
    const int rebirths = play.Heard(Names::SFX_FIRE_REBIRTH);
    play.Wait(6.8f);
    EXPECT_EQ(play.Heard(Names::SFX_FIRE_REBIRTH), rebirths);
    play.Wait(0.4f);
    EXPECT_EQ(play.Heard(Names::SFX_FIRE_REBIRTH), rebirths + 1);
    EXPECT_TRUE(outer->fireObj->IsActive());
    EXPECT_FALSE(outer->IsAlive()) << "it shows, but taps only spray until it burns";
    play.Tap(outer);
    // Brings the time since the fire went out to about 10.1 s, just past the ten. Full life at the
    // end also shows that the tap at about 7.2 s took nothing from it.
    play.Wait(2.9f);
    EXPECT_TRUE(outer->IsAlive());
    EXPECT_GE(play.Heard(Names::SFX_FIRE_ON), 1);
    EXPECT_EQ(outer->lifeCnt, Fire_FireController::SMALL_LIFE);
}

TEST(FireFighting, AFireWhoseNeighboursAreAllOutStaysOut) {
    Play play(FOREST);
    Ready(play);
    const auto outer = Outer(play);
    const auto neighbour = outer->list_Adjacent[0];
    // The neighbour goes out first, so that nothing burns beside the outer fire when its own third
    // tap lands.
    for (const auto& fire : {neighbour, outer})
        for (int tap = 0; tap < 3; ++tap)
            play.Tap(fire);
    play.Frame();
    ASSERT_FALSE(outer->IsAlive());
    play.Wait(1.2f);
    EXPECT_FALSE(outer->fireObj->IsActiveSelf()) << "its one neighbour was out at the first check";
    // Goes well past the seven and ten second marks at which a fire beside a burning one would
    // have returned.
    play.Wait(10);
    EXPECT_FALSE(outer->IsAlive());
}

TEST(FireFighting, DuringTheIntroOnlyTheBurningThingTakesTapsAndEachSprayHasItsTrigger) {
    Play play(FOREST);
    const auto game = play.The<GameFire>();
    // Both conditions matter: the big fire must exist to be read, and the restriction must still
    // hold, or the taps below would prove nothing about the intro.
    ASSERT_TRUE(play.WaitUntil([&] { return bool(Big(play)) && game->IsTouchBen(); }));
    const auto big = Big(play), outer = Outer(play);
    play.Tap(outer);
    play.Tap(Scenes::FindWithTag("Target"));
    play.Frame();
    EXPECT_EQ(outer->lifeCnt, Fire_FireController::SMALL_LIFE);
    // The tap on the tagged object costs the big fire one life, and the two taps together sound
    // the water once.
    EXPECT_EQ(big->lifeCnt, Fire_FireController::BIG_LIFE - 1);
    EXPECT_EQ(play.Heard(Names::SFX_WATER), 1);
}

}
}
