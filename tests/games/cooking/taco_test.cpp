/*
 * Checks the taco game's steps, hints, dough, chopper, fold and toppings. Most tests build a Taco,
 * which starts a whole play and turns pages with DoNextStep, then act with fingers or bus messages
 * and read the game's fields, heard sounds and log. The topping tests use a Board instead, a small
 * scene put together by hand without the game's flow. Current step and hint type are read through
 * static members of the managers, so a test sets the hint type directly where it needs a certain
 * hint.
 */
#include "games/cooking/shared/finger_hints.h"
#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_chopper.h"
#include "games/cooking/taco/taco_dough.h"
#include "games/cooking/taco/taco_fold.h"
#include "games/cooking/taco/taco_scene_manager.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Quorbel::Testing {
namespace {

using namespace Cooking;

constexpr const char* TACO = "host:TACOSANDWICH/TACO/DEFAULT";

/// A taco game, moved on by its flow from step to step.
struct Taco {
    explicit Taco(const char* name = TACO) : play(name) {}

    // Must stay declared before game, whose initializer searches this play: members are built in
    // the order of their declaration.
    Play play;
    Ref<TacoSceneManager> game = play.The<TacoSceneManager>();

    // Turns pages without playing them, so whatever a page would have left behind has to be set by
    // the test. Does nothing but wait if the step is already current. The step must lie ahead: the
    // flow halts at End, so asking for one already passed would never return.
    void To(TacoStepType step) {
        while (*TacoBaseGameManager::curStep != step) {
            game->DoNextStep();
            play.Frame();
        }
        play.Wait(0.2f);
    }
    Ref<SceneObject> Page(int step) const { return play.Find(Format("Step{}", step)); }
    /// The finger goes round `middle` from one angle to another, in degrees anticlockwise from the right.
    void Turn(Vec2 middle, float from, float to) {
        List<Aim> places;
        for (int step = 0; step <= 8; ++step) {
            const float degrees = from + (to - from) * float(step) / 8;
            const float radians = degrees * 3.14159265f / 180;
            places.Add(
                Aim::Pixel(middle + 0.25f * float(Screen::Height()) * Vec2(std::cos(radians), std::sin(radians))));
        }
        play.Trace(places, 1.5f);
    }
};

TEST(TacoFlow, PagesMoveOntoTheirCanvasesAndTheReactionPageStaysUnderTheEnding) {
    Taco t;
    const Ref<SceneObject> first = t.Page(1);
    EXPECT_EQ(*TacoBaseGameManager::curStep, TacoStepType::Ingredients);
    t.To(TacoStepType::Mix);
    EXPECT_FALSE(first->IsActive());
    const Ref<SceneObject> dough = t.Page(2);
    EXPECT_EQ(dough->Parent(), t.game->noCameraCanvas);
    EXPECT_EQ(t.game->curStepObj, dough);
    EXPECT_EQ(UiRect::Of(dough)->SizeDelta(), Vec2::ZERO);

    t.To(TacoStepType::Placing);
    const Ref<SceneObject> plate = t.Page(7);
    EXPECT_EQ(plate->Parent(), t.game->noCameraCanvas);
    EXPECT_FALSE(dough->IsActive());
    // Source is the page that goes to the camera canvas, while the dough and the plate before it
    // went to the other one. The plate is switched off but stays reachable as lastStepObj.
    t.To(TacoStepType::Source);
    EXPECT_EQ(t.Page(8)->Parent(), t.game->cameraCanvas);
    EXPECT_FALSE(plate->IsActive());
    EXPECT_EQ(t.game->lastStepObj, plate);

    t.To(TacoStepType::Reaction);
    const Ref<SceneObject> fold = t.Page(9);
    // Moving from Reaction to End leaves curStepObj on the fold page: the ending is a canvas laid
    // over it, not a page of its own.
    t.game->DoNextStep();
    EXPECT_EQ(*TacoBaseGameManager::curStep, TacoStepType::End);
    EXPECT_TRUE(fold->IsActive());
    EXPECT_TRUE(t.game->canvas_Ending->IsActive());
    EXPECT_EQ(t.game->curStepObj, fold);

    // The check button at the end shows the success ending, and the step stays.
    t.game->DoNextStep();
    t.play.Wait(0.5f);
    EXPECT_EQ(t.play.Ending(), Outcome::Success);
    EXPECT_EQ(*TacoBaseGameManager::curStep, TacoStepType::End);
}

TEST(TacoFlow, AStillChildHearsTheSauceHintOnceAndAHeldFingerKeepsTheTimerAtNaught) {
    Taco t;
    t.To(TacoStepType::Source);
    // Arms the hint by hand, since To passes the pages without the play that would lead to it.
    TacoSceneManager::curStepType = TacoEveryStepType::Source;
    t.play.Press(Aim::Share({0.03f, 0.5f}));
    t.play.Wait(4);
    // Four seconds of holding must not add up; the timer starts to run only after the release
    // below.
    EXPECT_EQ(t.game->elapsedTime, 0);
    EXPECT_EQ(t.play.Heard("02.taco_have you finished"), 0);
    t.play.Release();

    ASSERT_TRUE(t.play.WaitUntil([&] { return t.play.Heard("02.taco_press green btn") == 1; }, 12));
    EXPECT_EQ(t.play.Heard("02.taco_have you finished"), 1);
    // The hint type falls back to None once the hint is given, so another 8 s of stillness brings
    // no repeat.
    t.play.Wait(8);
    EXPECT_EQ(t.play.Heard("02.taco_have you finished"), 1);
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::None);
}

