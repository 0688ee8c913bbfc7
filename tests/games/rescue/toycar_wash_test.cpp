/*
 * Plays the toy car wash with simulated touches and checks what the game shows, plays aloud and
 * counts. The first tests need only names and screen sizes; the others share a fixture that opens
 * a fresh game per test. Its helpers follow the game's own order: Foam picks a car and brings the
 * game to step 2, Rinse brings it from there to step 3, and Polish rubs during step 3. Each helper
 * waits for the state the next touch depends on, so calling them out of order makes a wait run
 * out.
 */
#include "engine/physics/collider_3d.h"
#include "framework/effects/contact_switch.h"
#include "games/rescue/toycar_wash/toycar_wash_stations.h"
#include "games/rescue/toycar_wash/toycar_wash_tools.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

#include <set>

namespace Quorbel::Testing {
namespace {

using namespace ToycarWash;
using Names = ToycarWashGameNames;

constexpr const char* GAME = "entry:Toycar_Wash";

// The number goes in without padding, and 0 is written like any other number, so index 0 gives
// "move0".
TEST(ToycarWashNames, NumbersTakeThePlaceOfTheMark) {
    EXPECT_EQ(Names::Numbered(Names::CAM_WASH_MOVE_FORMAT, 3), "CAM_Wash_move 3");
    EXPECT_EQ(Names::Numbered(Names::TOYCAR_MOVE_FORMAT, 0), "move0");
    EXPECT_EQ(Names::Numbered(Names::ENDING_VOICE, 4), "voice4");
    EXPECT_EQ(Names::Numbered(Names::CH_CAR_BUBBLE_OUT_FORMAT, 2), "Ch_CAR_bubble_out 2");
}

TEST(ToycarWashScreens, ScreensUpToSixteenByNineSeeTheEndingFromFurtherBack) {
    // The limit itself belongs to the tablets: 1280 by 720 is exactly 16:9 and counts, while 1281
    // by 720 is one pixel wider and does not. A square view is far below the limit.
    const std::tuple<int, int, bool> cases[] = {{1024, 768, true},  {1280, 720, true},   {1920, 1080, true},
                                                {1080, 1080, true}, {2400, 1080, false}, {1281, 720, false}};
    for (const auto& [width, height, tablet] : cases)
        EXPECT_EQ(ToycarWashGameManager::IsTabletLike(width, height), tablet) << width << "x" << height;
}

TEST(ToycarWashScreens, TheEndingCameraStandsFurtherBackOnATablet) {
    for (const auto& [width, height, tablet] : {std::tuple{1024, 768, true}, std::tuple{2400, 1080, false}}) {
        Play play(GAME, {.width = width, .height = height});
        const Vec3 at = play.The<ToycarWashGameManager>()->endCam->Owner()->Position();
        // The comparison is checked both ways: the tablet's camera must stand within 0.001 of the
        // constant, and the wide screen's must not.
        EXPECT_EQ(Vec3::Distance(at, ToycarWashGameManager::TABLET_ENDING_CAMERA) < 0.001f, tablet) << width;
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

class ToycarWash : public testing::Test {
protected:
    // The body of the destructor runs before the members are destroyed, so the game is still open
    // here and errors from the whole test are seen.
    ~ToycarWash() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    // Cars are found by their place among the children, and the same index later picks a car's
    // materials.
    Ref<SceneObject> Car(int index) const { return game->_home->Child(0)->Child(index); }
    template <class T>
    Ref<T> Station(int step) const {
        // A station's place under the parent equals its game step, so Station(2) is the rinse.
        return game->washStationParent->Child(step)->Get<T>();
    }
    /// Scrubs with the small brush, moving the finger for that long in all.
    void Scrub(const Ref<ToycarWashBrush>& brush, float seconds) {
        play.Press(brush->Owner());
        // Each stroke lasts a quarter of a second and goes to the other side of the car, as moved
        // * 4 counts the strokes and its parity picks the side. Time is rounded up to whole
        // strokes: 7.2 seconds make 29 strokes, or 7.25 seconds. The finger stays down between
        // strokes.
        for (float moved = 0; moved < seconds; moved += 0.25f)
            play.MoveTo(
                Aim::World(game->playableCar->Position() + Vec3{int(moved * 4) % 2 ? 1.0f : -1.0f, 1.2f, -1.4f}),
                0.25f);
        play.Release();
    }
    /// Picks a car and takes it through the foam.
    void Foam(int car) {
        // The helper returns void because ASSERT_TRUE needs that. A failed one leaves only this
        // helper, and the calling test carries on.
        play.Tap(Car(car));
        const auto bubble = Station<ToycarWashBubbleStation>(1);
        ASSERT_TRUE(play.WaitUntil([&] { return bubble->showTutoral; }, 20));
        play.Tap(bubble->controller->Owner());
        const auto brush = play.The<ToycarWashBrush>();
        // The brush's collider is switched on some time after the controller is tapped, and the
        // press in Scrub is aimed at the brush, so the scrubbing waits for it.
        ASSERT_TRUE(play.WaitUntil([&] { return brush->Get<BoxCollider3D>()->IsEnabled(); }, 10));
        // A little over seven seconds is enough to finish the foam in one go; the game then moves
        // to step 2 by itself within the wait below.
        Scrub(brush, 7.2f);
        ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 2; }, 4));
    }

