/*
 * Breaks stones by tapping and checks bones and sounds against the game's own counts. Each test
 * builds its own fixture, which first waits until the first stone has taps left. A helper then
 * breaks one stone and reports the taps spent, and those taps tell both how much a stone takes and
 * how many sounds are due.
 */
#include "games/dinosaur/dig_brake/game_dig_brake.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Fossara::Game::DigBrake;

struct Dig {
    // Must stay declared before game, whose initializer uses it.
    Play play{"entry:Dino_DigBrake_Stego"};
    Ref<GameDigBrake> game = play.The<GameDigBrake>();

    Dig() {
        play.WaitUntil([&] { return game->TapsLeft(game->stones[0]) > 0; });
    }

    /// Taps until the stone breaks; gives the taps it took.
    int Break(const Ref<TouchReciever>& stone) {
        int taps = 0;
        // The cap of 10 turns a stone that never breaks into a wrong count instead of an endless
        // loop.
        while (stone->isActive && taps < 10) {
            play.Tap(stone);
            play.Wait(0.2f);
            ++taps;
        }
        return taps;
    }
};

TEST(DinoDigBrake, AStoneDarkensAtEachTapAndBreaksOnItsThirdOrFourth) {
    Dig dig;
    const auto& stones = dig.game->stones;
    EXPECT_EQ(stones.CountIf([&](const auto& stone) { return bool(dig.game->BoneUnder(stone)); }),
              dig.game->bones.Count());

    const auto stone = stones[0];
    const int needed = dig.game->TapsLeft(stone);
    EXPECT_THAT(needed, testing::AnyOf(3, 4));
    const Color before = stone->Owner()->Get<Image>()->color;
    dig.play.Tap(stone);
    dig.play.Wait(0.6f);
    const Color after = stone->Owner()->Get<Image>()->color;
    EXPECT_NEAR(after.r, before.r * 0.9f, 1e-4f);
    EXPECT_NEAR(after.g, before.g * 0.9f, 1e-4f);
    EXPECT_EQ(after.a, before.a);
    // The tap above is not in the helper's count: for a stone that needs 3 it gives 2.
    EXPECT_EQ(dig.Break(stone) + 1, needed);
}

TEST(DinoDigBrake, TheLastBoneEndsTheDigASecondAfterItsStoneBreaks) {
    Dig dig;
    const auto& stones = dig.game->stones;
    const auto hiding = stones.Where([&](const auto& stone) { return bool(dig.game->BoneUnder(stone)); });
    int taps = 0;
    for (const auto& stone : hiding) {
        taps += dig.Break(stone);
        // No wait after the last stone, as the next check must still find its bone uncounted.
        if (stone != hiding[hiding.Count() - 1])
            dig.play.Wait(1);
    }
    EXPECT_EQ(dig.game->BonesToFind(), 1) << "the last bone counted before it was home";
    // The helper already waited 0.2 s after the breaking tap, so this reaches 1.1 s.
    dig.play.Wait(0.9f);
    EXPECT_EQ(dig.game->BonesToFind(), 0);
    EXPECT_EQ(dig.play.Heard("bone"), dig.game->bones.Count());
    // The knocks follow one another over all the taps, not stone by stone.
    EXPECT_EQ(dig.play.Heard("knock"), (taps + 2) / 3);
    // With 7 taps the cycle gives 3 knocks, 2 cracks and 2 high knocks.
    EXPECT_EQ(dig.play.Heard("crack"), (taps + 1) / 3);
    EXPECT_EQ(dig.play.Heard("knock_high"), taps / 3);

    dig.play.Wait(0.5f);
    for (const auto& stone : stones)
        EXPECT_FALSE(stone->Owner()->IsActive()) << "a stone outlived the dig";
    EXPECT_EQ(dig.play.Heard("empty"), 0);
    EXPECT_EQ(dig.play.Finish(), Outcome::Success);
    EXPECT_EQ(dig.play.Heard("stego"), 1);
    EXPECT_THAT(dig.play.Errors(), testing::IsEmpty());
}

}
}