TEST(TacoFlow, TheIngredientsHintAsksWhatIsMissingOnlyOfAStillChild) {
    // Both cases hear the first hint. The one tap after it decides whether the two follow-up lines
    // come: once each for a still child, not at all after a touch.
    for (const bool touched : {false, true}) {
        Taco t;
        TacoSceneManager::curStepType = TacoEveryStepType::Ingredients;
        ASSERT_TRUE(t.play.WaitUntil([&] { return t.play.Heard("02.taco_put ingredients") == 1; }, 15)) << touched;
        EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::None);
        // The tap has to fall after the first voice line has ended, in the pause that leads to the
        // follow-up.
        ASSERT_TRUE(t.play.WaitUntil([&] { return !AudioMgr::Instance()->IsVoicePlaying(); }, 10));
        if (touched)
            t.play.Tap(Aim::Share({0.03f, 0.5f}));
        t.play.Wait(6);
        EXPECT_EQ(t.play.Heard("02.taco_any missing"), touched ? 0 : 1) << touched;
        EXPECT_EQ(t.play.Heard("02.taco_no more"), touched ? 0 : 1) << touched;
    }
}

TEST(TacoFlow, AnIngredientWhoseButtonWentOffIsStillDraggedIntoTheBowl) {
    Taco t;
    // As at a tap: the egg's button goes off, and it still drags.
    Msg::Send("DisEnableFun", 3);
    EXPECT_FALSE(t.Page(1)->Find("buttons/ingredient3")->Get<Button>()->IsEnabled());
    // The drag is proved through the ending: the play is carried on from here and must still
    // succeed with the button off.
    EXPECT_EQ(t.play.Finish(), Outcome::Success);
}

