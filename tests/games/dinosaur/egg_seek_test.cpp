/*
 * Checks when an egg may be sent and where it lands. Both tests wait for the pulse before the
 * first tap, then use the shared helper to learn when an egg begins to fall, as the next is taken
 * only from then on. One test taps too early on purpose; the other sends all eggs in order and
 * compares their places once they have landed.
 */
#include "games/dinosaur/egg_seek/dino_egg_seek_framework.h"
#include "tests/games/dinosaur/egg_seek_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace DinoEggSeek;

TEST(DinoEggSeek, ASecondEggWaitsForTheFirstToPassTheTopOfItsArc) {
    Play play("entry:Dino_Egg_Seek_Maia");
    const auto game = play.The<DinoEggSeekFramework>();
    const auto first = game->targetItems[0], second = game->targetItems[1];
    ASSERT_TRUE(WaitForThePulse(play, first));
    const Vec3 secondAt = second->Owner()->Position();

    // The second tap follows without a wait, while the first egg has yet to pass its top.
    play.Tap(first);
    play.Tap(second);
    play.Wait(0.1f);
    EXPECT_TRUE(game->animator->IsInState("Idle")) << "the mother did not answer the early tap";
    EXPECT_TRUE(second->isActive);
    EXPECT_EQ(second->Owner()->Position(), secondAt) << "an early tap sent the egg";
    EXPECT_EQ(play.Heard("pok"), 1);

    play.Tap(first);
    WaitForTheTop(play, first);
    EXPECT_EQ(play.Heard("pok"), 1) << "a flying egg took a tap";
    play.Tap(second);
    play.Wait(0.1f);
    EXPECT_FALSE(second->isActive);
    EXPECT_EQ(play.Heard("pok"), 2);
}

TEST(DinoEggSeek, EachEggLandsOnItsOwnSlotAndTheLastEndsTheHunt) {
    Play play("entry:Dino_Egg_Seek");
    const auto game = play.The<DinoEggSeekFramework>();
    ASSERT_TRUE(WaitForThePulse(play, game->targetItems[0]));
    for (int i = 0; i < game->targetItems.Count(); ++i) {
        play.Tap(game->targetItems[i]);
        // Comes before the wait, which also returns for an egg that is still active and so would
        // hide a refused tap.
        ASSERT_FALSE(game->targetItems[i]->isActive) << "egg " << i << " was not sent";
        WaitForTheTop(play, game->targetItems[i]);
    }
    // The last egg has only begun to fall when the loop ends, so the landing needs its own wait.
    ASSERT_TRUE(play.WaitUntil([&] { return game->LandedCount() == game->targetItems.Count(); }, 5));
    play.Wait(0.2f);
    for (int i = 0; i < game->targetItems.Count(); ++i) {
        const Vec3 egg = game->targetItems[i]->Owner()->Position(), slot = game->resultItems[i]->Owner()->Position();
        // Depth is left out: only x and y must match.
        EXPECT_NEAR(Vec2::Distance({egg.x, egg.y}, {slot.x, slot.y}), 0, 0.01f) << i;
        EXPECT_EQ(game->targetItems[i]->Owner()->Get<SpriteRenderer>()->sortingOrder,
                  game->resultItems[i]->sortingOrder);
    }
    EXPECT_EQ(play.Heard("bone"), game->targetItems.Count());
    EXPECT_TRUE(game->IsGameEnd);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
