/*
 * Checks the pattern game through CircusStage, which reads the shapes and the two answer boxes
 * from the scene while Play counts the sounds heard. The counts are running totals for the whole
 * play, so each expected number includes the earlier rounds.
 */
#include "tests/games/park/lioncircus_stage.h"

#include <gmock/gmock.h>
#include <set>

namespace Quorbel::Testing {
namespace {

constexpr const char* CIRCUS = "entry:ShapesColors_LionCircus";

// Counts the exact names only, so the plain ones and the "lion_" ones are totalled apart.
int ShapesHeard(const Play& play, const std::string& prefix = {}) {
    return play.Heard(prefix + "circle") + play.Heard(prefix + "triangle") + play.Heard(prefix + "square");
}

TEST(LionCircus, WrongTapsCostNothingAndThePatternGrows) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Play play(CIRCUS, {.seed = seed});
        const CircusStage stage(play);
        int voiced = 0;
        for (const int period : {2, 3}) {
            ASSERT_TRUE(play.WaitUntil([&] { return play.Heard("question") == period - 1; }));
            const List<std::string> pattern = stage.Pattern();
            // Period 2 shows 3 shapes and period 3 shows 5, one short of two full runs.
            ASSERT_EQ(pattern.Count(), 2 * period - 1);
            EXPECT_EQ(int(std::set(pattern.begin(), pattern.end()).size()), period);
            for (int i = period; i < pattern.Count(); ++i)
                EXPECT_EQ(pattern[i], pattern[i - period]);
            EXPECT_EQ(ShapesHeard(play), voiced += pattern.Count());
            EXPECT_EQ(stage.Box(true)->Child(1)->ChildCount(), 1);

            play.Tap(stage.Box(false));
            play.Tap(stage.Box(false));
            play.Tap(stage.Box(true));
            play.Tap(stage.Box(false));
            // Three wrong taps give only two sounds a round, as the one after the right answer is
            // ignored.
            EXPECT_EQ(play.Heard("boing1"), 2 * (period - 1));
            EXPECT_EQ(play.Heard("rainbow"), period - 1);
        }
        EXPECT_EQ(play.Finish(), Outcome::Success);
        // The lion names the full runs, answer included: 2 * 2, then 2 * 3.
        EXPECT_EQ(ShapesHeard(play, "lion_"), 4 + 6);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(LionCircus, AnEarlyAnswerStopsTheNamingAndTheMagicianWaitsForTheShow) {
    Play play(CIRCUS);
    play.WaitUntil([&] { return ShapesHeard(play) == 1; });
    const auto magician = play.Find("magician")->Get<Animator>();
    play.Tap(magician);
    EXPECT_EQ(magician->StateName(), "ch_magician_touch");
    play.Tap(CircusStage(play).Box(true));
    play.Wait(3);
    play.Tap(magician);
    EXPECT_EQ(magician->StateName(), "ch_magician_correct");
    // Still one after the wait, so the early answer cut off the remaining names.
    EXPECT_EQ(ShapesHeard(play), 1);
}

}
}
