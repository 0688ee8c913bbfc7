/*
 * Drives the sandwich game through real taps and drags, and checks its state, pictures and spoken
 * lines at each stage. The fixture starts a play and offers the gestures in the order the game
 * needs them: choose a bread, cut twice, go on to the toaster, then pick a print or pull the
 * lever. Some tests set a slider directly instead, to hit an exact value or to act without letting
 * a frame pass. Spoken lines and sounds are checked by how often they were heard, so a repeated
 * line fails as surely as a missing one.
 */
#include "games/cooking/sandwich/sandwich_steps.h"
#include "games/cooking/shared/finger_hints.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Cooking;

constexpr const char* SANDWICH = "host:TACOSANDWICH/SANDWICH/DEFAULT";

Aim Side(const Ref<SceneObject>& object, Vec2 share) {
    const Vec2 half = UiRect::Of(object)->Size() / 2;
    return Aim::Pixel(Vec2(object->ToWorld(Vec3(half.x * share.x, half.y * share.y, 0))));
}

/// A sandwich game with its pages at hand.
struct Sandwich {
    // Must stay the first member: the ones below are initialized in order of declaration and look
    // their objects up through it.
    Play play{SANDWICH};
    Ref<SandwichManager> game = play.The<SandwichManager>();
    Ref<SelectBread> bread = play.The<SelectBread>();
    Ref<KnifeMove> knife = play.The<KnifeMove>();

    void Choose(int child) {
        play.Tap(bread->selectPanel->Child(child));
        play.Wait(0.5f);
    }
    Ref<SceneObject> KnifeHandle() const { return knife->Owner()->Find("area/Handle/knife"); }
    // The default goes past the track's end, so the slider reaches its full value; a smaller share
    // lets go on the way.
    void Slide(float share = 1.3f) { play.Drag(KnifeHandle(), Side(knife->Owner(), {share, 0}), 0.5f); }
    // Waits after each slide until the loaf has come apart, because a second slide made before
    // that is not counted as a cut.
    void CutTwice() {
        for (int cut = 0; cut < 2; ++cut) {
            Slide();
            play.WaitUntil([&] { return bread->isCutSuccess; });
        }
    }
    // Needs both cuts done, as the check button comes up only after the second; the first wait
    // gives it time to appear.
    Ref<ToastBreakManager> ToToast() {
        play.Wait(0.5f);
        play.Tap(game->checkBtn->Find("CheckBtn"));
        play.Wait(0.5f);
        return play.The<ToastBreakManager>();
    }
    // Ends a fifth of the half height beyond the track, well past the 0.7 at which the lever sets
    // off the toasting.
    void Pull(const Ref<ToastBreakManager>& toast) {
        const Ref<SceneObject> lever = toast->slider->Owner();
        play.Drag(lever->Find("area/Handle/knob"), Side(lever, {0, 1.2f}), 0.5f);
    }
    void TapOption(const Ref<ToastBreakManager>& toast, int index) {
        // The options are siblings found by name under the group two levels above selectable1;
        // index 0 is the choice of no print.
        play.Tap(toast->selectable1->Parent()->Parent()->Find(Format("option{}", index)));
    }
};

