/*
 * Checks the bear's run around its first pot, which hangs high and waits for a jump, and the hint
 * that explains it. The last test goes on from there to the tenth pot and the ending.
 */
#include "engine/audio/sound_recording.h"
#include "games/running/bear/activity_bear.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Kapo::Running::NumberRunning;

TEST(BearRun, TheFirstPotWaitsHighAboveTheBearUntilItJumps) {
    Play play("entry:RunningBear");
    const auto bear = play.The<Bear>();
    play.Wait(1);
    const float ground = bear->Position().y;
    // This tap comes before the hint and must not make the bear jump, as the count of jumps
    // checked after the long wait shows.
    play.Tap(play.The<UIPointer>());
    play.Wait(15);
    EXPECT_EQ(play.Heard("jump"), 0);
    ASSERT_EQ(play.All<Honey>().Count(), 1);
    // After 15 seconds the first pot is still the only one and hangs right above the bear: the run
    // waits there for the child.
    EXPECT_NEAR(play.The<Honey>()->Position().x, bear->Position().x, 0.2f);
    EXPECT_TRUE(Scenes::Find("JumpHelp(Clone)"));

    // Three taps within about half a second make one jump, and a second later the bear is back at
    // its old height with one pot eaten.
    for (int tap = 0; tap < 3; ++tap) {
        play.Tap(play.The<UIPointer>());
        play.Wait(0.2f);
    }
    play.Wait(1);
    EXPECT_EQ(play.Heard("jump"), 1);
    EXPECT_NEAR(bear->Position().y, ground, 0.001f);
    EXPECT_EQ(play.The<ActivityBear>()->EatCount(), 1);
    EXPECT_FALSE(Scenes::Find("JumpHelp(Clone)"));
}

TEST(BearRun, TheHintSaysItsLineToTheEndThoughTheChildTapsAsSoonAsItShows) {
    Play play("entry:RunningBear");
    // The recording lives until the end of the test, so it covers the hint's line and the count
    // that follows it.
    const SoundRecording recording;
    ASSERT_TRUE(play.WaitUntil([] { return bool(Scenes::Find("JumpHelp(Clone)")); }));
    play.Tap(play.The<UIPointer>());
    play.Wait(0.2f);
    EXPECT_FALSE(Scenes::Find("JumpHelp(Clone)")) << "the tap hides the hint at once";
    play.Wait(3);
    EXPECT_EQ(play.Heard("JumpHelp"), 1);
    EXPECT_THAT(recording.CutVoices(), testing::IsEmpty());
    EXPECT_EQ(play.The<ActivityBear>()->EatCount(), 1);
    EXPECT_EQ(play.Heard("low_01"), 1) << "the first pot is counted once the hint has said its line";
    EXPECT_THAT(recording.Report(), testing::Not(testing::HasSubstr("voices at once")));
}

TEST(BearRun, MissedPotsDoNotCountAndTenAreCountedAloud) {
    Play play("entry:RunningBear");
    const auto activity = play.The<ActivityBear>();
    ASSERT_TRUE(play.WaitUntil([] { return bool(Scenes::Find("JumpHelp(Clone)")); }));
    play.Tap(play.The<UIPointer>());
    const int since = play.Frames();
    ASSERT_TRUE(play.WaitUntil([&] { return activity->EatCount() == 10; }, 300));
    // Only one tap is given, so the way to ten takes longer than 33 seconds, or 1980 frames at 60
    // a second.
    EXPECT_GT(play.Frames() - since, 33 * 60) << "without jumps, only the low pots are eaten";

    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }));
    // The first jump answers the tap; the other three come without one, by the time the game has
    // ended.
    EXPECT_EQ(play.Heard("jump"), 1 + 3);
    for (int count = 1; count <= 10; ++count) {
        // The voices run from "low_01" to "low_09", and ten has a name of its own.
        EXPECT_EQ(play.Heard(count < 10 ? Format("low_0{}", count) : "high_10"), 1);
        EXPECT_TRUE(activity->_uiHoneyCountPivots[count - 1]->Find("CountedPot(Clone)"));
    }
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
