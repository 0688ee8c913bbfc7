/*
 * Checks the radish story from the first tap to the ending: how taps are counted, when each helper
 * comes, when the hint returns and which sounds go with the walks. The fixture waits until the
 * opening story is over and then taps the leaves; TapsOpen is used again after each later story,
 * since the game takes no pulls while one runs. The remaining tests look at the variants drawn by
 * seed, the loading of data and the random sound names.
 */
#include "games/words_and_toys/pulling/pulling_radish_ctrl.h"
#include "tests/games/words_and_toys/shared_shell_bench.h"
#include "tests/support/play/play.h"

#include <set>

namespace Quorbel::Testing {
namespace {

using Dev::PullingRadishCtrl;
using Names = Pulling::PullingSoundNames;

struct PullTheRadish : testing::Test {
    // If the opening story never ends, this fatal check keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(TapsOpen()); }
    void TearDown() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    bool TapsOpen() {
        return play.WaitUntil([&] { return !game->isPlayAni; });
    }
    Ref<Button> Leaves() const { return game->ClickArea()->GetInChildren<Button>(); }
    // The default pause is just over the second within which taps count once, so Tap(5) makes five
    // counted pulls.
    void Tap(int times = 1, float pause = 1.1f) {
        for (int i = 0; i < times; ++i) {
            play.Tap(Leaves());
            play.Wait(pause);
        }
    }
    float Bar() const { return game->processSlider->Value(); }

    // The game below is looked up in this play, so the two can't change places.
    Play play{"host:PULLING/VEGETABLE/TURNIP"};
    Ref<PullingRadishCtrl> game = play.The<PullingRadishCtrl>();
};

TEST_F(PullTheRadish, FiveSpacedTapsForEachHelperAndTheMouseFillsTheRestOfTheBar) {
    // LastScale.x must reach these values at the first tap of each stage, growing by 0.15 from one
    // to the next.
    const float bases[] = {0.35f, 0.5f, 0.65f, 0.8f};
    for (int step = 0; step < 3; ++step) {
        // Taps closer than a second replay the pull but count once.
        Tap(1, 0.3f);
        EXPECT_NEAR(game->LastScale.x, bases[step], 1e-4f) << step;
        Tap(2, 0.3f);
        // The number starts at 1, so three quick taps that count once leave it at 2.
        EXPECT_EQ(game->motionNum, 2) << step;
        play.Wait(0.5f);
        // With the one counted above, these make four pulls, one short of what the next helper
        // needs.
        Tap(3);
        EXPECT_EQ(game->processNum, step);
        Tap(1, 0);
        EXPECT_EQ(game->processNum, step + 1);
        EXPECT_TRUE(game->isPlayAni);
        play.Wait(1.1f);
        // Each of the three helpers fills a quarter, so the bar stands at 0.25, 0.5 and 0.75.
        EXPECT_NEAR(Bar(), 0.25f * (step + 1), 1e-4f) << step;
        ASSERT_TRUE(TapsOpen());
    }

    // The mouse needs two or three taps instead of five, so the rest of the test counts from
    // MouseClickNum.
    ASSERT_THAT(game->MouseClickNum, testing::AnyOf(2, 3));
    Tap(1, 0.3f);
    EXPECT_NEAR(game->LastScale.x, bases[3], 1e-4f);
    play.Wait(0.8f);
    // One of the mouse's taps is already made, so only the remaining ones follow.
    Tap(game->MouseClickNum - 1);
    EXPECT_EQ(game->processNum, PullingRadishCtrl::PULLED_OUT);
    EXPECT_NEAR(Bar(), 1, 1e-4f);
    EXPECT_EQ(play.Heard(Names::SFX_WHEN_PULLED_OUT_COMPLETE), 1);

    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 20));
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_EQ(play.Heard(Names::SFX_PRESENT), 1);
    EXPECT_FALSE(game->gameSkeleton->Owner()->IsActive());
}

TEST_F(PullTheRadish, ATwoFingerTapDoesNothingAtAll) {
    const int clicks = game->click;
    play.Press(Aim::Share({0.1f, 0.1f}), 0);
    // Another finger is already down elsewhere, so this press on the leaves must not count as a
    // click or hide the hint.
    play.Press(Leaves(), 1);
    play.Release(1);
    play.Release(0);
    play.Wait(0.2f);
    EXPECT_EQ(game->click, clicks);
    EXPECT_EQ(game->motionNum, 1);
    EXPECT_TRUE(game->handTip->IsActive());
    EXPECT_FALSE(game->handClick->IsActive());
}

TEST_F(PullTheRadish, IdlenessBringsTheHintBackUntilATapAndTheStoryKeepsItAway) {
    EXPECT_TRUE(game->handTip->IsActive());
    Tap(1, 0.1f);
    EXPECT_FALSE(game->handTip->IsActive());
    const int hints = play.Heard(Names::SFX_TURNIP_LETS_HELP_RADISH2);
    play.Wait(4.5f);
    EXPECT_FALSE(game->handTip->IsActive()) << "the pull's own time comes first";
    // The hint must return between about 4.6 and 6.1 seconds after the tap.
    play.Wait(1.5f);
    EXPECT_TRUE(game->handTip->IsActive());
    EXPECT_EQ(play.Heard(Names::SFX_TURNIP_LETS_HELP_RADISH2), hints + 1);

    // A tap during a story hides the hint and keeps the timer off until the story is over.
    Tap(4);
    Tap(1, 0);
    ASSERT_TRUE(game->isPlayAni);
    play.Wait(0.5f);
    // The hint is switched on by hand here, so that the tap below has something to hide.
    game->handTip->SetActive(true);
    Tap(1, 0.1f);
    EXPECT_FALSE(game->handTip->IsActive());
    EXPECT_FALSE(game->isClick);
    ASSERT_TRUE(TapsOpen());
    EXPECT_TRUE(game->isClick);
    EXPECT_EQ(game->processNum, 1);
}

