/*
 * Takes the monkey scene through its steps: intro, swab, bandage, ice pack, balloon and ending.
 * The fixture starts the scene anew for each test, and its helpers skip the steps that a test is
 * not about, in the order in which the game offers them. Tools are moved either by a real finger,
 * through ToolHand, or passed over by calling the game's methods directly. Many objects exist
 * twice, for tablets and for wider screens, so the tests ask the game for the active one.
 */
#include "games/body/hospital/monkey_game_manager.h"
#include "tests/games/body/hospital_shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Hospital;
using HospitalPlay::Offered;
using HospitalPlay::ToolHand;

class Monkey : public testing::Test {
protected:
    // Runs after each test body while `play` is still alive, so an error logged anywhere in the
    // scene fails a test whose own checks all passed.
    ~Monkey() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    void SkipToSwab() {
        play.Tap(game->skinBtn);
        ASSERT_TRUE(play.WaitUntil([&] { return Offered(game->ActiveSwabCtrl()); }, 12));
    }
    void KillGerms() {
        // The loop walks over a copy, so it does not depend on what the game does to its own list
        // as germs go.
        for (const Ref<MonkeyGerm>& germ : List(game->germList)) {
            // A germ that has had all its hits gets no more, so this may be called after some
            // germs were already rubbed off by hand.
            while (germ->curDesCount < germ->totalDesCount)
                germ->PlaySprayAnimation(), play.Wait(0.6f);
            ASSERT_TRUE(play.WaitUntil([&] { return !germ->IsActive(); }, 4));
        }
    }
    float Alpha(const Ref<SpriteRenderer>& sprite) const { return sprite->color.a; }

    Play play{"entry:Hospital_ThirdMonkey"};
    Ref<MonkeyGameManager> game = play.The<MonkeyGameManager>();
};

TEST_F(Monkey, TheTurtleGameIsNotRunning) {
    EXPECT_EQ(MonkeyGameManager::instance(), game);
    EXPECT_FALSE(TurtleGameManager::instance());
}

TEST_F(Monkey, TheFirstIntroLineStartsAFractionInAndTheSecondRunsIntoTheTransition) {
    using Names = MonkeyGameSoundName;
    const Ref<SoundClip> first = game->m_locSoundData->GetLocAudioClip(Names::INTRO);
    const Ref<SoundClip> second = game->m_locSoundData->GetLocAudioClip(Names::INTRO2);
    ASSERT_TRUE(play.WaitUntil([&] { return game->introAudioSource.clip == first; }, 2));
    EXPECT_GE(game->introAudioSource.source->Time(), 0.6f) << "the first line played from its start";
    float waited = 0;
    for (; game->introAudioSource.clip == first && waited < 20; waited += 0.05f)
        play.Wait(0.05f);
    // The first line starts 0.6 s in, so it lasts its length less 0.6 s. The loop looks every 0.05
    // s, and the tolerance is three such looks.
    EXPECT_NEAR(waited, first->Length() - 0.6f, 0.15f);
    EXPECT_LT(game->introAudioSource.source->Time(), 0.2f) << "the second line did not play from its start";
    for (waited = 0; !game->skipIntroCoroutine && waited < 20; waited += 0.05f)
        play.Wait(0.05f);
    EXPECT_NEAR(waited, second->Length(), 0.15f);
    EXPECT_EQ(play.Heard(Names::INTRO2), 1);
}

TEST(MonkeyLayout, ScreensNarrowerThanSevenToFiveAreLaidOutAsTablets) {
    const struct {
        int width, height;
        // The ratios are 1.33, 1, 1.4 and 1.78. Exactly 7 to 5, as 1400 by 1000, no longer counts
        // as a tablet.
        bool tablet;
    } screens[] = {{1024, 768, true}, {1080, 1080, true}, {1400, 1000, false}, {1920, 1080, false}};
    for (const auto& [width, height, tablet] : screens) {
        Play play("entry:Hospital_ThirdMonkey", {.width = width, .height = height});
        const Ref<MonkeyGameManager> game = play.The<MonkeyGameManager>();
        EXPECT_EQ(MonkeyGameManager::IsIPad(), tablet) << width << "x" << height;
        EXPECT_EQ(game->ActiveSwabCtrl(), tablet ? game->swabCtrl_iPad : game->swabCtrl);
        EXPECT_EQ(game->ActiveTalkBalloon(), tablet ? game->talk_balloon_iPad : game->talk_balloon);
    }
}

TEST_F(Monkey, TheSorePictureFadesByThirdsAndTheHealingOneComesWithTheThirdGerm) {
    SkipToSwab();
    const float start = Alpha(game->ch_monkey_butt_hurt_01);
    const struct {
        float sore;
        // One row per call. The fourth call comes after the last step and must change neither the
        // pictures nor the count.
        bool healing;
    } steps[] = {{2.0f / 3, false}, {1.0f / 3, false}, {0, true}, {0, true}};
    for (const auto& [sore, healing] : steps) {
        game->FadeMonkeyButtHurt01();
        // The extra 0.05 s lets the fade end before the colour is read.
        play.Wait(MonkeyGameManager::HurtFadeDuration + 0.05f);
        EXPECT_NEAR(Alpha(game->ch_monkey_butt_hurt_01), start * sore, 0.01f);
        EXPECT_EQ(game->ch_monkey_butt_hurt_02->IsActive(), healing);
    }
    EXPECT_NEAR(Alpha(game->ch_monkey_butt_hurt_02), 1, 0.01f);
    EXPECT_EQ(game->hurtFadeStepCount, MonkeyGameManager::HurtFadeTotalSteps);
}

