/*
 * Plays the dinosaur's makeover and checks its wash, drill, held tools, pointing finger and voices
 * against exact counts and times. Makeover brings each test to the started first stage. The drill
 * tests then go on through WashClean and PressCheck, in that order, because the check button stays
 * hidden until the wash is over. Where calls have to be counted, a test calls the manager or a
 * trigger directly; where touch itself matters, it goes through Play.
 */
#include "games/makeover/trex/brumbo_game_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

struct Makeover {
    Play play{"entry:Makeover_Trex"};
    // Initialised from play, so it must stay declared after it.
    Ref<BrumboGameManager> game = play.The<BrumboGameManager>();

    Makeover() {
        play.WaitUntil([&] { return game->CurrentMakeoverStage() == MakeoverStage::Stage01 && game->isGameStart; });
        // The bubble spots listen to the shampoo from the frame after the wash starts.
        play.Wait(0.1f);
    }

    /// Washes to the end by the spots' own calls, as the bubble spots would make them.
    void WashClean() {
        // One loop covers both halves of the wash: the bar's holder stays active past the half
        // mark and is hidden only when the rinse is complete.
        while (game->m_bar->Owner()->IsActive())
            game->Wash();
        play.Wait(0.2f);
    }

    void PressCheck() {
        play.Tap(game->NextButton);
        // The stage changes some time after the press, not at once, so a caller may check the new
        // stage only after this wait.
        play.Wait(1.2f);
    }
};

TEST(TrexMakeover, TheWashBarCountsFilledSpotsToFourTenthsThenEveryContactUntilHalfAndFull) {
    Makeover makeover;
    BrumboGameManager& game = *makeover.game;
    const float step = 1 / game.m_washValue;
    int fills = 0;
    // For example, with an m_washValue of 12 the fifth call leaves the bar at 5/12, about 0.417.
    // The sixth finds it past 0.4 and sets EnoughBubble, and 0.4 * 12 cut to an int is 4, plus 2
    // makes 6.
    while (!game.EnoughBubble) {
        EXPECT_NEAR(game.m_bar->Value(), fills * step, 1e-5f);
        game.Wash();
        ++fills;
    }
    // The bar is tested before it grows: the call that finds it past 0.4 is the first to add the small step.
    EXPECT_EQ(fills, static_cast<int>(0.4f * game.m_washValue) + 2);
    const float enough = game.m_bar->Value();
    // Taking away the fills - 1 full steps leaves what the last call added, which is 0.0033 and no
    // longer 1 / m_washValue.
    EXPECT_NEAR(enough - (fills - 1) * step, 0.0033f, 1e-5f);

    while (!game.m_step)
        game.Wash();
    EXPECT_EQ(game.m_bar->Value(), 0.5f) << "the half is set exactly, whatever step crossed it";
    EXPECT_FALSE(game.m_touchRecievers[0]->IsActive()) << "the shampoo goes";
    EXPECT_TRUE(game.m_touchRecievers[1]->IsActive()) << "the shower comes";
    EXPECT_FALSE(game.NextButton->IsActive());

    int rinses = 0;
    while (game.m_bar->Owner()->IsActive()) {
        game.Wash();
        ++rinses;
    }
    // The rinse starts at exactly 0.5, and 0.5 / 0.0033 is about 151.5: 151 calls add 0.4983 and
    // the 152nd adds up to 0.5016, enough to fill the bar. The count would drift if the half were
    // not set exactly.
    EXPECT_EQ(rinses, 152);
    EXPECT_TRUE(game.NextButton->IsActive());
    EXPECT_FALSE(game.m_touchRecievers[1]->IsActive());
    EXPECT_THAT(makeover.play.Errors(), testing::IsEmpty());
}

