/*
 * Checks the quiz round by round: how a round gets its vehicle word, how the shutter moves, which
 * taps are answered and how the quiz ends. The helpers look up the current round through the
 * manager each time they are called, so a button fetched after a change of round belongs to the
 * new one. gameIdx starts at 1 and rises with each solved round, which is how the tests see
 * progress.
 */
#include "games/vehicletown/quiz/quiz_scene.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown::GarageQuiz;

constexpr const char* QUIZ = "host:MOTORVALE/QUIZ/POLICECAR";

Ref<QuizSceneActiveObj> Round() {
    return QuizSceneManager::Instance->curActiveObj;
}

// Both the right and the wrong buttons are narrowed to children of the current round's object. The
// manager must already have a round when this is called.
Ref<QuizSceneButton> Button(Play& play, bool right) {
    return play.All<QuizSceneButton>().Find([&](const Ref<QuizSceneButton>& button) {
        return button->isCorrect == right && button->Owner()->Parent() == Round()->Owner();
    });
}

TEST(GarageQuiz, ARoundIsNamedByTheWordAfterItsLastUnderscore) {
    EXPECT_EQ(QuizSceneActiveObj::VehicleWord("round1_policecar"), "policecar");
    EXPECT_EQ(QuizSceneActiveObj::VehicleWord("a_b_schoolbus"), "schoolbus");
    // Without an underscore the whole name is the word.
    EXPECT_EQ(QuizSceneActiveObj::VehicleWord("helicopter"), "helicopter");
}

/// The right button tapped early in a round, so that the shutter is sent up again while it still closes: it was pulled
/// up and down at once and stood still half open.
TEST(GarageQuiz, ARightAnswerWhileTheShutterStillMovesLetsTheShutterFinishEachMove) {
    Play play(QUIZ);
    ASSERT_TRUE(play.WaitUntil([&] { return *QuizSceneManager::Instance && play.CanTouch(Button(play, true)); }, 5));
    // Kept for the whole loop, since Round() may return the next round once this one is solved.
    const Ref<QuizSceneActiveObj> first = Round();
    play.Wait(1.1f);
    play.Tap(Button(play, true));
    int still = 0;
    float lastY = first->shutter->LocalPosition().y;
    while (QuizSceneManager::Instance->gameIdx == 1) {
        play.Frame();
        const float y = first->shutter->LocalPosition().y;
        // True only away from both ends of the travel, with a margin of 0.01 at each, so a shutter
        // resting open or shut is not taken for a stuck one.
        const bool between = y > first->oldShutterY + 0.01f && y < 9.99f;
        // Counts frames in a row without movement; one frame that moves, or reaches an end, sets
        // it back to 0.
        still = between && y == lastY ? still + 1 : 0;
        ASSERT_LT(still, 20) << "the shutter stands still half open at " << y;
        lastY = y;
        // Stops the loop after 1200 frames if the round never advances.
        ASSERT_LT(play.Frames(), 60 * 20) << "the round never ends";
    }
    EXPECT_EQ(QuizSceneManager::Instance->gameIdx, 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(GarageQuiz, TapsWhileTheCarDrivesInAreIgnoredAWrongButtonShakesOnceAtATimeAndTheRightOnePulsesOnce) {
    Play play(QUIZ);
    ASSERT_TRUE(play.WaitUntil([] { return *QuizSceneActiveObj::smallCarMove; }, 6));
    // smallCarMove is set here, so the tap must leave neither an answer nor a sound.
    play.Tap(Button(play, true));
    EXPECT_FALSE(Button(play, true)->Answered());
    EXPECT_EQ(play.Heard("right"), 0);

    ASSERT_TRUE(play.WaitUntil([] { return !*QuizSceneActiveObj::smallCarMove; }, 3));
    const Ref<QuizSceneButton> wrong = Button(play, false);
    const Vec3 rest = wrong->LocalPosition();
    play.Tap(wrong);
    // Comes while the first shake still runs and must add no second sound. After the wait the
    // button is at rest again, and the third tap brings the count to 2.
    play.Tap(wrong);
    EXPECT_EQ(play.Heard("wrong"), 1);
    play.Wait(0.3f);
    EXPECT_EQ(wrong->LocalPosition(), rest);
    play.Tap(wrong);
    EXPECT_EQ(play.Heard("wrong"), 2);

    play.Tap(Button(play, true));
    play.Tap(Button(play, true));
    play.Wait(0.3f);
    // Even after the pulse has had time to finish, an answered button stays silent.
    play.Tap(Button(play, true));
    EXPECT_EQ(play.Heard("right"), 1);
    EXPECT_TRUE(play.WaitUntil([] { return QuizSceneManager::Instance->gameIdx == 2; }, 10));
}

TEST(GarageQuiz, TheThirdVehicleEndsTheQuizWithTheCheerThatMatchesItsPraise) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        Play play(QUIZ, {.seed = seed});
        EXPECT_EQ(play.Finish(), Outcome::Success);
        // Three solved rounds take the index from 1 to 4.
        EXPECT_EQ(QuizSceneManager::Instance->gameIdx, 4);
        const char* cheers[] = {MotorValeQuizNames::TRUMPET_ONE, MotorValeQuizNames::TRUMPET_TWO,
                                MotorValeQuizNames::TRUMPET_THREE};
        int praised = 0;
        for (int n = 0; n < 3; ++n) {
            // Praise n and cheer n must be heard equally often: 1 and 1 for the chosen pair, 0 and
            // 0 for the others. The sum below makes sure that exactly one pair was chosen.
            EXPECT_EQ(play.Heard(Format("praise-{}", n)), play.Heard(cheers[n])) << n;
            praised += play.Heard(Format("praise-{}", n));
        }
        EXPECT_EQ(praised, 1);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

}
}