TEST(TacoDough, EverySecondPassCountsAndTheDoughStaysFinishableAfterHoursOfRolling) {
    Taco t;
    t.To(TacoStepType::Mix);
    const Ref<dough> lump = t.play.The<dough>();
    const Ref<Stick> pin = t.play.The<Stick>();
    const Vec2 middle = Vec2(pin->centerPoint->Position());
    const Ref<SceneObject> ball = lump->Owner()->Child(0);

    // Half a turn crosses the dough's strip once: the roller sounds, but only the second crossing counts.
    t.Turn(middle, 0, 180);
    EXPECT_EQ(t.play.Heard("step2_roller"), 1);
    EXPECT_EQ(lump->doughCnt, 0);
    t.Turn(middle, 180, 360);
    EXPECT_EQ(t.play.Heard("step2_roller"), 2);
    EXPECT_EQ(lump->doughCnt, 2);
    // The growth runs as a coroutine. The wait lets it finish, so the scale can be compared with
    // its final 1.05 and the coroutine found stopped.
    t.play.Wait(0.3f);
    EXPECT_NEAR(ball->LocalScale().x, 1.05f, 1e-4f);
    EXPECT_FALSE(lump->scaleCoroutine.IsRunning());

    // However far the pin's roller has climbed, it still passes over the dough: here, an hour of drag events.
    const Ref<SceneObject> roller = pin->Owner()->Child(0);
    // Adds 216,000 to the roller's height, one unit for each frame of an hour at 60 frames a
    // second. The next full turn must still count as two crossings.
    roller->SetLocalPosition(roller->LocalPosition() + Vec3(0, 60 * 60 * 60, 0));
    t.Turn(middle, 0, 180);
    t.Turn(middle, 180, 360);
    EXPECT_FALSE(ball->IsActiveSelf());
    EXPECT_EQ(lump->curActivateDough, 2);
    // half % 2 alternates the arcs 0 to 180 and 180 to 360, so four halves make two full turns.
    // Each full turn moves the dough on by one, from 2 to 4, and the last one puts the pin away.
    for (int half = 0; half < 4; ++half)
        t.Turn(middle, 180.0f * float(half % 2), 180.0f * float(half % 2 + 1));
    EXPECT_EQ(lump->curActivateDough, 4);
    EXPECT_FALSE(pin->IsActive());
    EXPECT_TRUE(lump->redObj->IsActive());
    EXPECT_EQ(t.play.Heard("bake tortilla"), 1);
    EXPECT_EQ(t.play.Heard("02.taco_getting warm"), 1);

    // It warms for 3 s; then the check button, and the hint of the step.
    EXPECT_FALSE(t.game->checkBtn->IsActive());
    ASSERT_TRUE(t.play.WaitUntil([&] { return t.game->checkBtn->IsActive(); }, 4));
    EXPECT_NEAR(lump->doughCompleteImg->color.a, 1, 1e-3f);
    ASSERT_TRUE(t.play.WaitUntil([&] { return *TacoSceneManager::curStepType == TacoEveryStepType::Mix; }, 6));
    // The count is kept so that the message after it can be shown to add no roller sound once
    // rolling is over.
    const int rolls = t.play.Heard("step2_roller");
    Msg::Send("HideDoughTutoRotate");
    EXPECT_EQ(t.play.Heard("step2_roller"), rolls);

    // The warmth is stopped when the page is left.
    t.play.Tap(t.game->checkBtn->Find("CheckBtn"));
    t.play.Frame();
    EXPECT_EQ(*TacoBaseGameManager::curStep, TacoStepType::StirOnionAndTomato);
    // Looks at sources still playing instead of at Heard, which counts what has sounded and would
    // stay at 1 after the sound was stopped.
    EXPECT_FALSE(AudioMgr::Instance()->effectSources.Any([](const Ref<SoundSource>& source) {
        return source->IsPlaying() && source->Clip() && source->Clip()->name == "bake tortilla";
    }));
    EXPECT_THAT(t.play.Errors(), testing::IsEmpty());
}

TEST(TacoFlow, ThePagesLeaveQuietlyWhenTheLauncherClosesTheGame) {
    Taco t("entry:Taco_MakeTaco");
    t.To(TacoStepType::StirVegetable);
    t.play.Wait(1);
    t.play.Close();
    EXPECT_THAT(t.play.Errors(), testing::IsEmpty());
}

