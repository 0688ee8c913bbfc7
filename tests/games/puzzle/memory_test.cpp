#include "games/puzzle/memory/game_flip_card.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace FlipCard;

TEST(Memory, AWrongPairTurnsBackAndAnEarlyTapIsIgnored) {
    Play play("entry:FlipCardHabit");
    const auto cards = play.All<CardInteractive>();
    const auto other = cards.Find([&](const auto& card) { return card->GetCardName() != cards[0]->GetCardName(); });
    play.Tap(cards[0]);
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(cards[0]); }));
    EXPECT_FALSE(play.The<GameFlipCard>()->FirstTapCard());

    play.Tap(cards[0]);
    play.Tap(other);
    play.Wait(1.5f);
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_FALSE(play.CanTouch(other));
    play.Wait(1);
    EXPECT_TRUE(play.CanTouch(other) && !other->IsEndShowAni());
    play.Wait(0.6f);
    EXPECT_TRUE(other->IsEndShowAni());

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("right"), cards.Count() / 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Memory, TheRotatingSetMovesOnAtEachLaunchAndSurvivesABadSave) {
    const TempDir folder;
    std::string dealt;
    for (int launch = 0; launch < 5; ++launch) {
        Play play("host:FLIPCARD/NUVADEL/DEFAULT", {.dataDir = folder.Path()});
        dealt += play.All<CardInteractive>()[0]->GetCardName()[5];
        if (launch == 3)
            Store::SetInt(GameFlipCard::PPK_NUVADEL, 7);
    }
    EXPECT_EQ(dealt, "ABCAA");
}

TEST(Memory, EachFamilySaysEveryMemberOnce) {
    const TempDir folder;
    for (const char set : {'A', 'B', 'C'}) {
        SCOPED_TRACE(set);
        Play play("host:FLIPCARD/NUVADEL/DEFAULT", {.dataDir = folder.Path()});
        ASSERT_EQ(play.All<CardInteractive>()[0]->GetCardName()[5], set);
        ASSERT_EQ(play.Finish(), Outcome::Success);
        for (const char* member : {"card_baby", "card_sister", "card_brother", "card_mom", "card_daddy"})
            EXPECT_EQ(play.Heard(member), 1) << member;
    }
}

}
}