    /// Sweeps the water bar past the band's ends, as four drags would.
    void Rinse() {
        ASSERT_TRUE(play.WaitUntil([&] { return Station<ToycarWashStation>(2)->showTutoral; }, 10));
        const auto bar = play.The<ToycarWashWaterBar>();
        // Both values lie beyond the points where a turn counts, which are between -3.4 and -3.6
        // on one side and between -1.7 and -1.5 on the other. Starting at -3.7, the four positions
        // give stages 1 to 4.
        for (const float x : {-3.7f, -1.3f, -3.7f, -1.3f}) {
            bar->SetPosition({x, bar->startPosition.y, bar->startPosition.z});
            // Each position needs a frame of its own: without it the bar would jump on before the
            // game had seen it past the end.
            play.Frame();
        }
        ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 3; }, 2.5f));
    }
    /// Rubs on the big brush with the finger moving for that long.
    void Polish(const Ref<ToycarWashBigBrush>& brush, float seconds) {
        // The finger is still down when this returns, so that a test can look at the game in
        // mid-rub. The caller has to release it.
        play.Press(brush->Owner());
        for (float moved = 0; moved < seconds; moved += 0.25f)
            play.MoveTo(Aim::World(brush->Position() + Vec3{int(moved * 4) % 2 ? 0.3f : -0.3f, 0, -0.6f}), 0.25f);
    }

    Play play{GAME};
    // This is initialised through play and so has to be declared after it.
    Ref<ToycarWashGameManager> game = play.The<ToycarWashGameManager>();
};

TEST_F(ToycarWash, EachCarHopsOnceBeforeAnyHopsAgain) {
    std::vector<int> hops;
    // These are 630 frames, ten and a half seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 10 + 30; ++frame) {
        play.Frame();
        for (int index = 0; index < 5; ++index)
            if (const auto hop = Car(index)->Get<Animator>();
                hop->NormalizedTime() < 0.05f && (hop->IsInState(Names::JUMP0) || hop->IsInState(Names::JUMP1)))
                if (hops.empty() || hops.back() != index)
                    hops.push_back(index);
    }
    ASSERT_EQ(hops.size(), 5u);
    // Five entries with five different values mean that no car came twice.
    EXPECT_EQ(std::set<int>(hops.begin(), hops.end()).size(), 5u);
    EXPECT_EQ(play.Heard(Names::BOING1), 5);
}

TEST_F(ToycarWash, OnlyTheFirstCarTouchedCountsAndTakesItsMudAlong) {
    play.Tap(Car(3));
    // The second tap comes right after the first, when a car is already chosen. It must change
    // neither the index nor the step, and the select sound is heard only for the first.
    play.Tap(Car(1));
    play.Wait(0.5f);
    EXPECT_EQ(game->_selectedIndex, 3);
    EXPECT_EQ(game->gameStep, 1);
    EXPECT_EQ(play.Heard(Names::SELECT), 1);
    // The car that goes through the wash is a separate object from the one tapped, so its body
    // must carry the same material as car 3 on the home screen.
    EXPECT_EQ(ToycarWashGameManager::BodyRenderer(game->playableCar)->materials[0],
              ToycarWashGameManager::BodyRenderer(Car(3)->Child(0))->materials[0]);
    EXPECT_TRUE(play.WaitUntil([&] { return game->_carWashStation->IsActive() && !game->_home->IsActive(); }, 3));
}