TEST(TrexMakeover, ASpotFillsOnItsOwnCountOfShampooContactsAndPastFourTenthsAnyShampooContactFillsThemAll) {
    Makeover makeover;
    BrumboGameManager& game = *makeover.game;
    const Ref<SceneObject> washer = Scenes::Find("WashPhysics");
    const Ref<Collider2D> shampoo = washer->Get<Collider2D>();
    const List<Ref<WashTrigger>> spots = makeover.play.All<WashTrigger>();
    ASSERT_GE(spots.Count(), 2);
    const Ref<WashTrigger> first = spots[0];

    int contacts = 0;
    // Contacts are fed in by hand, so the count does not depend on how a drag happens to cross the
    // spot. The limit of 50 turns a spot that never fills into a failed count instead of an
    // endless loop.
    while (!first->Anim->IsEnabled() && contacts < 50) {
        first->OnOverlapBegin(shampoo);
        ++contacts;
    }
    EXPECT_EQ(contacts, first->m_bubbleCount + 2);
    EXPECT_TRUE(first->Child(0)->IsActive()) << "its bubbles show";
    const float filled = game.m_bar->Value();
    EXPECT_NEAR(filled, 1 / game.m_washValue, 1e-5f);
    first->OnOverlapBegin(shampoo);
    EXPECT_EQ(game.m_bar->Value(), filled) << "before four tenths a spot moves the bar only as it fills";

    // These calls go to the manager and touch no spot, so the spots other than the first are still
    // unfilled when the next contact comes.
    while (!game.EnoughBubble)
        game.Wash();
    // This contact is reported from the shampoo's side and names a single spot, yet it has to
    // switch on every one of them.
    washer->Get<Physics2DEventSender>()->OnOverlapBegin(spots[1]->Get<Collider2D>());
    for (const Ref<WashTrigger>& spot : spots) {
        EXPECT_TRUE(spot->m_AllBubbleOn);
        EXPECT_TRUE(spot->Anim->IsEnabled());
    }
    const float full = game.m_bar->Value();
    first->OnOverlapBegin(shampoo);
    EXPECT_GT(game.m_bar->Value(), full) << "a filled spot now moves the bar at every contact";
}

TEST(TrexMakeover, ASecondPressOfTheCheckButtonWhileTheFirstWaitsDoesNotSkipTheDrill) {
    Makeover makeover;
    makeover.WashClean();
    makeover.play.Tap(makeover.game->NextButton);
    makeover.play.Wait(0.3f);
    // The press switched the collider off; content that restarts it, as the colours' taps do, must not count twice.
    makeover.game->NextButton->Get<BoxCollider2D>()->SetEnabled(true);
    makeover.play.Tap(makeover.game->NextButton);
    // Together with the 0.3 seconds above, this outlasts the 1.2 that PressCheck allows for one
    // press, so a second press that counted would show as a stage beyond Stage02.
    makeover.play.Wait(1.5f);
    EXPECT_EQ(makeover.game->CurrentMakeoverStage(), MakeoverStage::Stage02);
    EXPECT_FALSE(makeover.play.Ended());
}

TEST(TrexMakeover, TwelveBrokenRowsEndTheDrillAndTheEndingFollowsASecondLater) {
    Makeover makeover;
    makeover.WashClean();
    makeover.PressCheck();
    BrumboGameManager& game = *makeover.game;
    ASSERT_EQ(game.CurrentMakeoverStage(), MakeoverStage::Stage02);
    // Six nails with two rows each, the two entries of a nail's step, make the twelve rows that
    // the bar counts.
    EXPECT_EQ(makeover.play.All<DrilTrigger>().CountIf(
                  [](const auto& nail) { return nail->template Get<BoxCollider2D>()->IsEnabled(); }),
              6);
    // Stops one row short: eleven of twelve leave the bar at about 0.917 with the stage unchanged.
    // Rows from either drill count alike, so the name passed here does not matter to the total.
    for (int row = 0; row < BrumboGameManager::ROWS - 1; ++row)
        game.Dril("Fast");
    EXPECT_NEAR(game.m_bar->Value(), 11.0f / 12, 1e-5f);
    EXPECT_EQ(game.CurrentMakeoverStage(), MakeoverStage::Stage02);

    // With the drills' holder hidden the bar fills but the stage waits for the next row.
    game.m_touchRecievers[0]->Parent()->SetActive(false);
    game.Dril("Free");
    EXPECT_EQ(game.CurrentMakeoverStage(), MakeoverStage::Stage02);
    game.m_touchRecievers[0]->Parent()->SetActive(true);
    // The bar was already full after the previous call; this one is needed because the stage is
    // checked again only when a row is reported.
    game.Dril("Free");
    EXPECT_EQ(game.CurrentMakeoverStage(), MakeoverStage::Ending);
    EXPECT_FALSE(game.m_bar->Owner()->IsActive());
    EXPECT_EQ(game.speechLength, 0) << "setting the ending directly does not run the engine's ending";
    // Stays just under the second that the ending waits, to show that the play does not end
    // together with the stage change.
    makeover.play.Wait(0.8f);
    EXPECT_FALSE(makeover.play.Ended());
    EXPECT_EQ(makeover.play.Finish(), Outcome::Success);
    EXPECT_THAT(makeover.play.Errors(), testing::IsEmpty());
}