TEST(TacoChopper, TheSoundFollowsTheAnimationAndTwoPullsChop) {
    struct Case {
        const char* first;
        const char* second;
        const char* animations[2];
        const char* sound;
    };
    // The first vegetable settles the animation name and the sound for both drops. With onionsObj
    // first, the drop of tomatoObj still expects yangcong#1 and a second "put onion"; with
    // tomatoObj first, both drops expect fanqie and "put tomato".
    for (const Case& c : {Case{"onionsObj", "tomatoObj", {"yangcong#2", "yangcong#1"}, "put onion"},
                          Case{"tomatoObj", "onionsObj", {"fanqie#1", "fanqie#2"}, "put tomato"}}) {
        Taco t;
        t.To(TacoStepType::StirOnionAndTomato);
        const Ref<StirVegetablesMgr> chopper = t.play.All<StirVegetablesMgr>()[0];
        const Ref<SceneObject> page = t.Page(3);
        const Ref<SceneObject> mouth = page->Find("chopper_mouth");
        const Ref<SceneObject> first = page->Find(c.first);

        // Let go away from the chopper: back where it was.
        const Vec3 home = first->Position();
        t.play.Drag(first, Aim::Share({0.5f, 0.9f}), 0.4f);
        EXPECT_EQ(first->Position(), home) << c.first;
        EXPECT_EQ(chopper->vegetablePullCount, 0);

        t.play.Drag(first, mouth, 0.4f);
        EXPECT_FALSE(first->IsActive());
        EXPECT_EQ(chopper->agitator->AnimationName(), c.animations[0]);
        t.play.Wait(2);
        EXPECT_EQ(t.play.Heard(c.sound), 1) << c.first;
        // One vegetable is not enough on this page: the string stays hidden until the second one
        // is in.
        EXPECT_FALSE(chopper->pullLink->IsActive());
        t.play.Drag(page->Find(c.second), mouth, 0.4f);
        EXPECT_EQ(chopper->agitator->AnimationName(), c.animations[1]);
        t.play.Wait(2);
        EXPECT_EQ(t.play.Heard(c.sound), 2) << c.first;
        ASSERT_TRUE(chopper->pullLink->IsActive());
        EXPECT_TRUE(chopper->isClick);
        EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::StirOnionAndTomato);

        // A third vegetable starts nothing.
        Msg::Send("StirVegetable", std::string("tomatoObj"));
        EXPECT_EQ(chopper->pullCount, 2);

        // A press and release anywhere pulls; one in the 2.6 s after it does not.
        t.play.Tap(Aim::Share({0.5f, 0.1f}));
        t.play.Frame();
        EXPECT_EQ(chopper->stirCount, 1);
        // One second after the first pull is still inside the pause, so the next tap leaves
        // stirCount at 1 and the first pull's animation in place.
        t.play.Wait(1);
        t.play.Tap(Aim::Share({0.5f, 0.1f}));
        t.play.Frame();
        EXPECT_EQ(chopper->stirCount, 1);
        EXPECT_EQ(chopper->agitator->AnimationName(), "jiaosui1");
        // isClick turns true again when the pause is over, so waiting for it makes the next tap
        // count as the second pull.
        ASSERT_TRUE(t.play.WaitUntil([&] { return chopper->isClick; }, 3));
        t.play.Tap(Aim::Share({0.5f, 0.1f}));
        t.play.Wait(0.4f);
        EXPECT_EQ(chopper->stirCount, 2);
        EXPECT_EQ(chopper->agitator->AnimationName(), "jiaosui2");
        ASSERT_TRUE(t.play.WaitUntil([&] { return t.game->checkBtn->IsActive(); }, 3));
        EXPECT_EQ(t.play.Heard("done cutting"), 1);
        ASSERT_TRUE(t.play.WaitUntil([&] { return t.play.Heard("02.taco_onion tomato ready") == 1; }, 3));
        EXPECT_THAT(t.play.Errors(), testing::IsEmpty());
    }
}

// Home must be the place from before the first press. If the second finger's press recorded the
// place afresh, the onion would return to a spot in mid-drag.
TEST(TacoChopper, AVegetableTakenMidDragByASecondFingerStillGoesBackToItsPlace) {
    Taco t;
    t.To(TacoStepType::StirOnionAndTomato);
    const Ref<SceneObject> onion = t.Page(3)->Find("onionsObj");
    const Vec3 home = onion->Position();
    t.play.Press(onion);
    t.play.MoveTo(Aim::Share({0.8f, 0.9f}), 0.3f);
    t.play.Press(onion, 1);
    t.play.MoveTo(Aim::Share({0.9f, 0.92f}), 0.3f, 1);
    // The first finger lets go while the second still holds the onion; the position is checked
    // after both are up.
    t.play.Release();
    t.play.Release(1);
    t.play.Frame();
    EXPECT_EQ(onion->Position(), home);
    EXPECT_TRUE(onion->IsActive());
    EXPECT_EQ(t.play.All<StirVegetablesMgr>()[0]->vegetablePullCount, 0);
}