TEST(Sandwich, TwoCutsOfTheKnifeSliceTheLoafAndBringTheCheckButton) {
    Sandwich s;
    EXPECT_EQ(*SandwichManager::curStepType, SandwichTutoStepType::SelectBread);
    s.Choose(0);
    EXPECT_EQ(s.game->curSelectSandwichType, SandwichType::White);
    // The indices differ here: child 0 gives curSelectIdx 1, yet its loaf is breakSkeletons[0]. A
    // curSelectIdx of -1 would mean that nothing is chosen.
    EXPECT_EQ(s.bread->curSelectIdx, 1);
    EXPECT_TRUE(s.bread->breakSkeletons[0]->IsActive());
    EXPECT_FALSE(s.bread->breakSkeletons[1]->IsActive());
    EXPECT_EQ(*SandwichManager::curStepType, SandwichTutoStepType::SliceBread);

    // Let go halfway: the knife goes back, and nothing is cut.
    s.play.Press(s.KnifeHandle());
    // A share of 0.2 is (1 + 0.2) / 2 = 60% across the track: clear of the 0.4 checked below, but
    // short of the end.
    s.play.MoveTo(Side(s.knife->Owner(), {0.2f, 0}), 0.3f);
    EXPECT_GT(s.knife->knifeSli->Value(), 0.4f);
    s.play.Release();
    s.play.Frame();
    EXPECT_EQ(s.knife->knifeSli->Value(), 0);
    EXPECT_EQ(s.bread->cutCount, 0);

    // To the end: a cut; at the end again at once, while the loaf still falls apart: nothing.
    s.Slide();
    EXPECT_EQ(s.bread->cutCount, 1);
    ASSERT_FALSE(s.bread->isCutSuccess);
    // Set directly, since a drag would take half a second and the loaf might be ready again by
    // then.
    s.knife->knifeSli->SetValue(1);
    EXPECT_EQ(s.bread->cutCount, 1);
    ASSERT_TRUE(s.play.WaitUntil([&] { return s.bread->isCutSuccess; }, 3));
    EXPECT_FALSE(s.game->checkBtn->IsActive());

    s.Slide();
    EXPECT_EQ(s.bread->cutCount, 2);
    EXPECT_FALSE(s.knife->IsActive());
    // The second cut hides the knife at once, but the button has to wait until the loaf has come
    // apart.
    EXPECT_FALSE(s.game->checkBtn->IsActive());
    ASSERT_TRUE(s.play.WaitUntil([&] { return s.game->checkBtn->IsActive(); }, 3));
    EXPECT_EQ(*SandwichManager::curStepType, SandwichTutoStepType::None);
    EXPECT_EQ(s.play.Heard("03.sandwich_press green when done"), 0);
    // The spoken prompt trails the button by about 3 s, so it is unheard just before this wait and
    // heard once after it.
    s.play.Wait(3.1f);
    EXPECT_EQ(s.play.Heard("03.sandwich_press green when done"), 1);

    // The next-step prompt comes with the pulse, and goes at the step change.
    const Ref<SceneObject> prompt = s.play.Find("Canvas_Tuto_Next")->Child(0);
    EXPECT_TRUE(prompt->IsActiveSelf());
    s.ToToast();
    EXPECT_FALSE(prompt->IsActiveSelf());
    EXPECT_EQ(s.game->curStep, SandwichStepType::Toast);
    EXPECT_TRUE(s.game->step2->IsActive());
    EXPECT_FALSE(s.game->step1->IsActive());
    EXPECT_EQ(*SandwichManager::curStepType, SandwichTutoStepType::Toast);
    EXPECT_THAT(s.play.Errors(), testing::IsEmpty());
}

TEST(Sandwich, TheLeverSinksTheSlicesAndToastsOnceAtSevenTenths) {
    Sandwich s;
    s.Choose(1);
    s.CutTwice();
    const Ref<ToastBreakManager> toast = s.ToToast();
    const Vec3 rest = toast->breadSlices[0]->LocalPosition();
    toast->slider->SetValue(0.69f);
    s.play.Frame();
    // The slices sink in proportion to the lever, 320 units for a full pull: 0.69 * 320 = 220.8.
    EXPECT_NEAR(toast->breadSlices[0]->LocalPosition().y, rest.y - 220.8f, 0.01f);
    EXPECT_TRUE(toast->slider->interactable);
    EXPECT_EQ(s.play.Heard("toasting"), 0);

    // The threshold itself counts, and a second value above it within the same frame must not
    // start the toasting again.
    toast->slider->SetValue(0.7f);
    toast->slider->SetValue(0.9f);
    s.play.Frame();
    EXPECT_FALSE(toast->slider->interactable);
    EXPECT_EQ(s.play.Heard("toasting"), 1);
    EXPECT_TRUE(toast->smokeObj->IsActive());

    // Black bread, no print: the plain toast and no cheer for a print.
    ASSERT_TRUE(s.play.WaitUntil([&] { return s.play.Heard("showing result") == 1; }, 5));
    EXPECT_EQ(s.play.Heard("light"), toast->lightObjs.Count());
    EXPECT_EQ(toast->breadSlices[0]->Get<Image>()->sprite, toast->breadSuccessSprs[0]);
    // The lever springs back to 0 when the result shows, and that return must not count as another
    // pull.
    EXPECT_EQ(toast->slider->Value(), 0);
    for (const char* line : {"03.sandwich_gorvanti bread", "03.sandwich_yay gorvanti", "03.sandwich_tollivex bread",
                             "03.sandwich_yay tollivex"})
        EXPECT_EQ(s.play.Heard(line), 0) << line;
    EXPECT_EQ(s.play.Finish(), Outcome::Success);
    EXPECT_EQ(s.play.Heard("02.taco_press button if done"), 1);
}

