/*
 * Checks a feeding game both played and left alone. One test taps a food item and then another
 * kind, and follows each from the tap to its disappearance through fixed waits. The other taps
 * nothing, measures the time to the end and counts the items that came out.
 */
#include "tests/games/dinosaur/feed_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Fossara::Game::Feed;

// Runs the game until an item of the asked kind can be reached; gives null if the wait runs out,
// so the caller must check.
Ref<TouchReciever> Waiting(Play& play, bool eatable) {
    const auto game = play.The<GameFeed>();
    Ref<TouchReciever> found;
    play.WaitUntil([&] {
        found = ReachableItem(play, game, eatable);
        return bool(found);
    });
    return found;
}

TEST(DinoFeed, FoodPleasesTheDinosaurAndAShoeAngersIt) {
    Play play("entry:Dino_Feed_Trex");
    const auto game = play.The<GameFeed>();
    for (const bool eatable : {true, false}) {
        SCOPED_TRACE(eatable);
        const auto item = Waiting(play, eatable);
        ASSERT_TRUE(item);
        play.Tap(item);
        play.Frame();
        EXPECT_FALSE(play.CanTouch(item)) << "an item on its way can be tapped again";
        play.Wait(1.1f);
        EXPECT_TRUE(game->playerAnimator->IsInState(eatable ? "Happy" : "Angry"));
        // Sounds are counted over the whole play; each is due once, as each kind is offered once.
        EXPECT_EQ(play.Heard(eatable ? "yum" : "yuck"), 1);
        play.Wait(0.4f);
        EXPECT_FALSE(item->Owner()->IsActive());
    }
    EXPECT_EQ(play.Heard("touch"), 2);
}

TEST(DinoFeed, SpawnsEverSoonerForItsTimeAndEndsInSuccessUntouched) {
    Play play("entry:Dino_Feed_Galli");
    const auto game = play.The<GameFeed>();
    const int start = play.Frames();
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 40));
    const float seconds = float(play.Frames() - start) / 60;
    EXPECT_NEAR(seconds, game->playTime + 3, 1);
    EXPECT_EQ(play.Ending(), Outcome::Success);

    // Gaps from 2 s down to 0.3 s over 22 s make about 22 / 1.7 × ln(2 / 0.3), or 24.5, items.
    const auto items = ItemsOut(game);
    // The 24.5 from above, give or take 1.5.
    EXPECT_THAT(items.Count(), testing::AllOf(testing::Ge(23), testing::Le(26)));
    EXPECT_TRUE(items.All([](const auto& item) { return item->Owner()->IsActive(); })) << "an untouched item went";
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
