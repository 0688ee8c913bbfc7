/*
 * Checks how taps on the clam turn into points, when the octopus and the time warning come, and
 * how launches follow one another. The fixture waits until the game is playing, taps the clam with
 * a chosen pause and reads the points from the progress bar. The later tests keep a data folder
 * across launches or use the data object without a play.
 */
#include "games/words_and_toys/giant_tap/game_giant_tap.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace GiantTap;

constexpr const char* PLAY = "host:GIANTTAP/ALPHABET/DEFAULT";

struct GiantClam : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(play.WaitUntil([&] { return game->IsPlaying(); }));
    }
    void TearDown() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    void Tap(int times = 1, float pause = 0.3f) {
        for (int i = 0; i < times; ++i) {
            play.Tap(play.Find("Playing/holder/clam"));
            play.Wait(pause);
        }
    }
    // The bar is full at 50 points, so a fill of 0.5 reads as 25; rounding takes out the float
    // error.
    int Points() const { return Math::RoundToInt(play.Find("ProgressBarGage")->Get<Image>()->FillAmount() * 50); }

    Play play{PLAY};
    Ref<GameGiantTap> game = play.The<GameGiantTap>();
};

TEST_F(GiantClam, TapsCountOneAfterAGapNothingInTheFeverShowAndTwoInTheFever) {
    Tap(1, 0);
    // This tap follows the first without a gap and doesn't count, so both together give 1 point.
    Tap();
    EXPECT_EQ(Points(), 1);
    // These taps bring 1 to 25, where the fever show begins; the two taps during the show add
    // nothing.
    Tap(24);
    EXPECT_TRUE(game->IsFeverAnim());
    Tap(2);
    EXPECT_EQ(Points(), 25);

    ASSERT_TRUE(play.WaitUntil([&] { return !game->IsFeverAnim(); }, 2));
    // In the fever each tap gives two points, even without a gap: 25 + 10 = 35.
    Tap(5, 0);
    EXPECT_EQ(Points(), 35);
    play.Wait(5);
    // The fever is over after the wait, so taps are worth one again: 35 + 14 = 49.
    Tap(14);
    EXPECT_EQ(Points(), 49);
    EXPECT_EQ(play.Heard("03.fever"), 1);

    // The fiftieth point opens the clam, and the ending then takes 7.2 seconds, give or take 0.2.
    Tap(1, 0);
    const int opened = play.Frames();
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }));
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_NEAR((play.Frames() - opened) / 60.0, 2.2 + 1.25 + 3.75, 0.2);
    EXPECT_EQ(play.Heard(GiantTapSoundNames::GetOpenAlphabet(game->AlphabetIndex())), 1);
}

TEST_F(GiantClam, TheOctopusComesOnlyAfterTwoIdleRoundsWithoutATap) {
    const int greetings = play.Heard("01.octopus");
    // Tapping every 3.5 seconds keeps the octopus away for 14 seconds, since each tap starts the
    // idle count again.
    Tap(4, 3.5f);
    EXPECT_EQ(play.Heard("01.octopus"), greetings);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Heard("01.octopus") > greetings; }, 3));
    EXPECT_FALSE(play.FirstTouchable<TouchReciever>());
    play.Wait(2.3f);
    Tap();
    // Four taps before the octopus and one after it: its visit costs no points.
    EXPECT_EQ(Points(), 5);
}

TEST_F(GiantClam, TimeRunsOutWithAWarningAndTheFailureEnding) {
    const Ref<Text> timer = play.Find("TimerText")->Get<Text>();
    EXPECT_EQ(timer->text, "01:59");
    play.Wait(109.5f);
    EXPECT_EQ(play.Heard("04.warning"), 0);
    // The warning must fall between 109.5 and 110.5 seconds, about ten seconds before the time is
    // up.
    play.Wait(1);
    EXPECT_EQ(play.Heard("04.warning"), 1);
    EXPECT_EQ(timer->color.b, 0);

    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 12.5f));
    EXPECT_EQ(timer->text, "00:00");
    EXPECT_EQ(play.Ending(), Outcome::Failure);
    EXPECT_EQ(play.Heard("05.fail_gvt"), 1);
}

TEST_F(GiantClam, TheGameGoesWithItsSceneSoASecondLaunchPlays) {
    Scenes::Load("Activity");
    // The old reference has to go empty while Instance already points to a new game that plays.
    ASSERT_TRUE(play.WaitUntil([&] { return !game && GameGiantTap::Instance && GameGiantTap::Instance->IsPlaying(); }));
    EXPECT_EQ(play.Finish(), Outcome::Success);
}

TEST(GiantClamLetters, EachLaunchDrawsFromTheNextGroupAndAnOddSaveIsLeftAlone) {
    const TempDir folder;
    // The letters turn through three groups, and the fourth launch begins again at a to j. Index 0
    // is a, so index 10 is k and belongs to the second group.
    for (const auto& [first, last] : {std::pair{'a', 'j'}, {'k', 'r'}, {'s', 'z'}, {'a', 'j'}}) {
        Play play(PLAY, {.dataDir = folder.Path()});
        EXPECT_THAT('a' + play.The<GameGiantTap>()->AlphabetIndex(),
                    testing::AllOf(testing::Ge(first), testing::Le(last)));
    }
    {
        Play play(PLAY, {.dataDir = folder.Path()});
        Store::SetInt(GameGiantTap::PPK_CLAM, 7);
    }
    Play play(PLAY, {.dataDir = folder.Path()});
    // The odd value must be neither overwritten nor allowed to keep the game from being finished.
    EXPECT_EQ(Store::GetInt(GameGiantTap::PPK_CLAM), 7);
    EXPECT_EQ(play.Finish(), Outcome::Success);
}

TEST(GiantClamData, OnlyWhatIsAbsentIsNamedAndEmptyListsPass) {
    LogCapture log;
    const auto data = Make<GiantTapData>();
    for (const auto* list : {&data->GetAlphabet(), &data->GetAlphabetResult(), &data->GetAlphabetParticle_b_white(),
                             &data->GetAlphabetParticle_s_white(), &data->GetAlphabetParticle_s_lime(),
                             &data->GetAlphabetParticle_s_yellow()})
        EXPECT_TRUE(list->Empty());
    EXPECT_TRUE(data->GetGiantObj().Empty());
    EXPECT_FALSE(data->GetFxBubble());
    // Empty lists pass without a word, so the missing bubble effect is the only error logged.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[Exception] GiantTap game fx_bubble is null"));
}

}
}