TEST(TrexMakeover, ANailWearsByPhysicsStepsAndBreaksEachRowOnce) {
    Makeover makeover;
    makeover.WashClean();
    makeover.PressCheck();
    const Ref<DrilTrigger> nail = makeover.play.All<DrilTrigger>()[0];
    const Ref<Collider2D> free = makeover.play.Find("drill_free/Free")->Get<Collider2D>();
    const Ref<Collider2D> fast = makeover.play.Find("drill_fast/Fast")->Get<Collider2D>();
    struct Case {
        Ref<Collider2D> tool;
        // The numbers of the physics step at which the outer and the inner row break. Free wears
        // 0.7 a step: 71 steps make 49.7 and 72 make 50.4, the first past 50, while 142 make 99.4
        // and 143 make 100.1, the first past 100. Fast wears 1 a step: the outer row needs more
        // than 50, hence step 51, but the inner one breaks on reaching 100.
        int outerAt, innerAt;
    };
    for (const Case& drill : {Case{free, 72, 143}, Case{fast, 51, 100}}) {
        // Restores the same nail for the second drill. Both the wear and the broken rows must be
        // reset, as the loop below stops at once if step[1] is still set.
        nail->dura = DrilTrigger::FULL;
        nail->step[0] = nail->step[1] = false;
        int steps = 0, outer = 0, inner = 0;
        while (!nail->step[1] && steps < 200) {
            nail->OnOverlapStay(drill.tool);
            ++steps;
            if (nail->step[0] && !outer)
                outer = steps;
            if (nail->step[1])
                inner = steps;
        }
        EXPECT_EQ(outer, drill.outerAt) << drill.tool->Name();
        EXPECT_EQ(inner, drill.innerAt) << drill.tool->Name();
        EXPECT_FALSE(nail->Get<BoxCollider2D>()->IsEnabled());
        nail->OnOverlapStay(drill.tool);
        // The expected wear counts innerAt steps and leaves out the extra call just made, so a
        // nail that went on wearing would be off by 0.7 or 1.
        EXPECT_NEAR(nail->dura, DrilTrigger::FULL - (drill.innerAt * (drill.tool == free ? 0.7f : 1.0f)), 1e-3f)
            << "a worn nail takes no more";
    }
}

TEST(TrexMakeover, AToolFollowsTheFingerButNeverBelowItsLowestHeightAndLooksHeldUntilLetGo) {
    Makeover makeover;
    Play& play = makeover.play;
    const Ref<TouchReciever> shampoo = makeover.game->m_touchRecievers[0];
    const Ref<ToolObject> tool = shampoo->Get<ToolObject>();
    // The tool's own picture is hidden through its alpha and not by deactivating the object, which
    // must stay active to follow the finger.
    const auto ownAlpha = [&] { return shampoo->Get<SpriteRenderer>()->color.a; };
    ASSERT_TRUE(tool->m_glow->IsActive());
    play.Press(shampoo);
    // The finger goes to a height of 100 pixels, but the tool is expected to stop at 350 while
    // still following sideways to 900.
    play.MoveTo(Aim::Pixel({900, 100}), 0.3f);
    play.Wait(0.1f);
    const Vec3 screen = Camera::Main()->WorldToScreen(shampoo->Owner()->Position());
    EXPECT_NEAR(screen.x, 900, 1);
    EXPECT_NEAR(screen.y, 350, 1);
    EXPECT_TRUE(tool->isTouched);
    EXPECT_TRUE(tool->m_changeObj->IsActive()) << "held, it shows its held look in place of its own";
    EXPECT_EQ(ownAlpha(), 0);
    EXPECT_FALSE(tool->m_glow->IsActive());
    play.Release();
    play.Wait(0.1f);
    EXPECT_FALSE(tool->isTouched);
    EXPECT_EQ(shampoo->Owner()->LocalPosition(), tool->posi) << "let go, it goes home";
    EXPECT_FALSE(tool->m_changeObj->IsActive());
    EXPECT_EQ(ownAlpha(), 1);
    EXPECT_FALSE(tool->m_glow->IsActive()) << "once used, it glows no more";
}