TEST(TacoChopper, TheLettuceAloneBringsTheString) {
    Taco t;
    t.To(TacoStepType::StirVegetable);
    const Ref<SceneObject> page = t.Page(4);
    // Taken from the page's own children, since the onion and tomato page has a chopper too.
    const Ref<StirVegetablesMgr> chopper = page->GetInChildren<StirVegetablesMgr>();
    // A tap without a drag speaks the vegetable's name and leaves it where it can still be
    // dragged.
    t.play.Tap(page->Find("vegetablesObj"));
    t.play.Frame();
    EXPECT_EQ(t.play.Heard("02.taco_lettuce"), 1);
    t.play.Drag(page->Find("vegetablesObj"), page->Find("chopper_mouth"), 0.4f);
    EXPECT_EQ(chopper->agitator->AnimationName(), "shengcai");
    t.play.Wait(2);
    // Here a single vegetable makes the string ready, where the onion and tomato page needs two.
    EXPECT_TRUE(chopper->isClick);
    EXPECT_EQ(t.play.Heard("02.taco_pull string"), 1);
    EXPECT_EQ(t.play.Heard("put lettuce"), 1);
}

TEST(TacoFold, TheFinishedTacoHoldsTheFillingThatWasCooked) {
    const std::pair<TacoStirFoodType, const char*> cooked[] = {
        {TacoStirFoodType::Bean, "bean"}, {TacoStirFoodType::Egg, "egg"}, {TacoStirFoodType::Meat, "meat"}};
    for (const auto& [food, name] : cooked) {
        Taco t;
        // Stands in for the cooking step, which To passes without play. The fold picks its filling
        // by this value.
        t.game->cookName = food;
        t.To(TacoStepType::Source);
        t.game->pizzaObj->SetActive(true);
        t.To(TacoStepType::Reaction);
        const Ref<TacoToppingDough> fold = t.play.The<TacoToppingDough>();
        const Vec2 middle = Aim(fold->tacoSkeleton->Owner()).Place();
        // The path is given as a share of the screen's height, so 300 pixels are divided by that
        // height. It starts 100 below the middle and ends 200 above.
        t.play.Swipe(Aim::Pixel(middle - Vec2(0, 100)), Vec2(0, 300) / float(Screen::Height()), 0.3f);
        t.play.Wait(0.3f);
        ASSERT_TRUE(fold->tacoCompleteObj->IsActive()) << name;
        // All three fillings are looked at, so one that wrongly shows beside the right one fails
        // too. The std::string makes this a comparison of text, not of pointers.
        for (const char* other : {"meat", "bean", "egg"})
            EXPECT_EQ(fold->tacoCompleteObj->Find(other)->IsActive(), other == std::string(name)) << name << other;
        EXPECT_TRUE(fold->tacoCompleteObj->Find("back")->IsActive());
        EXPECT_TRUE(fold->tacoCompleteObj->Find("front")->IsActive());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(t.play.Errors().empty()) << t.play.Errors().front();
    }
}

