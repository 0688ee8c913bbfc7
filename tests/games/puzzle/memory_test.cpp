/*
 * Plays the card game through its launch entries and checks wrong pairs, right pairs, the rotation
 * of card sets and the family voices. Cards are told apart by name, and two with one name make a
 * pair. Time matters throughout: CanTouch and IsEndShowAni change at different moments, so the
 * tests wait between taps and checks. The tests of the rotating set share one data folder between
 * launches, because the next set depends on what was saved.
 */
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
    // Tapped before the cards accept touches; it must not count as the first card of a pair.
    play.Tap(cards[0]);
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(cards[0]); }));
    EXPECT_FALSE(play.The<GameFlipCard>()->FirstTapCard());

    play.Tap(cards[0]);
    play.Tap(other);
    play.Wait(1.5f);
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_FALSE(play.CanTouch(other));
    play.Wait(1);
    // Some 2.5 seconds after the second tap the card takes touches again, but IsEndShowAni follows
    // only later. A player has to wait for both.
    EXPECT_TRUE(play.CanTouch(other) && !other->IsEndShowAni());
    play.Wait(0.6f);
    EXPECT_TRUE(other->IsEndShowAni());

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("right"), cards.Count() / 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Memory, EachRightPairStaysOpenWithItsConfettiAndSpeaksItsCard) {
    Play play("entry:FlipCardHabit");
    const auto cards = play.All<CardInteractive>();
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(cards[0]); }));
    const Ref<SceneObject> confetti = play.Find("Right_particles");
    for (const auto& card : cards) {
        const std::string name = card->GetCardName();
        const auto twin = cards.Find([&](const auto& other) { return other != card && other->GetCardName() == name; });
        // The loop meets both cards of a pair, and the second was already opened as the twin of
        // the first.
        if (!card->IsEndShowAni())
            continue;
        play.Tap(card);
        play.Tap(twin);
        play.Wait(2.1f);
        EXPECT_EQ(play.Heard(name), 1) << name;
        for (const auto& opened : {card, twin}) {
            EXPECT_TRUE(confetti->Child(opened->GetCardIndex())->IsActive()) << name;
            EXPECT_FALSE(opened->IsEndShowAni()) << name;
        }
    }
    // Catches a pair that the loop skipped by mistake, since every pair must have been judged
    // right.
    EXPECT_EQ(play.Heard("right"), cards.Count() / 2);
    const int taps = play.Heard("tap");
    play.Tap(cards[0]);
    play.Wait(0.5f);
    EXPECT_EQ(play.Heard("tap"), taps) << "a matched card answers a tap";
}

TEST(Memory, TheRotatingSetMovesOnAtEachLaunchAndSurvivesABadSave) {
    const TempDir folder;
    std::string dealt;
    for (int launch = 0; launch < 5; ++launch) {
        Play play("host:FLIPCARD/NUVADEL/DEFAULT", {.dataDir = folder.Path()});
        // The character at index 5 of a card's name tells the set: A, B or C.
        dealt += play.All<CardInteractive>()[0]->GetCardName()[5];
        if (launch == 3)
            Store::SetInt(GameFlipCard::PPK_NUVADEL, 7);
    }
    // Launches 0 to 3 go round as A, B, C, A. The fifth would deal B, but the stored 7 sends it
    // back to A.
    EXPECT_EQ(dealt, "ABCAA");
}

TEST(Memory, EachFamilySaysEveryMemberOnce) {
    const TempDir folder;
    // Each launch moves the shared save on by one set, so the order A, B, C has to match the
    // rotation.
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