TEST(TrexMakeover, TheFingerTapsThreeTimesInAboutTwoAndAHalfSecondsAndThenHides) {
    Makeover makeover;
    Play& play = makeover.play;
    const Ref<TutorialTouch> finger = makeover.game->m_TTouch;
    // Comes before the routine is started, so that the manager's own tutorial does not move the
    // same finger during the count.
    makeover.game->TutorialSkip();
    finger->StartRoutine(finger->ClickTutorial({40, 20, 0}, 3, 0.35f));
    EXPECT_EQ(finger->LocalPosition(), Vec3(40, 20, 0) + finger->m_pointPosition);
    int raised = 0, pressed = 0, frames = 0;
    bool wasUp = false, wasDown = false;
    // Ends when both pictures are hidden. The 600 frames only keep a finger that never hides from
    // hanging the test.
    while ((finger->m_UpFinger->IsActiveSelf() || finger->m_DownFinger->IsActiveSelf()) && frames < 600) {
        const bool up = finger->m_UpFinger->IsActiveSelf(), down = finger->m_DownFinger->IsActiveSelf();
        EXPECT_NE(up, down) << "one finger at a time";
        // Counts changes, not frames: a picture adds one when it is shown now and was not in the
        // frame before.
        raised += up && !wasUp;
        pressed += down && !wasDown;
        wasUp = up;
        wasDown = down;
        play.Frame();
        ++frames;
    }
    // The finger starts and ends raised, so three taps run up, down, up, down, up, down, up: seven
    // phases of 0.35 seconds, or 2.45 in all.
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(pressed, 3);
    EXPECT_NEAR(frames / static_cast<float>(Time::FRAMES_PER_SECOND), 7 * 0.35f, 0.05f);
}

TEST(TrexMakeover, ARandomVoiceWithoutItsFirstClipIsTwoSilentSeconds) {
    Makeover makeover;
    // The two calls differ on a missing clip: the random one reports two seconds, so a caller that
    // waits for it still pauses, and the ordered one reports none.
    EXPECT_EQ(makeover.game->PlaySpeechRamdon("Nothing0", 3), 2);
    EXPECT_EQ(makeover.game->PlaySpeechOrder("Nothing0", 1), 0);
    EXPECT_GT(makeover.game->PlaySpeechRamdon("Stage02Induce0", 3), 0);
}

TEST(TrexMakeover, AnIdleChildSeesTheCuriousLookAndATouchEndsTheFingerForGood) {
    Makeover makeover;
    Play& play = makeover.play;
    BrumboGameManager& game = *makeover.game;
    ASSERT_TRUE(game.m_tutorialCor) << "the finger shows the shampoo's way";
    // Seven seconds leave room for the five idle ones and the change of animation; nothing may be
    // touched before this, or the idle time would be cut short.
    EXPECT_TRUE(play.WaitUntil([&] { return game.m_anim_1->IsInState(game.m_curious); }, 7))
        << "the curious look after five idle seconds";
    play.Press(game.m_touchRecievers[0]);
    play.Wait(0.1f);
    EXPECT_FALSE(game.m_tutorialCor);
    EXPECT_FALSE(game.m_TTouch->m_UpFinger->IsActive());
    EXPECT_FALSE(game.m_TTouch->m_DownFinger->IsActive());
    play.Release();
    play.Wait(2);
    EXPECT_FALSE(game.m_TTouch->m_DownFinger->IsActive()) << "the finger does not come back";
}

}
}
