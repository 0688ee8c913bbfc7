/*
 * Checks how bubbles take taps, when they spawn and retire, and how score, octopus, screen layout
 * and sound follow. Most tests use LoneBubble, which leaves a single bubble where MIDDLE points,
 * so that a tap there can hit nothing else. Some tests then start the sweep again or play on to
 * the ending.
 */
#include "games/words_and_toys/bubble/bubble_tap_interactive.h"
#include "games/words_and_toys/bubble/bubble_tap_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Kapo::BubbleTap;

/// Stops the sweep, and leaves one bubble of that template standing in the middle of the screen.
Ref<BubbleTapInteractive> LoneBubble(Play& play, int index) {
    const auto spawner = play.The<BubbleSpawnController>();
    // The sweep has to be running before it is stopped; one that started later would bring more
    // bubbles.
    play.WaitUntil([&] { return bool(spawner->corSpawn); });
    spawner->StopSpawn();
    for (const auto& other : play.All<BubbleTapInteractive>())
        other->SetActive(false);
    spawner->SpawnObj(index, 0);
    // The others were switched off before the spawn, so the first one found is the new one.
    const auto bubble = play.All<BubbleTapInteractive>()[0];
    bubble->fMoveSpeed = 0;
    // Level with the camera and without speed, the bubble stays under MIDDLE however long a test
    // waits.
    bubble->SetPosition({0, Camera::Main()->Position().y, 0});
    return bubble;
}

const Aim MIDDLE = Aim::Share({0.5f, 0.5f});

TEST(Bubble, ABigBubbleTakesThreeTapsAndTheScoreIsShownOnce) {
    Play play("entry:BubbleShark");
    const auto shark = LoneBubble(play, 0);
    const auto still = shark->Owner()->Find("ch")->Get<SpriteRenderer>();
    const auto film = shark->Owner()->FindDeep("Bubble")->Get<SpriteRenderer>();
    // Here left is the number of taps still needed: the first tap plays touch3 and shows sprite 1,
    // the second plays touch2 and shows sprite 0.
    for (const int left : {2, 1}) {
        play.Tap(MIDDLE);
        EXPECT_EQ(play.Heard(Format("touch{}", left + 1)), 1);
        EXPECT_TRUE(still->sprite == shark->stopMotionColorSprites[left - 1]);
        EXPECT_FLOAT_EQ(film->color.b, left == 1 ? 0.65f : 1);
        // The new sprite is already set while its renderer is off, and it must be visible again
        // within 0.6 seconds.
        EXPECT_FALSE(still->IsEnabled());
        play.Wait(0.6f);
        EXPECT_TRUE(still->IsEnabled());
    }
    play.Tap(MIDDLE);
    EXPECT_EQ(play.Heard("shark"), 1);
    EXPECT_EQ(play.The<BubbleTapManager>()->scoreText->text, "01");

    ASSERT_TRUE(play.WaitUntil([] { return Store::GetInt(SCORE_KEY) == 1; }));
    // Frames run at 60 a second from the start of the play, so the score must be stored between
    // 15.0 and 15.4 seconds.
    EXPECT_NEAR(play.Frames() / 60.0, 15.2, 0.2);
    const auto score = play.The<ScoreUtility>();
    ASSERT_TRUE(play.WaitUntil([&] { return score->IsActive(); }));
    EXPECT_EQ(score->Get<Text>()->text, "1");
    // Showing the label a second time must give 0, because the score is meant for one showing
    // only.
    score->SetActive(false);
    score->SetActive(true);
    EXPECT_EQ(score->Get<Text>()->text, "0");
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Bubble, OneFingerHoldsABubbleUntilItLiftsOrIsCancelled) {
    Play play("entry:BubbleShark");
    const auto shark = LoneBubble(play, 0);
    play.Press(MIDDLE, 0);
    for (int again = 0; again < 2; ++again) {
        play.Press(MIDDLE, 1);
        play.Release(1);
    }
    // The count runs down from three: finger 0 made it 2, and the two presses of finger 1 did
    // nothing while the bubble was held.
    EXPECT_EQ(shark->nTouchCount, 2);

    InputFeed::CancelAll();
    play.Wait(0.1f);
    // This release comes after the cancel and must not count; only the tap that follows brings the
    // count to 1.
    play.Release(0);
    play.Tap(MIDDLE);
    EXPECT_EQ(shark->nTouchCount, 1);

    const Touch stray{.fingerId = 20, .position = Screen::Size() / 2};
    // The touch goes straight to the manager, past the input feed, and must leave the count as it
    // is.
    play.The<BubbleTapManager>()->OnTouchBegin(stray);
    play.The<BubbleTapManager>()->OnTouchEnd(stray);
    EXPECT_EQ(shark->nTouchCount, 1);
}