TEST_F(ToycarWash, AStationWaitsOutTheStatesItPlaysButNotOneItsAnimatorLacks) {
    play.Tap(Car(0));
    ASSERT_TRUE(play.WaitUntil([&] { return game->_carWashStation->IsActive(); }, 3));
    // The dryers' door, which nothing else moves until the last step.
    const Ref<Animator> door = Station<ToycarWashStation>(4)->_entranceAnimator;
    // Both routines start together on the same animator, one with a state it has and one with a
    // state it lacks, so the two results differ only because of the state.
    const RoutineHandle opening = game->StartRoutine(ToycarWashStation::PlayAnimAndWait(door, Names::ENTRANCE_OPEN));
    const RoutineHandle missing = game->StartRoutine(ToycarWashStation::PlayAnimAndWait(door, "ajar"));
    play.Frame();
    play.Frame();
    EXPECT_FALSE(missing.IsRunning()) << "a state that never comes is not waited for";
    EXPECT_TRUE(opening.IsRunning());
    EXPECT_TRUE(play.WaitUntil([&] { return !opening.IsRunning(); }, 1.5f)) << "the door's opening is";
}

TEST_F(ToycarWash, TheFoamGrowsEverySecondsOfScrubbingAndTheCarComesOutClean) {
    play.Tap(Car(2));
    const auto bubble = Station<ToycarWashBubbleStation>(1);
    ASSERT_TRUE(play.WaitUntil([&] { return bubble->showTutoral; }, 20));
    play.Tap(bubble->controller->Owner());
    const auto brush = play.The<ToycarWashBrush>();
    ASSERT_TRUE(play.WaitUntil([&] { return brush->Get<BoxCollider3D>()->IsEnabled(); }, 10));
    // Short strokes add up; holding still adds nothing.
    Scrub(brush, 1.5f);
    // The first stage comes somewhere between 1.5 and 2.75 seconds of movement. The second scrub
    // alone is shorter than the first, so reaching stage 1 shows that time is kept when the finger
    // lifts.
    EXPECT_EQ(brush->bubbleStage, 0);
    Scrub(brush, 1.25f);
    EXPECT_EQ(brush->bubbleStage, 1);
    play.Press(brush->Owner());
    // Three seconds is longer than all the scrubbing that brought the first stage, so if holding
    // still counted, the stage would have moved on.
    play.Wait(3);
    play.Release();
    EXPECT_EQ(brush->bubbleStage, 1);
    EXPECT_GT(
        std::ranges::count_if(Scenes::FindComponents<ContactSwitch3D>(), [](const auto& spot) { return spot->IsOn(); }),
        3);
    // This brings the total to 1.5 + 1.25 + 4.5 = 7.25 seconds. The foam is then done at once, but
    // the game's step changes only after a delay.
    Scrub(brush, 4.5f);
    EXPECT_TRUE(brush->stepDone);
    EXPECT_FALSE(brush->bubble->loop);
    EXPECT_EQ(game->gameStep, 1);
    ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 2; }, 2.5f));
    // The clean materials are looked at one frame after the step has changed.
    play.Frame();
    // Index 2 is the car picked at the start. The car being washed and the pin for the ending both
    // have to follow it, while the shared part uses one material kept under its own index.
    EXPECT_EQ(ToycarWashGameManager::BodyRenderer(game->playableCar)->materials[0], game->gameData->CleanMaterials[2]);
    EXPECT_EQ(ToycarWashGameManager::PinRenderer(game->endingCar)->materials[0], game->gameData->CleanPinMaterials[2]);
    EXPECT_EQ(ToycarWashGameManager::SharedRenderer(game->playableCar)->materials[0],
              game->gameData->CleanMaterials[ToycarWashGameData::SHARED_PART]);
}

TEST_F(ToycarWash, TheHandShowsAsSoonAsAStationAllowsItAndEightSecondsAfterEachTouch) {
    Foam(1);
    EXPECT_FALSE(game->tutoObj->IsActiveSelf());
    const auto rinse = Station<ToycarWashStation>(2);
    ASSERT_TRUE(play.WaitUntil([&] { return rinse->showTutoral; }, 10));
    // One frame after the station allows the hand it must be there, without the eight seconds that
    // follow a touch.
    play.Frame();
    EXPECT_TRUE(game->tutoObj->IsActiveSelf());
    EXPECT_EQ(game->tutoTran->Position(), rinse->tutoPos);
    EXPECT_TRUE(game->tutoAnim->IsInState(rinse->tutoAnimName));
    // The touch is near a corner and not on the water bar: the hand has to hide for a touch that
    // does no work too.
    play.Press(Aim::Share({0.1f, 0.1f}));
    play.Frame();
    EXPECT_FALSE(game->tutoObj->IsActiveSelf());
    play.Release();
    // The two waits lie around the limit: after 7.5 seconds the hand is still hidden, after 8.1 it
    // is back.
    play.Wait(7.5f);
    EXPECT_FALSE(game->tutoObj->IsActiveSelf());
    play.Wait(0.6f);
    EXPECT_TRUE(game->tutoObj->IsActiveSelf());
}

