/*
 * Takes one play through the capsule machine and tries wrong moves at each stage before the right
 * one: first the coin, then three lever turns, then the spelling. Each stage starts from the state
 * the last one left, so the order of the blocks matters.
 */
#include "games/words_and_toys/capsule/gacha_english_game_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Gacha;

TEST(CapsuleMachine, MovesOutOfTurnAndWrongDropsChangeNothing) {
    Play play("entry:Gacha_English");
    const auto game = play.The<GachaEnglishGameManager>();
    const auto lever = play.Find("body/lever");
    const auto coin = play.All<GachaEnglishCoin>()[1];
    play.Wait(5.5f);
    EXPECT_TRUE(game->tutorial->IsActive());
    play.Tap(lever);
    // This drop must not be held against the waiting coin when its turn comes.
    play.Drag(coin->otherCoin, coin);
    play.Drag(coin, Aim::World({0, 3}));
    EXPECT_EQ(game->gameStep, 0);
    EXPECT_EQ(coin->Position(), coin->ReturnBackPos);

    play.Drag(coin, play.Find("machine_R"));
    EXPECT_FALSE(play.CanTouch(coin->otherCoin));
    for (int turn = 1; turn <= 3; ++turn) {
        play.Tap(lever);
        // A second tap in the same turn must add nothing: in turn 1 the step goes to 2, not 3.
        play.Tap(lever);
        EXPECT_EQ(game->gameStep, turn + 1);
        play.Wait(1.4f);
    }
    ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 5; }));

    const auto letter = play.All<GachaEnglishWord>()[0];
    play.Drag(letter, game->nameToChange[1]);
    play.Drag(letter, Aim::World({5, 4}));
    // Of the two drops, one on another letter's place and one far from it, only one may sound
    // wrong.
    EXPECT_EQ(play.Heard("gacha_wrong"), 1);
    EXPECT_EQ(letter->Position(), letter->ReturnBackPos);
    EXPECT_EQ(game->correctCount, 0);

    play.Tap(play.Find("btn_hint"));
    // The repeated tap must not start a second hint, which is why gacha_hint is counted as one
    // below.
    play.Tap(play.Find("btn_hint"));
    EXPECT_TRUE(game->hintGroup[0]->IsActive());
    play.Drag(letter, game->nameToChange[0]);
    play.Wait(7);
    EXPECT_EQ(play.Heard("gacha_hint"), 1);
    EXPECT_FALSE(game->hintGroup[0]->IsActive() || game->tutorial->IsActive() || play.CanTouch(letter));

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("gacha_rightletter"), 4);
    EXPECT_EQ(play.Heard("gacha_rightword"), 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
