/*
 * Checks when the bears can first be moved, what a wrong drop does, and how a seated bear's look
 * passes to its seat. The second test walks the bears in list order, two to a gondola.
 */
#include "games/park/ferris/ferris_wheel_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Ferris;

constexpr const char* FERRIS = "entry:ShapesColors_FerrisWheel";

TEST(FerrisWheel, BearsWaitForTheIntroAndComeBackFromAWrongDrop) {
    Play play(FERRIS);
    const auto game = play.The<FerrisWheelGame>();
    const auto bear = game->bears[0];
    const Vec3 home = bear->Position();
    play.Wait(3.5f);
    play.Drag(bear, game->FerrisWheels[0]->Child(0));
    // No "mover" means that the drag did not pick up the bear.
    EXPECT_EQ(play.Heard("mover"), 0);

    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(bear); }, 1.5f));
    for (const Aim& wrong : {Aim(game->FerrisWheels[1]->Child(0)), Nowhere()}) {
        play.Drag(bear, wrong);
        EXPECT_LT(Vec2::Distance(bear->Position(), home), 0.01f);
        // Only the wrong gondola bops; the drop on nothing leaves the count at 1.
        EXPECT_EQ(play.Heard("bop"), 1);
    }
    EXPECT_EQ(game->correctCount, 0);
}

TEST(FerrisWheel, EachBearSitsInItsOwnSeatInTheColourThatWasSaid) {
    Play play(FERRIS, {.seed = 2});
    const auto game = play.The<FerrisWheelGame>();
    AwaitPiece<FerrisTouchSystem>(play);
    for (int i = 0; i < game->bears.Count(); ++i) {
        const auto bear = game->bears[i];
        // Bears 0 and 1 share gondola 0, bears 2 and 3 gondola 1.
        const auto gondola = game->FerrisWheels[i / 2];
        const std::string color = FerrisGameSoundNames::OfColor(bear->_correctIndex);
        const auto seat = gondola->Child(0)->Child(bear->IsSmall() ? 0 : 1)->Get<FerrisCorrectColorAction>();
        // Kept from before the drop, to compare with the hat that the seat shows afterwards.
        const auto hat = std::pair(bear->HatSprite->sprite, bear->HatSprite->color);
        play.Drag(bear, gondola->Child(0));

        EXPECT_TRUE(seat->IsActive());
        // The pair shares a colour, so it is heard once after the first bear and twice after the
        // second.
        EXPECT_EQ(play.Heard(color), i % 2 + 1);
        EXPECT_THAT(gondola->Get<SpriteRenderer>()->sprite->name, testing::EndsWith(color));
        EXPECT_THAT(seat->ClothesSpriteRenderer->sprite->name, testing::EndsWith(color));
        EXPECT_TRUE(std::pair(seat->HatSpriteRenderer->sprite, seat->HatSpriteRenderer->color) == hat);
    }
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
