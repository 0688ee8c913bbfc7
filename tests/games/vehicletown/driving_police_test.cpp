/*
 * Plays the police chase and checks how the car's sweep, a finger on the spotlight and a catch
 * give way to one another. Each test opens its own Play on the same entry and wraps it in a Chase,
 * whose waits poll the game's state and throw when their limit runs out, so that a test ends at
 * the step that failed. Those waits read static state of the game: the index of the thief on show
 * and the shock flag that is set during a catch.
 */
#include "games/vehicletown/driving/police_catch.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

constexpr const char* CHASE = "entry:Motorvale_Police_CatchThief";

// The order of the members counts: play is bound first, car is looked up through it, and light is
// read from car.
struct Chase {
    Play& play;
    Ref<PoliceCar> car = play.The<PoliceCar>();
    Ref<PoliceGameSpotLight> light = car->SpotLight;

    Ref<SceneObject> Shown() const { return car->thiefs[*PoliceCar::curTheifIdx]; }
    int Said(const std::string& line) const {
        int count = 0;
        for (const auto& each : play.Logged().Lines())
            count += each.text == line;
        return count;
    }
    void WaitForSweep() const {
        if (!play.WaitUntil([&] { return light->moving; }, 10))
            throw Error("the spotlight never swept");
    }
    void WaitForRest() const {
        if (!play.WaitUntil([&] { return !light->moving && !*Theif::shock; }, 10))
            throw Error("the spotlight never came back");
    }
    void WaitForThief(int index) const {
        // The index is compared first, so Shown() reads the list only once it has moved on to the
        // expected thief.
        if (!play.WaitUntil([&] { return *PoliceCar::curTheifIdx == index && !*Theif::shock && Shown()->IsActive(); },
                            10))
            throw Error(Format("thief {} never came", index));
    }
    /// Holds the spotlight on the thief until the catch has begun.
    void GrabAndCatch() const {
        // The finger is still down on return; the caller has to release it.
        play.Press(light);
        play.MoveTo(Aim::World(Shown()->Position()), 0.4f);
        if (!play.WaitUntil([&] { return *Theif::shock; }, 3))
            throw Error("the thief was not caught");
    }
};

TEST(PoliceChase, TheCarIgnoresTapsWhileTheLightSweepsAndASweepCatchesNobody) {
    Play play(CHASE);
    const Chase chase{play};
    chase.WaitForSweep();
    // The thief stands where the sweep must pass.
    chase.Shown()->SetPosition(chase.light->movePos[1]->Position());
    play.Tap(chase.car);
    EXPECT_EQ(chase.Said("Move 중"), 1);
    chase.WaitForRest();
    EXPECT_EQ(*PoliceCar::curTheifIdx, 0);
    EXPECT_FALSE(*Theif::shock);
    EXPECT_TRUE(chase.Shown()->Get<Theif>()->boxcol->IsEnabled());
    EXPECT_EQ(chase.light->Position(), chase.light->startPos);

    // At rest, a tap starts a sweep.
    play.Tap(chase.car);
    EXPECT_TRUE(chase.light->moving);
    // The count is over the whole log, so still 1 means that this second tap was not refused.
    EXPECT_EQ(chase.Said("Move 중"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(PoliceChase, AGrabStopsTheSweepAndTheCarWaitsUntilTheLightIsLetGo) {
    Play play(CHASE);
    const Chase chase{play};
    // Out of the sweep's way, so that the held light catches nobody.
    chase.Shown()->SetPosition({-6, 3.5f, 0});
    chase.WaitForSweep();
    play.Press(chase.light);
    play.Wait(0.3f);
    // The finger does not move between the two readings, so a difference could only come from the
    // light moving by itself.
    const Vec3 held = chase.light->Position();
    play.Wait(0.3f);
    EXPECT_EQ(chase.light->Position(), held) << "the sweep goes on under the finger";
    EXPECT_TRUE(chase.light->isTouch);
    EXPECT_TRUE(chase.light->collideAreaBoxCol->IsEnabled());
    play.Release();
    EXPECT_FALSE(chase.light->moving);
    EXPECT_EQ(chase.light->Position(), chase.light->startPos);
}

TEST(PoliceChase, FiveCatchesSayTheNumbersInOrderFillTheBoardAndEndWell) {
    Play play(CHASE);
    const Chase chase{play};
    for (int thief = 0; thief < 5; ++thief) {
        chase.WaitForThief(thief);
        const std::string number = std::to_string(thief + 1);
        EXPECT_EQ(chase.Shown()->Child(2)->name, "0" + number);
        chase.GrabAndCatch();
        // Let go at once: the light stays on the thief until the catch is over.
        play.Release();
        play.Wait(0.3f);
        EXPECT_EQ(chase.light->Position(), chase.Shown()->Position());
        EXPECT_TRUE(chase.Shown()->Child(1)->IsActive());
        play.Wait(0.5f);
        EXPECT_EQ(play.Heard(number), 1) << number;
        // The next number must not sound early: for the first thief "1" is heard once and "2" not
        // at all.
        EXPECT_EQ(play.Heard(std::to_string(thief + 2)), 0);
        EXPECT_TRUE(ThiefStampManager::Instance->stampsAnimator[thief]->Owner()->Find("stamp")->IsActive());
        if (thief < 4)
            EXPECT_FALSE(ThiefStampManager::Instance->stampsAnimator[thief + 1]->Owner()->Find("stamp")->IsActive());
    }
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 5));
    // One past the last thief, so Shown() must not be called from here on.
    EXPECT_EQ(*PoliceCar::curTheifIdx, 5);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