TEST(Bubble, TheCameraGlidesToThePlayAreaBeforeBubblesCome) {
    for (const auto& [name, height] : {std::pair{"entry:BubbleAlphabet", 14.4f}, {"entry:BubbleHabit", 0.05f}}) {
        Play play(name, {.width = 1024, .height = 768});
        ASSERT_TRUE(play.WaitUntil([] { return BubbleSpawnController::NSpawnBubbleCount() > 0; }));
        EXPECT_NEAR(Camera::Main()->Position().y, height, 0.01f) << name;
        // This is 225 frames, or 3.75 seconds, so no bubble may come before the camera has had
        // that long.
        EXPECT_GT(play.Frames(), 3 * 60 + 45) << name;
    }
}

TEST(Bubble, BurstLitterRetiresWhereItIs) {
    Play play("entry:BubbleHabit");
    const auto can = LoneBubble(play, 0);
    play.Tap(MIDDLE);
    play.Wait(1.5f);
    EXPECT_FALSE(can->IsActive());
    // LoneBubble set it level with the camera, so it must have moved up since and kept that place
    // when it was switched off.
    EXPECT_GT(can->Position().y, Camera::Main()->Position().y);
    EXPECT_EQ(BubbleSpawnController::NSpawnBubbleCount(), 0);
}

TEST(Bubble, TheOctopusTakesAPoppedColourWhichThenStopsComing) {
    Play play("entry:BubbleRode");
    play.Wait(2);
    const auto bubble = LoneBubble(play, 0);
    const auto octopus = play.The<Bubble_Octopus_Controller>();
    play.Tap(MIDDLE);
    play.Wait(0.3f);
    const std::string color = octopus->GetColor();
    // The octopus takes its colour from the popped bubble, so a red one must have been named
    // bubble_red(Clone).
    EXPECT_EQ(bubble->Name(), "bubble_" + color + "(Clone)");
    EXPECT_EQ(octopus->curLeg->name, color);
    EXPECT_FALSE(Scenes::Find("gray"));
    EXPECT_EQ(play.Heard("bubble_" + color), 1);

    const auto spawner = play.The<BubbleSpawnController>();
    spawner->fRate = 1;
    // LoneBubble stopped the first sweep, so a new one is started here to run until the play ends.
    spawner->Init();
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }));
    const auto all = spawner->GetAllInChildren<BubbleTapInteractive>(Hidden::Include);
    EXPECT_GT(all.Count(), 40);
    // Hidden bubbles are included, so those already gone still count: of more than 40, at most
    // four may share the popped colour.
    EXPECT_LE(all.CountIf([&](const auto& other) { return other->Name() == bubble->Name(); }), 4);
    EXPECT_FALSE(play.The<ScoreUtility>()->IsActive());

    octopus->SetColor("pink");
    EXPECT_EQ(octopus->GetColor(), "red");
}

TEST(Bubble, TaggedControlsKeepClearOfANotchAndAnEmptyLanguageFallsBack) {
    Play play("entry:BubbleShark", {.language = "ko"});
    const auto control = play.Find("Hud/count");
    control->tag = "UICutoutRD";
    const Vec2 before = control->Get<UiRect>()->AnchoredPosition();
    // The safe area is narrowed before the component is added, and the control must then stand 25
    // units further left.
    Screen::SetSafeArea({0, 0, 1180, 720});
    control->Add<BubbleTap::UIResize::UIResize>();
    EXPECT_FLOAT_EQ(control->Get<UiRect>()->AnchoredPosition().x, before.x - 25);

    play.Wait(0.3f);
    const auto list = Make<SoundList>();
    // Only this list is filled while the play runs in ko, so the second bgm has to come from the
    // fallback.
    list->_lstLocalizedAudioClips = {SoundPlayer::Instance()->bgmAudioSource()->Clip()};
    list->PlayLocalizedSound(0);
    play.Frame();
    EXPECT_EQ(play.Heard("bgm"), 2);
}

}
}
