/*
 * Drives the circle game through the harness and checks which area a spin stops on, when taps
 * count, when sounds play and what the ending leaves behind. Spin carries a round from Ready
 * through Normal to AnswerTime; CardsOnTray then sorts the visible cards into right and wrong. The
 * tests read the manager's state between taps. Seeds fix the random draws, so a failing game can
 * be played again.
 */
#include "games/body/random_circle/mybody_random_circle_framework.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

#include <set>

namespace Quorbel::Testing {
namespace {

using namespace MyBody;
using Dev::MybodyRandomCircleFramework;

constexpr const char* GAME = "entry:Mybody_Circle";

/// The two cards on the tray, the right one first.
std::pair<Ref<SceneObject>, Ref<SceneObject>> CardsOnTray(const RandomCircleBoardManager& manager) {
    Ref<SceneObject> right, other;
    // The right card may come from either list, since CheckAnswer goes by name. A half of the pair
    // stays empty when no active card fits it.
    for (const auto& group : {manager.lstAnswerObjsL, manager.lstAnswerObjsR}) {
        for (const auto& card : group) {
            if (card->IsActive())
                (manager.CheckAnswer(card->name) ? right : other) = card;
        }
    }
    return {right, other};
}

/// Spins, and waits until the cards can be tapped.
void Spin(Play& play, const RandomCircleBoardManager& manager) {
    ASSERT_TRUE(play.WaitUntil([&] { return manager.sceneState == SceneState::Ready; }));
    play.Tap(manager.circleBoard);
    // Normal right after the tap shows that the wheel took it; without this check a lost tap would
    // surface only as a timeout below.
    ASSERT_EQ(manager.sceneState, SceneState::Normal);
    ASSERT_TRUE(play.WaitUntil([&] { return manager.sceneState == SceneState::AnswerTime; }, 20));
}

TEST(RandomCircle, EachRoundStopsOnANewAreaAndNeverOffersNoseAndMouthTogether) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Play play(GAME, {.seed = seed});
        const auto manager = play.The<RandomCircleBoardManager>();
        std::set<int> targets;
        for (int round = 0; round < RandomCircleBoardManager::ROUNDS; ++round) {
            Spin(play, *manager);
            const int target = manager->nTargetBoardIndex, other = manager->nNonTargetBoardIndex;
            targets.insert(target);
            // 2880 is eight full turns and 72 a fifth of one: target 2 gives 3024 degrees, the
            // same pose as 144.
            const float degrees = 2880 + 72.0f * target;
            EXPECT_LT(Quat::Angle(manager->circleBoard->LocalRotation(), Quat::AngleAxis(degrees, {0, 0, -1})), 0.01f);
            EXPECT_NE(target, other);
            // The pair is tested both ways round, since either area could be the target.
            EXPECT_FALSE((target == 1 && other == 4) || (target == 4 && other == 1)) << seed;
            const auto [right, wrong] = CardsOnTray(*manager);
            ASSERT_TRUE(right && wrong);
            EXPECT_EQ(right->name, manager->lstAnswerObjsL[target]->name);
            play.Tap(right);
        }
        // A set drops duplicates, so a repeated area would leave fewer than three.
        EXPECT_EQ(targets.size(), 3u) << seed;
        EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 30));
        EXPECT_EQ(play.Ending(), Outcome::Success);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(RandomCircle, TapsWhileSpinningOrBeforeTheTrayAndWrongCardsChangeNothing) {
    Play play(GAME);
    const auto manager = play.The<RandomCircleBoardManager>();
    ASSERT_TRUE(play.WaitUntil([&] { return manager->sceneState == SceneState::Ready; }));
    play.Tap(manager->circleBoard);
    // The tap itself draws the target, so it can be read while the wheel still turns. A second
    // draw could land on the same area by chance, but the counts of past targets and turn sounds
    // would still show it.
    const int target = manager->nTargetBoardIndex;
    play.Wait(1);
    play.Tap(manager->circleBoard);
    EXPECT_EQ(manager->nTargetBoardIndex, target);
    EXPECT_EQ(manager->lstBeforeTargetIndex.Count(), 1);
    EXPECT_EQ(play.Heard("turn"), 1);

    // In AnswerActiveTime the cards are already active, so CardsOnTray finds them, but the tray is
    // still on its way and a tap must not count yet.
    ASSERT_TRUE(play.WaitUntil([&] { return manager->sceneState == SceneState::AnswerActiveTime; }, 20));
    const auto [right, wrong] = CardsOnTray(*manager);
    ASSERT_TRUE(play.WaitUntil([&] { return manager->barAni->NormalizedTime() > 0.7f; }));
    play.Tap(right);
    EXPECT_EQ(play.Heard("correct puzzle"), 0) << "the tray has not arrived";

    ASSERT_TRUE(play.WaitUntil([&] { return manager->sceneState == SceneState::AnswerTime; }));
    play.Tap(wrong);
    EXPECT_TRUE(wrong->Get<Animator>()->IsInState(wrong->name + "_x"));
    EXPECT_EQ(play.Heard("wrong"), 1);
    // A wrong card leaves the round open, so the right one can still be tapped next.
    EXPECT_EQ(manager->sceneState, SceneState::AnswerTime);
    play.Tap(right);
    EXPECT_TRUE(right->Get<Animator>()->IsInState(right->name + "_o"));
    EXPECT_EQ(play.Heard("correct puzzle"), 1);
}