TEST(TacoFold, OnlyALongSwipeUpFoldsAndTheEndingFollowsTheSauce) {
    // A null voice marks an ending without a spoken line; its length is checked instead.
    struct Case {
        int endingIdx;
        const char* face;
        const char* intro;
        const char* voice;
    };
    for (const Case& c :
         {Case{2, "face_chili", "jalapeno ending", "02.taco_so spicy"}, Case{9, "face_nothing", "no sauce", nullptr},
          Case{11, "face_nothing", "no sauce", nullptr}}) {
        Taco t;
        t.To(TacoStepType::Source);
        // As the sauce page does.
        t.game->pizzaObj->SetActive(true);
        t.To(TacoStepType::Reaction);
        const Ref<TacoToppingDough> fold = t.play.The<TacoToppingDough>();
        const Vec2 middle = Aim(fold->tacoSkeleton->Owner()).Place();
        const float pixels = float(Screen::Height());
        // Down 300, sideways 300 and up 150 pixels must all be refused, so direction and length
        // both matter. The swipe after the loop goes up 300 and folds.
        for (const Vec2 swipe : {Vec2(0, -300), Vec2(300, 0), Vec2(0, 150)}) {
            t.play.Swipe(Aim::Pixel(middle), swipe / pixels, 0.3f);
            t.play.Frame();
            EXPECT_FALSE(fold->isRoll) << swipe.x << " " << swipe.y;
        }
        t.play.Swipe(Aim::Pixel(middle - Vec2(0, 100)), Vec2(0, 300) / pixels, 0.3f);
        t.play.Wait(0.3f);
        ASSERT_TRUE(fold->isRoll);
        EXPECT_TRUE(fold->tacoCompleteObj->IsActive());
        EXPECT_FALSE(fold->tacoSkeleton->IsActive());
        EXPECT_EQ(t.play.Heard("fold taco"), 1);
        // Set after the fold and before the step turns to End, which the game then reaches by
        // itself. The ending shown follows this value.
        t.game->endingIdx = c.endingIdx;

        ASSERT_TRUE(t.play.WaitUntil([&] { return *TacoBaseGameManager::curStep == TacoStepType::End; }, 8));
        const Ref<EndingCanvas> ending = t.play.The<EndingCanvas>();
        ASSERT_TRUE(t.play.WaitUntil([&] { return ending->animPos->Find(c.face)->IsActive(); }, 1)) << c.face;
        const int shownAt = t.play.Frames();
        EXPECT_EQ(t.play.Heard(c.intro), 1) << c.face;
        ASSERT_TRUE(t.play.WaitUntil([&] { return t.play.Ended(); }, 10));
        // Counts frames at 60 a second, so the result does not depend on how fast the test runs.
        const float seconds = float(t.play.Frames() - shownAt) / 60;
        if (c.voice) {
            EXPECT_EQ(t.play.Heard(c.voice), 1);
        } else {
            // With no voice to wait for, the ending stays for its least time, give or take 0.2 s.
            EXPECT_NEAR(seconds, EndingCanvas::LEAST_SECONDS, 0.2f) << c.endingIdx;
        }
        // Index 9 has an ending of its own and logs nothing. Index 11 is logged as missing, yet
        // shows the same face and intro as 9.
        EXPECT_EQ(t.play.Logged().Has("There is no ending"), c.endingIdx > 9);

        // Four bursts within the middle two thirds of the screen each way.
        const Ref<SceneObject> bursts = t.play.The<EndingParticleSpawn>()->Owner();
        // The suffix tells the spawned bursts from other children of the spawner, which must not
        // enter the count.
        const List<Ref<SceneObject>> made =
            bursts->Children().Where([](const Ref<SceneObject>& child) { return child->name.ends_with("(Clone)"); });
        EXPECT_EQ(made.Count(), EndingParticleSpawn::BURSTS);
        for (const Ref<SceneObject>& burst : made) {
            EXPECT_LE(std::abs(burst->LocalPosition().x), float(Screen::Width() / 3));
            EXPECT_LE(std::abs(burst->LocalPosition().y), float(Screen::Height() / 3));
        }
    }
}

/// A topping board of twelve buttons, each with its mark, beside a holder on a tortilla.
struct Board {
    // Declared first, so it is there before the engine and the objects are made and goes away
    // after them.
    LogCapture log;
    Engine engine{{.width = 320, .height = 240}};
    Ref<TacoBaseGameManager> game = SceneObject::Create("Taco")->Add<TacoBaseGameManager>();
    Ref<SceneObject> tortilla = SceneObject::Create("Tortilla");
    Ref<PizzaMaker> maker = tortilla->Add<PizzaMaker>();
    Ref<SceneObject> buttons = SceneObject::Create("buttons");
    Ref<ToppingManager> board;

    Board() {
        game->pizzaMaker = maker;
        for (int index = 0; index < 12; ++index) {
            const Ref<SceneObject> button = SceneObject::Create(Format("button{}", index + 1));
            button->SetParent(buttons);
            SceneObject::Create("mark")->SetParent(button);
            button->Child(0)->SetActive(false);
        }
        const Ref<SceneObject> holder = SceneObject::Create("board");
        // The holder is off while the manager is added, so toppingButtons is set before the object
        // is switched on.
        holder->SetActive(false);
        board = holder->Add<ToppingManager>();
        board->toppingButtons = buttons;
        holder->SetActive(true);
    }
    Ref<SceneObject> Stamp(const std::string& name) {
        const Ref<SceneObject> stamp = SceneObject::Create(name);
        board->ToppingPush(stamp);
        return stamp;
    }
};

