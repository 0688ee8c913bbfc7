/*
 * Takes one small balloon through two misses and a right drop, tries a second one on the filled
 * outline, then finishes the game. Heard counts from the start of the test, so each expected
 * number includes the earlier drops.
 */
#include "games/park/balloon/balloon_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace BalloonSizes;

TEST(BalloonSizes, OnlyAnEmptyOutlineOfItsSizeTakesABalloon) {
    Play play("entry:ShapesColors_Balloon");
    const auto game = play.The<BalloonGame>();
    const auto smallOne = [&] {
        return AwaitPiece<BalloonTouchSystem>(play, [](const auto& it) { return it->_corrextString == "small"; });
    };
    const auto first = smallOne();
    const Vec3 home = first->Position();
    play.Drag(first, play.Find("guide_big"));
    play.Drag(first, Nowhere());
    EXPECT_EQ(play.Heard("wrong"), 2);
    EXPECT_LT(Vec2::Distance(first->Position(), home), 0.01f);

    const auto outline = play.Find("guide_small");
    // Read before the drop, so that the checks below compare with what the balloon carried while
    // it was still free.
    const auto sprite = first->CorrectSprite;
    const auto next = first->NextObj[0];
    play.Drag(first, outline);
    EXPECT_EQ(outline->Get<SpriteRenderer>()->sprite, sprite);
    EXPECT_EQ(game->correctCount, 0) << "it counts only after the character's reaction";
    EXPECT_FALSE(next->IsActive());

    // Clear of the empty outline beside it.
    play.Drag(smallOne(), Aim::World(outline->Position() - Vec3(0.5f, 0, 0)));
    // Two earlier misses and this one: a filled outline refuses even a balloon of its own size.
    EXPECT_EQ(play.Heard("wrong"), 3);
    EXPECT_TRUE(play.WaitUntil([&] { return game->correctCount == 1 && next->IsActive(); }, 1));
    EXPECT_EQ(play.Heard("small") + play.Heard("small_balloon"), 4);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("dingling"), 8);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
