/*
 * Checks the rules of the arrow game: which hits count, when targets appear and how the wanted
 * letter changes between launches. The first test gets its targets from AwaitTarget; the last
 * keeps one data folder across several plays, so that saved state carries over.
 */
#include "games/words_and_toys/arrow/game_shoot_arrow.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Archery;

constexpr const char* ENTRY = "entry:ArrowAlphabet";

Ref<Arrow_TargetController> AwaitTarget(Play& play, bool wanted) {
    // The letter is read once, before the wait, so this relies on it staying the same meanwhile.
    const int letter = play.The<GameShootArrow>()->TargetIndex();
    Ref<Arrow_TargetController> target;
    play.WaitUntil([&] {
        target = play.FirstTouchable<Arrow_TargetController>([&](const auto& candidate) {
            // Comparing the match with wanted serves both cases: with wanted false, only a target
            // of another letter passes.
            return (candidate->TargetIdx() == letter) == wanted && std::abs(candidate->Position().x) < 500;
        });
        return bool(target);
    });
    return target;
}

TEST(Archery, OnlyTheWantedLetterCountsAndALostTargetFreesItsArrow) {
    Play play(ENTRY);
    const auto wrong = AwaitTarget(play, false);
    play.Tap(wrong);
    play.Wait(1.5f);
    EXPECT_TRUE(wrong && !play.CanTouch(wrong));
    EXPECT_EQ(play.Heard("arrow_wrong"), 1);

    const auto lost = AwaitTarget(play, true);
    play.Tap(lost);
    play.Wait(0.25f);
    EXPECT_EQ(play.All<Arrow_ArrowController>().Count(), 1);
    // The target goes while its arrow is still on the way, and the arrow must not stay behind.
    lost->Owner()->Destroy();
    play.Wait(0.1f);
    EXPECT_TRUE(play.All<Arrow_ArrowController>().Empty());

    const auto right = AwaitTarget(play, true);
    play.Tap(right);
    play.Wait(1.2f);
    EXPECT_FALSE(right);
    // Hidden arrows are counted too, so three taps must leave one arrow object in all.
    EXPECT_EQ(Scenes::FindComponents<Arrow_ArrowController>(Hidden::Include).Count(), 1);

    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 90));
    EXPECT_EQ(play.Find("result/hits")->Get<Text>()->text, "1");
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Archery, EveryThirdTargetIsWantedAndNoneComesAfterTheTime) {
    Play play(ENTRY);
    const auto game = play.The<GameShootArrow>();
    List<Ref<Arrow_TargetController>> seen;
    while (!play.Ended()) {
        play.Frame();
        for (const auto& target : play.All<Arrow_TargetController>()) {
            if (seen.Contains(target))
                continue;
            seen.Add(target);
            EXPECT_FALSE(game->SpawnEnd());
            // Only the 3rd, 6th, 9th target and so on has to match; the others may carry any
            // index.
            EXPECT_TRUE(seen.Count() % 3 != 0 || target->TargetIdx() == game->TargetIndex());
        }
    }
    // The cast rounds down, so a rest shorter than one gap brings no target.
    EXPECT_EQ(seen.Count(), int(GameShootArrow::PLAY_TIME / play.The<Arrow_Spawner>()->spawnGap));
}

TEST(Archery, TheLetterDiffersAfterARestartAndSurvivesABadSave) {
    const TempDir folder;
    // With one seed, only what was saved can make a difference.
    const auto launch = [&] {
        Play play(ENTRY, {.dataDir = folder.Path()});
        return play.The<GameShootArrow>()->TargetIndex();
    };
    const int first = launch(), second = launch();
    EXPECT_NE(second, first);
    EXPECT_NE(launch(), second);
    {
        Play play(ENTRY, {.dataDir = folder.Path()});
        Store::SetInt(GameShootArrow::PPK_ARROW, 99);
    }
    // With 99 stored, the draw is the same as on the first launch, when nothing had been saved.
    EXPECT_EQ(launch(), first);
}

}
}