TEST_F(ToycarWash, TheRinseCountsTurnsPastTheBandsEndsAndAQuickRinseStillLeadsToThePolish) {
    Foam(0);
    const auto rinse = Station<ToycarWashStation>(2);
    ASSERT_TRUE(play.WaitUntil([&] { return rinse->showTutoral; }, 10));
    const auto bar = play.The<ToycarWashWaterBar>();
    // Puts the bar at x, lets one frame pass and gives the stage the game then counts. The bar's
    // own y and z are kept.
    const auto at = [&](float x) {
        bar->SetPosition({x, bar->startPosition.y, bar->startPosition.z});
        play.Frame();
        return bar->waterStage;
    };
    // A turn counts only when the bar passes the end opposite to the last one: -3.6 gives 1,
    // coming back to -1.7 is not far enough, -1.5 gives 2, -3.6 gives 3 and -1.0 gives 4, which
    // finishes the rinse.
    EXPECT_EQ(at(-2.5f), 0);
    EXPECT_EQ(at(-3.4f), 0);
    EXPECT_EQ(at(-3.6f), 1);
    EXPECT_EQ(at(-1.7f), 1);
    EXPECT_EQ(at(-1.5f), 2);
    EXPECT_EQ(at(-3.6f), 3);
    EXPECT_FALSE(bar->stepDone);
    EXPECT_EQ(at(-1.0f), 4);
    EXPECT_TRUE(bar->stepDone);
    // The clear effect follows the last turn with a delay, so it is checked right after the turn
    // and again half a second later.
    EXPECT_FALSE(bar->clear->IsActive());
    play.Wait(0.5f);
    EXPECT_TRUE(bar->clear->IsActive());
    EXPECT_EQ(play.Heard(Names::ENDING), 1);
    // The rinse took under five seconds, while the foam's station was still there: the polish comes next all the same.
    const auto polish = Station<ToycarWashPolishStation>(3);
    ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 3; }, 2.5f));
    play.Wait(6);
    EXPECT_TRUE(polish->IsActive());
    EXPECT_EQ(polish->gameStep, 3);
    EXPECT_TRUE(polish->showTutoral);
}

TEST_F(ToycarWash, ThePolishTakesSixSecondsOfRubbingAndTheDryersOnlyTheirLever) {
    Foam(4);
    Rinse();
    const auto brush = play.The<ToycarWashBigBrush>();
    ASSERT_TRUE(play.WaitUntil([&] { return brush->Get<BoxCollider3D>()->IsEnabled(); }, 12));
    // Three of the six seconds needed give a progress of about 0.5, which is checked after the
    // release to show that it is kept.
    Polish(brush, 3);
    EXPECT_TRUE(brush->water->IsActive());
    EXPECT_TRUE(game->playalbeAnim->IsInState(Names::CH_CAR_DRY));
    play.Release();
    play.Frame();
    EXPECT_FALSE(brush->water->IsActive());
    EXPECT_TRUE(game->playalbeAnim->IsInState(Names::CH_CAR_IDLE_3));
    EXPECT_NEAR(brush->brushProgress, 0.5f, 0.05f);
    // A quarter of a second more than the missing three makes up for small losses between strokes.
    Polish(brush, 3.25f);
    play.Release();
    EXPECT_TRUE(brush->stepDone);
    EXPECT_TRUE(game->playalbeAnim->IsInState(Names::DRY_COMPLETE));
    // The rinse played this sound once already, so the polish makes it two.
    EXPECT_EQ(play.Heard(Names::ENDING), 2);
    ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 4; }, 2.5f));

    const auto dry = play.The<ToycarWashDryStation>();
    ASSERT_TRUE(play.WaitUntil([&] { return dry->showTutoral; }, 12));
    play.Tap(dry->controller->Owner());
    // The first animator reaching speed 1 is the sign that the dryers run. From there no touch is
    // given: the step must still be 4 after 4.9 seconds and have moved on by 5.2.
    ASSERT_TRUE(play.WaitUntil([&] { return dry->ainms[0]->speed == 1; }, 3));
    EXPECT_TRUE(game->playalbeAnim->IsInState(Names::CH_CAR_FLOAT));
    play.Wait(4.9f);
    EXPECT_EQ(game->gameStep, 4);
    ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep >= 5; }, 0.3f));
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 15));
    // Car 4 was picked, and "voice4" is what the ending voice's name becomes with that number.
    EXPECT_EQ(play.Heard("voice4"), 1);
}

}
}