TEST_F(PullTheRadish, AHintStillSpeakingAtTheLastPullDoesNotComeBackOverTheEnding) {
    for (int step = 0; step < 3; ++step) {
        Tap(5);
        ASSERT_TRUE(TapsOpen());
    }
    // Stops one tap short of the last pull, so that the game falls idle and the hint comes.
    Tap(game->MouseClickNum - 1);
    // The last pull comes while the hint is still speaking.
    const int hints = play.Heard(Names::SFX_TURNIP_LETS_HELP_RADISH2);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Heard(Names::SFX_TURNIP_LETS_HELP_RADISH2) > hints; }, 10));
    play.Wait(0.2f);
    Tap(1, 0);
    ASSERT_EQ(game->processNum, PullingRadishCtrl::PULLED_OUT);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 20));
    // Six seconds are about what the idle hint needs to return, so a timer left running would show
    // itself here.
    play.Wait(6);
    EXPECT_EQ(play.Heard(Names::SFX_TURNIP_LETS_HELP_RADISH2), hints + 1);
    EXPECT_FALSE(game->handTip->IsActive());
}

TEST_F(PullTheRadish, FootstepsAndTheHelpLineFollowTheirEventCounts) {
    // Each walk steps ten times: grandpa's first three are silent, and grandma's first is silent and her second speaks.
    EXPECT_EQ(game->p, 10);
    // Ten steps less the three silent ones leave seven.
    EXPECT_EQ(play.Heard(Names::SFX_GRANDPA_WAKING), 7);
    EXPECT_EQ(play.Heard(Names::SFX_TURNIP_GRADPA_VOICE2), 1);
    Tap(5);
    ASSERT_TRUE(TapsOpen());
    EXPECT_EQ(game->m, 10);
    EXPECT_EQ(play.Heard(Names::SFX_TURNIP_HELP_THEM_PULL_OUT_RADISH2), 1);
    // Ten steps less the silent first and the spoken second leave eight.
    EXPECT_EQ(play.Heard(Names::SFX_GRANDMA_WAKING), 8);
    EXPECT_EQ(play.Heard(Names::SFX_GRANDMA_APPEAR), 1);
    EXPECT_EQ(play.Heard(Names::SFX_GRANDMA_SCENE), 1);
}

TEST_F(PullTheRadish, AStoryCutShortByASecondLaunchLeavesTheNewGameAlone) {
    Tap(5);
    ASSERT_EQ(game->processNum, 1);
    ASSERT_TRUE(game->isPlayAni) << "grandma's story is still running";
    Scenes::Load("Activity");
    // The old reference must be empty and a new game present, or the check below could read the
    // wrong game.
    ASSERT_TRUE(play.WaitUntil([&] { return !game && !play.All<PullingRadishCtrl>().Empty(); }));
    // Long enough for the old story to have gone on, had it outlived its game.
    play.Wait(8);
    EXPECT_EQ(play.The<PullingRadishCtrl>()->processNum, 0);
    EXPECT_EQ(play.Finish(), Outcome::Success);
}

TEST(PullTheRadishVariants, EverySeedShowsOneRadishWithItsOwnTapArea) {
    std::set<int> variants;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Play play("host:PULLING/VEGETABLE/TURNIP", {.seed = seed});
        const auto game = play.The<PullingRadishCtrl>();
        ASSERT_TRUE(play.WaitUntil([&] { return !game->isPlayAni; }));
        variants.insert(game->randomRadish);
        // Variants are numbered from 1 and the arrays from 0, so variant 1 has its tap area at
        // index 0.
        for (int variant = 1; variant <= PullingRadishCtrl::VARIANTS; ++variant)
            EXPECT_EQ(game->radishClickAre[variant - 1]->IsActive(), variant == game->randomRadish);
        EXPECT_EQ(game->processAni, Format("{}-yeye-in", game->randomRadish));
        const Vec3 skeleton = game->gameSkeleton->Owner()->LocalPosition();
        EXPECT_EQ(skeleton.x, PullingRadishCtrl::radishPosX[game->randomRadish - 1]);
        EXPECT_EQ(UiRect::Of(game->quan)->Size().x, PullingRadishCtrl::quanScale[game->randomRadish - 1]);
    }
    // Eight seeds must give at least three different radishes, so a draw that ignored the seed
    // would fail.
    EXPECT_GE(variants.size(), 3u);
}

TEST_F(GameShells, PullingLoadsItsDataByIndexAndItsGettersComplain) {
    Load<PullingRadishCtrl, Pulling::PullingRadishData>("toy_shape_2");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    const Ref<Pulling::PullingRadishData> empty = Make<Pulling::PullingRadishData>();
    empty->GetPumpkinCarriageName();
    empty->GetSoundData();
    empty->GetLocSoundData();
    // ElementsAre also checks the order, so the errors must follow the order of the getter calls
    // above.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[Exception] puzzle name is null or empty",
                                                   "[Exception] Running sound data is null",
                                                   "[Exception] Running loc sound data is null"));
}

TEST(PullingSoundNames, TheRandomNameIsOneOfTheFourAppearances) {
    const Pulling::PullingSoundNames names;
    std::set<std::string> heard;
    // If the four names are equally likely, 200 draws leave one out with a chance of practically
    // zero.
    for (int i = 0; i < 200; ++i)
        heard.insert(names.GetRandomName());
    // Comparing whole sets catches both a name that never comes and one that doesn't belong.
    EXPECT_EQ(heard, (std::set<std::string>{"appear1", "appear2", "appear3", "appear4"}));
}

}
}
