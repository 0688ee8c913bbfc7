#include "engine/render/gl/fence_trail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quorbel::Drawing {
namespace {

/// A trail over made-up fences, which records which it deletes, and never calls the driver.
class FenceTrailTest : public testing::Test {
protected:
    static GLsync Fence(std::uintptr_t number) { return reinterpret_cast<GLsync>(number); }

    bool Deleted(std::uintptr_t number) const { return std::ranges::count(deleted, Fence(number)) == 1; }

    std::vector<GLsync> deleted;
    FenceTrail trail{[this](GLsync fence) { deleted.push_back(fence); }};
};

TEST_F(FenceTrailTest, AFenceLetGoOfStaysUntilOneMadeAfterItReadsAsSignalled) {
    for (std::uintptr_t fence = 1; fence <= 3; ++fence)
        trail.Add(Fence(fence));
    // The driver read the first as signalled: its last filling thread may still hold its lock.
    trail.Signalled(Fence(1));
    trail.LetGo(Fence(1));
    EXPECT_TRUE(deleted.empty());

    trail.Signalled(Fence(2));
    EXPECT_TRUE(Deleted(1));
    trail.LetGo(Fence(2));
    EXPECT_FALSE(Deleted(2));
    // Held by its maker still, the third goes only when it is let go of, and once one after it has signalled.
    trail.Add(Fence(4));
    trail.Signalled(Fence(4));
    EXPECT_TRUE(Deleted(2));
    EXPECT_FALSE(Deleted(3));
    trail.LetGo(Fence(3));
    EXPECT_TRUE(Deleted(3));
    EXPECT_EQ(trail.Count(), 1u);
}

TEST_F(FenceTrailTest, NeitherALaterFenceLetGoOfNorOneReadBeforeItsTurnMakesAnEarlierOneSafe) {
    trail.Add(Fence(1));
    trail.Add(Fence(2));
    trail.LetGo(Fence(1));
    trail.LetGo(Fence(2));
    trail.Signalled(Fence(1));
    EXPECT_TRUE(deleted.empty());
    // Null and unknown fences change nothing.
    trail.Add(nullptr);
    trail.LetGo(nullptr);
    trail.Signalled(Fence(7));
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(trail.Count(), 2u);
}

TEST_F(FenceTrailTest, TheFencesOfAContextThatIsGoneAreSafeOnceALaterFenceOfTheOtherSignals) {
    FenceTrail gone{[this](GLsync fence) { deleted.push_back(fence); }};
    trail.Add(Fence(1));
    gone.Add(Fence(10));
    gone.Add(Fence(11));
    gone.Signalled(Fence(11));
    gone.LetGo(Fence(11));
    EXPECT_TRUE(deleted.empty());

    trail.TakeOver(gone);
    EXPECT_EQ(gone.Count(), 0u);
    // The first was made before them: its signal tells nothing of theirs.
    trail.Signalled(Fence(1));
    EXPECT_TRUE(deleted.empty());
    trail.Add(Fence(2));
    trail.Signalled(Fence(2));
    EXPECT_TRUE(Deleted(10));
    EXPECT_TRUE(Deleted(11));
    EXPECT_FALSE(Deleted(1));
}

TEST_F(FenceTrailTest, TheEndDeletesEveryFenceLeft) {
    {
        FenceTrail ending{[this](GLsync fence) { deleted.push_back(fence); }};
        ending.Add(Fence(1));
        ending.Add(Fence(2));
        ending.LetGo(Fence(2));
    }
    EXPECT_TRUE(Deleted(1));
    EXPECT_TRUE(Deleted(2));
}

}
}