TEST_F(Monkey, TheSwabRubsAGermOffAndTheLastGermBringsTheBandage) {
    SkipToSwab();
    const Ref<TurtleSwabCtrl> swab = game->ActiveSwabCtrl();
    const Ref<MonkeyGerm> germ = game->germList[0];
    {
        // The hand lives in this block, so that its destructor lifts the finger before the waits
        // below.
        ToolHand hand(play, swab);
        hand.PickUp();
        for (int rub = 0; rub < 6 && germ->curDesCount < germ->totalDesCount; ++rub) {
            // Off the germ first, so that the tip touches it anew with each rub. Six rubs at most
            // keep a germ that takes no hits from holding the test up forever.
            hand.Bring(swab->pillTrigger, germ->Position() + Vec3(0, 1.6f, 0));
            hand.Bring(swab->pillTrigger, germ->Position(), [&] { return germ->IsSpraying(); });
            play.Wait(0.3f);
        }
    }
    ASSERT_TRUE(play.WaitUntil([&] { return !germ->IsActive(); }, 4));
    EXPECT_TRUE(germ->Parent()->Child(1)->IsActiveSelf());
    EXPECT_EQ(game->destroyedGermCount, 1);

    KillGerms();
    EXPECT_TRUE(swab->dragLock);
    ASSERT_TRUE(play.WaitUntil([&] { return game->ActiveBandObj()->IsActive(); }, 10));
    EXPECT_FALSE(game->ch_monkey_butt_hurt_02->IsActive());
    EXPECT_FALSE(swab->IsActive());
    EXPECT_TRUE(game->ch_monkeyAnim->IsInState("ch_monkey_idle_guie_band"));
}

TEST_F(Monkey, TheBandageCountsWhenItTouchesTheBottomAndStaysThereAndTheIcePackFollows) {
    SkipToSwab();
    KillGerms();
    const Ref<SceneObject> band = game->ActiveBandObj();
    ASSERT_TRUE(play.WaitUntil([&] { return band->IsActive(); }, 10));
    const Ref<Drag> drag = band->Get<Drag>();
    EXPECT_TRUE(drag->resetPos);
    {
        ToolHand hand(play, drag);
        hand.PickUp();
        // Bring stops as soon as the bandage is hidden, with the finger still down, so the checks
        // below see the state before any release.
        hand.Bring(band, play.Find("band_target")->Position(), [&] { return !band->IsActive(); });
        // Taken before the finger lets go.
        EXPECT_FALSE(band->IsActive());
        // With `resetPos` left on, the release would send the tool back to where it started.
        EXPECT_FALSE(drag->resetPos);
        EXPECT_TRUE(game->ch_monkeyAnim->IsInState("ch_monkey_band"));
    }
    const Ref<SceneObject> icepack = game->ActiveIcepackObj();
    ASSERT_TRUE(play.WaitUntil([&] { return icepack->IsActive(); }, 10));
    EXPECT_TRUE(game->fx_heal_band->IsActive());
    {
        ToolHand hand(play, icepack->Get<Drag>());
        hand.PickUp();
        // Unlike the bandage, the ice pack stays in sight for a moment once it is taken, so the
        // cleared `resetPos` is the sign to stop at.
        hand.Bring(icepack, play.Find("icepack_target")->Position(), [&] { return !icepack->Get<Drag>()->resetPos; });
        EXPECT_TRUE(icepack->IsActive());
        play.Wait(0.55f);
        EXPECT_FALSE(icepack->IsActive());
    }
    ASSERT_TRUE(play.WaitUntil([&] { return game->ActiveTalkBalloon()->IsActive(); }, 10));
}

TEST_F(Monkey, TapsOnTheBalloonWhileItsLinePlaysGiveOneStampAndOneEnding) {
    SkipToSwab();
    KillGerms();
    // These two calls stand in for dragging the bandage and the ice pack.
    game->OnBandagePlaced();
    game->StartRoutine(game->IcepackHealSequenceCoroutine());
    const Ref<SceneObject> balloon = game->ActiveTalkBalloon();
    ASSERT_TRUE(play.WaitUntil([&] { return balloon->IsActive(); }, 15));
    // Counted before the taps, so that stamps from earlier steps do not matter.
    const int stamps = play.Heard("stamp");
    play.Tap(balloon);
    play.Wait(0.3f);
    // The second tap proves something only if the balloon is still there to take it.
    ASSERT_TRUE(balloon->IsActive());
    play.Tap(balloon);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 15));
    // Time for a second stamp or ending to be heard, if the second tap had started one.
    play.Wait(3);
    EXPECT_EQ(play.Heard("monkey3_red"), 1);
    EXPECT_EQ(play.Heard("stamp"), stamps + 1);
    // Either ending may play, but just one of them, and once.
    EXPECT_EQ(play.Heard("Ending_01") + play.Heard("Ending_02"), 1);
    EXPECT_FALSE(balloon->IsActive());
    EXPECT_TRUE(game->endingAnimator->IsActive());
    EXPECT_FALSE(game->stepObj->IsActive());
}

}
}
