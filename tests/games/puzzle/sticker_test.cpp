#include "games/puzzle/sticker/piece_puzzle_game_framework.h"
#include "games/puzzle/sticker/sticker_puzzle.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Sticker;

TEST(Sticker, OnlyLettingGoOnItsOwnShapePlacesIt) {
    Play play("entry:PIECE_PUZZLE_GAME_SEA");
    play.Wait(0.2f);
    const auto manager = play.The<StickerPuzzleGameManager>();
    const auto sticker = play.All<StickerPuzzle>()[1];
    const auto shapes = play.All<StickerTargetPuzzle>();
    const Vec2 slot = sticker->Position();
    const float trayHeight = manager->puzzleParent->Height();

    play.Press(sticker);
    play.MoveTo(shapes[1], 0.3f);
    play.Wait(0.3f);
    play.MoveTo(shapes[2], 0.3f);
    play.Release();
    play.Wait(0.5f);
    EXPECT_FALSE(sticker->isCorrect);
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_LT(Vec2::Distance(sticker->Position(), slot), 0.05f);

    play.Drag(sticker, shapes[1]);
    play.Wait(0.1f);
    EXPECT_TRUE(sticker->isCorrect && manager->scrollRect->vertical);
    EXPECT_EQ(shapes[1]->Get<Image>()->color, Color::WHITE);
    EXPECT_NEAR(manager->puzzleParent->Height(), trayHeight - sticker->height - manager->spacing, 0.1f);
}

TEST(Sticker, ATopicPlaysItsThreeBoardsToItsMusic) {
    List<std::string> boards;
    Play play("entry:PIECE_PUZZLE_GAME_ANIMAL", {.afterFrame = [&](Play&) {
                  const auto game = *PiecePuzzleGameFramework::Instance;
                  if (game && game->mainGameCanvas && !boards.Contains(game->mainGameCanvas->name))
                      boards.Add(game->mainGameCanvas->name);
              }});
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(boards, testing::ElementsAre("Board 6(Clone)", "Board 7(Clone)", "Board 8(Clone)"));
    EXPECT_EQ(play.Heard("turn"), 2);
    EXPECT_EQ(play.Heard("piece_bgm_animal"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