TEST(TacoHolder, UndoHidesTheNewestStampAndANewStampEndsTheRedos) {
    Board b;
    EXPECT_EQ(b.game->endingIdx, 1);
    // With nothing stamped, undo and redo change nothing that is checked here but log their empty
    // counts.
    b.board->UnDo();
    EXPECT_TRUE(b.log.Has("pushTopping Objs Count 0"));
    b.board->Redo();
    EXPECT_TRUE(b.log.Has("undoTopping Obj Count 0"));

    const Ref<SceneObject> first = b.Stamp("first"), second = b.Stamp("second");
    b.board->UnDo();
    // The third stamp comes while the second is undone, and that drops the second from the redos.
    // The redo below therefore leaves it hidden, while undoing and redoing the third still works.
    const Ref<SceneObject> third = b.Stamp("third");
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(third->IsActive());
    b.board->Redo();
    EXPECT_FALSE(second->IsActive());
    b.board->UnDo();
    EXPECT_FALSE(third->IsActive());
    b.board->Redo();
    EXPECT_TRUE(third->IsActive());
}

TEST(TacoHolder, TurningAPageChoosesItsFirstToppingAndLeavingWithoutAChoiceGivesThePlainEnding) {
    {
        // The inner scope ends this board and its engine before the second board is made.
        Board b;
        b.board->ToppingArrow(true);
        // Toppings count from 1 and children from 0, so topping 7 is Child(6). Turning on from the
        // first page lands on 7, and turning back lands on 1.
        EXPECT_EQ(b.game->endingIdx, 7);
        EXPECT_EQ(b.maker->selGridInt, 7);
        EXPECT_TRUE(b.buttons->Child(6)->Child(0)->IsActiveSelf());
        b.board->ToppingArrow(false);
        EXPECT_EQ(b.game->endingIdx, 1);
        EXPECT_EQ(b.board->curActivateIdx, 1);
        EXPECT_TRUE(b.buttons->Child(0)->Child(0)->IsActiveSelf());
        // Turning pages counted as a choice, so leaving keeps the ending at 1.
        b.board->Owner()->SetActive(false);
        EXPECT_EQ(b.game->endingIdx, 1);
    }
    Board b;
    b.board->Owner()->SetActive(false);
    // A fresh board also stands at ending 1, but nobody chose it, so leaving replaces it with
    // NO_CHOICE_ENDING and logs an error.
    EXPECT_EQ(b.game->endingIdx, ToppingManager::NO_CHOICE_ENDING);
    EXPECT_FALSE(b.log.Errors().empty());
}

TEST(TacoHolder, TheHolderShowsHidesAndDropsItsFillingsOnTheBus) {
    Board b;
    for (const char* name : {"meat", "bean", "egg"}) {
        const Ref<SceneObject> filling = SceneObject::Create(name);
        filling->SetParent(b.tortilla);
        filling->SetActive(false);
        b.maker->pizzaObjs.Add(filling);
    }
    const Ref<SceneObject> egg = b.maker->pizzaObjs[2];
    // The argument is an index into pizzaObjs: 1 removes the bean, and the egg moves from 2 down
    // to 1.
    Msg::Send("PizzamakerObjsDelect", 1);
    ASSERT_EQ(b.maker->pizzaObjs.Count(), 2);
    EXPECT_EQ(b.maker->pizzaObjs[1], egg);
    Msg::Send("ShowPizzaObjs");
    EXPECT_TRUE(egg->IsActive());
    // The bean left the list but is still a child of the tortilla, so it can be found there and
    // must stay hidden when the others are shown.
    EXPECT_FALSE(b.tortilla->Find("bean")->IsActive());
    Msg::Send("HidePizzaObjs");
    EXPECT_FALSE(egg->IsActive());
    // Without a glitter, nothing.
    Msg::Send("ShowParticle_glitter");
    EXPECT_THAT(b.log.Errors(), testing::IsEmpty());
}

}
}