TEST(Sandwich, ThePrintAndTheBreadChooseTheToastAndTheSandwich) {
    Sandwich s;
    s.Choose(0);
    s.CutTwice();
    const Ref<ToastBreakManager> toast = s.ToToast();
    s.TapOption(toast, 2); // the rabbit
    EXPECT_EQ(s.game->curSandwichPrintingType, SandwichPrintingType::Tollivex);
    // The chosen option shows its marker and loses its own image, while the others keep theirs.
    EXPECT_TRUE(toast->selectable1->IsActive());
    EXPECT_FALSE(toast->selectable1->Parent()->Get<Image>()->IsEnabled());
    EXPECT_TRUE(toast->selectable2->Parent()->Get<Image>()->IsEnabled());
    s.play.Wait(0.6f);
    EXPECT_EQ(s.play.Heard("03.sandwich_drag the button"), 1);
    EXPECT_EQ(PastaTutorial::Instance->m_tutoState, TutorialState::Draw);

    s.Pull(toast);
    EXPECT_FALSE(toast->slider->interactable);
    // The prints are locked once it toasts; none is not.
    s.TapOption(toast, 1);
    EXPECT_EQ(s.game->curSandwichPrintingType, SandwichPrintingType::Tollivex);
    ASSERT_TRUE(s.play.WaitUntil([&] { return s.play.Heard("showing result") == 1; }, 5));
    // The white bread has its own set of pictures, and the print's option number picks from it:
    // option 2 gives index 2, for the slices and the finished sandwich alike.
    for (const Ref<SceneObject>& slice : toast->breadSlices)
        EXPECT_EQ(slice->Get<Image>()->sprite, toast->breadwhiteSuccessSprs[2]);
    const Ref<SandwichObj> sandwich = s.play.The<SandwichObj>();
    EXPECT_EQ(sandwich->sandwichImg->sprite, sandwich->sandwichWhiteSprs[2]);
    // Either of the two lines may be spoken, but not both, hence the sum.
    EXPECT_EQ(s.play.Heard("03.sandwich_tollivex bread") + s.play.Heard("03.sandwich_yay tollivex"), 1);

    const int flips = s.play.Heard("flip");
    // Option 0 still answers after toasting: it clears the print, flips once more and repeats the
    // lever prompt, which brings that line's count to 2.
    s.TapOption(toast, 0);
    s.play.Wait(0.6f);
    EXPECT_EQ(s.play.Heard("flip"), flips + 1);
    EXPECT_EQ(s.play.Heard("03.sandwich_drag the button"), 2);
    EXPECT_EQ(s.game->curSandwichPrintingType, SandwichPrintingType::None);
    EXPECT_EQ(s.play.Finish(), Outcome::Success);
}

TEST(Sandwich, AStillChildHearsEachHintOnceAndNeverOverTheLineBeforeIt) {
    Sandwich s;
    // The opening line holds the timer; 3 s after it the hint comes, once.
    ASSERT_TRUE(s.play.WaitUntil([&] { return s.play.Heard("03.sandwich_which bread") == 1; }, 12));
    EXPECT_GE(s.play.Heard("03.sandwich_choose a type"), 1);
    EXPECT_FALSE(s.game->IsSpeaking());
    // More than twice the 3 s delay, so a hint that repeated itself would be heard again here.
    s.play.Wait(8);
    EXPECT_EQ(s.play.Heard("03.sandwich_which bread"), 1);
    EXPECT_EQ(*SandwichManager::curStepType, SandwichTutoStepType::None);

    // A held finger keeps the timer at naught.
    s.Choose(0);
    // Pressed near a corner and not released, so the finger stays down through the whole wait
    // without making a cut.
    s.play.Press(Aim::Share({0.1f, 0.1f}));
    s.play.Wait(8);
    EXPECT_EQ(s.game->elapsedTime, 0);
    EXPECT_EQ(s.play.Heard("03.sandwich_lets slice bread"), 0);
    s.play.Release();
    ASSERT_TRUE(s.play.WaitUntil([&] { return s.play.Heard("03.sandwich_lets slice bread") == 1; }, 8));
}

TEST(Sandwich, ABreadIsChosenOnce) {
    Sandwich s;
    s.play.Tap(s.bread->selectPanel->Child(1));
    s.play.Frame();
    // Calls the handler directly, as a second tap might not reach it. The first choice, one frame
    // old, must stand: black bread, one loaf, one spoken line.
    s.bread->Select1();
    s.play.Wait(0.5f);
    EXPECT_EQ(s.game->curSelectSandwichType, SandwichType::Black);
    EXPECT_EQ(s.bread->breakSkeletons.CountIf([](const Ref<Skeleton>& loaf) { return loaf->IsActive(); }), 1);
    EXPECT_EQ(s.play.Heard("03.sandwich_slice the bread"), 1);
}

}
}
