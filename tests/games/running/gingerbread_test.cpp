/*
 * Checks the gingerbread man's run: how many plays are guided, how taps and holds are told apart,
 * and that the run ends by itself without any touch.
 */
#include "games/running/gingerbread/running_man_game.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Gingerbread;

constexpr const char* ENTRY = "entry:TheGingerbreadMan";
const Aim ANYWHERE = Aim::Share({0.6f, 0.4f});

TEST(Gingerbread, ThreePlaysAreGuidedAcrossRestartsAndBothMapsCanBeRunWithoutAStumble) {
    // The folder outlives each game opened in the loop, so the count of plays carries over from
    // one start to the next.
    const TempDir folder;
    for (int count = 1; count <= 4; ++count) {
        Play play(ENTRY, {.dataDir = folder.Path()});
        const bool guided = count <= 3;
        EXPECT_EQ(play.The<RunningManGame>()->playTime, guided ? 40 : 27);
        EXPECT_EQ(bool(Scenes::FindWithTag("GingermanGuidePlayable")), guided);
        EXPECT_EQ(bool(Scenes::FindWithTag("GingermanGold")), !guided);
        // The first two plays are only opened, which is enough for them to count. The third and
        // fourth are played to the end, so one guided and one unguided run are covered.
        if (count < 3)
            continue;
        EXPECT_EQ(play.Finish(), Outcome::Success);
        EXPECT_EQ(play.Heard("fails to jump") + play.Heard("bump to kitchen tool"), 0);
    }
}

TEST(Gingerbread, ATapJumpsAHoldSlidesAndAStumbleSwallowsNoLaterTap) {
    Play play(ENTRY);
    const auto game = play.The<RunningManGame>();
    const auto& man = *game->m_gingerbreadMan;
    ASSERT_TRUE(play.WaitUntil([&] { return game->m_currentLerpValue > 0; }));
    // Two jumps have been heard before the test touches anything, and the later counts build on
    // them.
    EXPECT_EQ(play.Heard("jump"), 2);

    play.Hold(ANYWHERE, 0.15f);
    EXPECT_EQ(man.curSkeletonAnimName, "jump2");
    play.Wait(1);
    // A hold of 0.3 seconds is a slide, while 0.15 was still a jump. The jump count therefore
    // rises only from 2 to 3, and he is running again after the release.
    play.Hold(ANYWHERE, 0.3f);
    EXPECT_EQ(man.curSkeletonAnimName, "run");
    play.Wait(0.5f);
    EXPECT_EQ(play.Heard("slide"), 1);
    EXPECT_EQ(play.Heard("jump"), 3);

    // He slides into the first block, and the finger is lifted during the halt.
    play.Press(ANYWHERE);
    ASSERT_TRUE(play.WaitUntil([&] { return game->isStopped; }));
    play.Release();
    EXPECT_EQ(play.Heard("fails to jump"), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return !game->isStopped; }));
    // The release during the halt must not leave the slide behind: the next tap has to be a jump
    // again.
    play.Tap(ANYWHERE);
    EXPECT_EQ(man.curSkeletonAnimName, "jump2");
}

TEST(Gingerbread, HeGetsAwayUnhelpedEvenInAViewTooWideForTheEndPoint) {
    Play play(ENTRY, {.width = 3000, .height = 720});
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }));
    EXPECT_EQ(play.Heard("bump to kitchen tool"), 3);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