TEST(RandomCircle, TheHandsSoundComesLateAndTheOthersAtOnce) {
    // Which area the game draws depends on the seed: look for a hands round among a few.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Play play(GAME, {.seed = seed});
        const auto manager = play.The<RandomCircleBoardManager>();
        for (int round = 0; round < RandomCircleBoardManager::ROUNDS; ++round) {
            Spin(play, *manager);
            const int target = manager->nTargetBoardIndex;
            play.Tap(CardsOnTray(*manager).first);
            const auto result = manager->lstAnswerResults[target];
            ASSERT_TRUE(play.WaitUntil([&] { return result->IsActive(); }));
            const char* sound = target == 0   ? "hehe"
                                : target == 1 ? "sniff"
                                : target == 2 ? "dingling"
                                : target == 3 ? "trumpet"
                                              : "eat";
            // Area 0 is the hands: their sound must be missing when the result appears and present
            // once it has gone, while the others have played by this first check.
            EXPECT_EQ(play.Heard(sound), target == 0 ? 0 : 1) << target;
            ASSERT_TRUE(play.WaitUntil([&] { return !result->IsActive(); }));
            EXPECT_EQ(play.Heard(sound), 1) << target;
            // One hands round is enough. If no seed brings one, the loop runs out and the test
            // fails below, so it cannot pass without having checked the late sound.
            if (target == 0)
                return;
        }
    }
    ADD_FAILURE() << "no seed drew the hands";
}

TEST(RandomCircle, TheWheelTakesNoTapUnderTheEnding) {
    Play play(GAME);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    const auto manager = play.The<RandomCircleBoardManager>();
    EXPECT_EQ(manager->sceneState, SceneState::Ready);
    EXPECT_TRUE(manager->guidPointer->IsActive()) << "the guide is up again under the ending";
    // The ending covers the wheel, so the finger goes straight to the screen's input.
    const Vec3 wheel = Camera::Main()->WorldToScreen(manager->circleBoard->Position());
    InputFeed::FingerDown(0, {wheel.x, wheel.y});
    // Without a frame in between, the press and the release would reach the game together.
    play.Frame();
    InputFeed::FingerUp(0, {wheel.x, wheel.y});
    play.Wait(1);
    EXPECT_EQ(manager->sceneState, SceneState::Ready);
    // Three past targets match the three rounds played; a fourth would mean that the tap had
    // started another spin.
    EXPECT_EQ(manager->lstBeforeTargetIndex.Count(), 3);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
