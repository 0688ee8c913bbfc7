/*
 * Tests the pages of the taco game one at a time: mixing, choosing a filling, stirring, sauce and
 * plates. A shared fixture sets up an engine, a scene manager with named tone clips and brush
 * pictures, a hidden check button and an ear that counts sounds by clip name. Fixtures built on it
 * put together one page by hand, run a frame, and then drive it with pointer events, positions or
 * messages. Contacts and timers move on when the engine steps, so gestures are split into frames.
 * The step and a few other states are static and are read directly.
 */
#include "games/cooking/shared/finger_hints.h"
#include "games/cooking/shared/paint_custom.h"
#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_holder.h"
#include "games/cooking/taco/taco_mix.h"
#include "games/cooking/taco/taco_plate.h"
#include "games/cooking/taco/taco_sauce.h"
#include "games/cooking/taco/taco_stir.h"

#include "engine/core/frame.h"
#include "tests/support/ears.h"
#include "tests/support/paths.h"
#include "tests/support/test_clips.h"

#include <gtest/gtest.h>

namespace Quorbel::Cooking {
namespace {

// Effects last half a second and voice lines a whole one, which the waits in the tests count on.
// The pages ask for clips by these names, and Heard counts by them too.
const char* const EFFECTS[] = {
    "water",         "flour",        "olive oil",  "egg",           "notice",        "mix",     "flip",
    "flipper guide", "cook meat",    "cook egg",   "cook beans",    "progress done", "placing", "touch to apply",
    "redo undo",     "cheese sauce", "jalapeno",   "sour cream",    "pepper",        "ketchup", "mustard",
    "guacamole",     "salt",         "onion drop", "drag and drop", "new plate"};
const char* const VOICES[] = {"02.taco_water",         "02.taco_flour",
                              "02.taco_olive oil",     "02.taco_egg",
                              "02.taco_mix them up",   "03.sandwich_press green when done",
                              "02.taco_which in taco", "02.taco_cook frying pan",
                              "02.taco_perfect",       "02.taco_select sauce",
                              "02.taco_ketchup",       "02.taco_salt",
                              "02.taco_pepper",        "02.taco_cheese",
                              "02.taco_mustard",       "02.taco_place vegetables",
                              "02.taco_are you done",  "02.taco_press check btn"};

Ref<Sprite> Picture(const std::string& name) {
    const Ref<Sprite> made = Sprite::Create(Texture::Create(8, 8), {0, 0, 8, 8});
    made->name = name;
    return made;
}

Ref<AnimationClip> Clip(const std::string& name, float seconds) {
    const auto clip = Make<AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    return clip;
}

/// A taco flow with its data and its check button, and no pages but the ones a test makes.
class TacoPages : public testing::Test {
protected:
    TacoPages() {
        const Ref<TacoGameData> data = Make<TacoGameData>();
        data->m_soundData = Make<SoundData>();
        for (const char* name : EFFECTS)
            data->m_soundData->m_lstSFX.Add(ToneClip(name, 0.5f));
        data->m_locSoundData = Make<LocSoundData>();
        for (const char* name : VOICES)
            data->m_locSoundData->m_lstEN.Add(ToneClip(name, 1));
        // Four stems with frames 0 to 3 give sixteen pictures, such as sauce_brush_tomato_2; the
        // sauce page fetches them by name.
        for (const char* stem : {"sauce_brush_0", "sauce_brush_tomato_", "sauce_brush_salt_", "sauce_brush_pepper_"})
            for (int frame = 0; frame < 4; ++frame)
                data->m_sourceSprite.Add(Picture(stem + std::to_string(frame)));
        game = SceneObject::Create("Taco")->Add<TacoSceneManager>();
        game->m_GameData = data;
        game->canvasTrs = SceneObject::Create("pages");
        game->checkBtn = SceneObject::Create("Check");
        SceneObject::Create("glow", SceneObject::Create("CheckBtn", game->checkBtn));
        game->checkBtn->SetActive(false);
        AttachSoundOutput(ears);
    }

    void Frames(int count) {
        for (int index = 0; index < count; ++index)
            Engine::Step();
    }
    // Sixty frames to the second, rounded to the nearest frame: 0.55 gives 33.5, cut to 33.
    // Without the half, a product a hair under a whole number would lose a frame.
    void Wait(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
    // Counts how often a clip was started, 0 if it never was; it cannot tell whether one is still
    // sounding.
    int Heard(const std::string& clip) const { return ears->heard.GetOr(clip); }
    static Ref<BoxCollider2D> Box(const Ref<SceneObject>& owner, Vec2 size, bool trigger = true) {
        const Ref<BoxCollider2D> box = owner->Add<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    static PointerEvent At(Vec2 position) { return PointerEvent{.position = position}; }

    LogCapture log;
    // The engine comes before ears and game, so it is running when the constructor's body makes
    // objects, and is torn down after these two.
    Engine engine{{.width = 1280, .height = 720, .builtinPath = Testing::BuildDir() + "/builtin.zip"}};
    std::shared_ptr<Testing::Ears> ears = std::make_shared<Testing::Ears>();
    Ref<TacoSceneManager> game;
};

// The ingredients and the mixing.

class TacoMix : public TacoPages {
protected:
    // The middle of the 1280 by 720 screen. The bowl's box of 200 covers x 540 to 740 and y 260 to
    // 460; the ingredients rest at y 100, well below it, and the point (300, 500) used for a
    // missed drop lies clear as well.
    static constexpr Vec2 BOWL{640, 360};

    TacoMix() {
        const Ref<SceneObject> page = SceneObject::Create("Step1");
        const Ref<SceneObject> glows = SceneObject::Create("glows", page);
        const Ref<SceneObject> buttons = SceneObject::Create("buttons", page);
        SceneObject::Create("shelf", buttons);
        const Ref<SceneObject> inBowl = SceneObject::Create("inBowl", page);
        // One index ties together a glow, an ingredient and its hidden picture in the bowl. Among
        // the buttons the shelf comes first, so ingredient 0 is child 1 there.
        for (int index = 0; index < 4; ++index) {
            const Ref<SceneObject> glow = SceneObject::Create(Format("glow{}", index), glows);
            glow->Add<Image>();
            SceneObject::Create("hint", glow)->SetActive(false);
            const Ref<SceneObject> item = SceneObject::Create(Format("item{}", index), buttons);
            item->SetPosition({200 + 100.0f * float(index), 100, 0});
            item->Add<Button>();
            Box(item, {40, 40});
            const Ref<Step1FoodMoveOrClick> food = item->Add<Step1FoodMoveOrClick>();
            food->index = index;
            // Must be the name of the bowl's collider object made below, or no contact counts as a
            // drop.
            food->collisionName = "bowlArea";
            items.Add(food);
            SceneObject::Create(Format("in{}", index), inBowl)->SetActive(false);
        }
        glow = glows->Add<GlowController>();
        const Ref<SceneObject> area = SceneObject::Create("bowlArea", page);
        area->SetPosition(Vec3(BOWL, 0));
        Box(area, {200, 200}, false);

        manager = page->Add<MixManager>();
        manager->slider = SceneObject::Create("slider", page)->Add<Slider>();
        manager->buttonsObj = buttons;
        manager->bowlObj = inBowl;
        manager->bubbles = SceneObject::Create("bubbles", page);
        for (int index = 0; index < 10; ++index)
            SceneObject::Create("bubble", manager->bubbles)->SetActive(false);
        manager->flourBg = SceneObject::Create("flourBg", page);
        manager->flourBg->SetActive(false);
        manager->bowlGlowObj = SceneObject::Create("bowlGlow", page);
        manager->bowlGlowObj->SetActive(false);
        whisk = SceneObject::Create("whisk", page);
        whisk->SetPosition({1100, 600, 0});
        whisk->Add<ToolObj>();
        // The collider sits on a child and moves with the whisk: a box of 20 fits inside a spot's
        // 30, and the two spots, 100 apart, are never touched together.
        Box(SceneObject::Create("tool", whisk), {20, 20});
        whisk->SetActive(false);
        manager->tool = whisk;
        for (const float x : {600.0f, 700.0f}) {
            const Ref<SceneObject> spot = SceneObject::Create("spot", page);
            spot->SetPosition({x, 360, 0});
            Box(spot, {30, 30});
            spot->Add<MixTrigger>();
            spot->SetActive(false);
            manager->mixTriggers.Add(spot);
        }
        const Ref<SceneObject> prompt = SceneObject::Create("Canvas_Tuto_Next");
        SceneObject::Create("next", prompt)->SetActive(false);
        Engine::Step();
    }

    /// Drags an ingredient through the given points, a frame at each, and lets go at the last.
    void DragItem(int index, std::initializer_list<Vec2> path) {
        // Events come in the order a finger gives them: down, begin, drags, end, up. The frame
        // after each point lets the collider meet the bowl before the next move; without it a path
        // over the bowl would pass unnoticed. The path must hold at least one point, as its last
        // is read for the release.
        const Ref<Step1FoodMoveOrClick> food = items[index];
        const Vec2 from = Vec2(food->Owner()->Position());
        food->OnPointerDown(At(from));
        food->OnBeginDrag(At(from));
        for (const Vec2 point : path) {
            food->OnDrag(At(point));
            Engine::Step();
        }
        food->OnEndDrag(At(*(path.end() - 1)));
        food->OnPointerUp(At(*(path.end() - 1)));
        Engine::Step();
    }
    /// The whisk comes into a spot, and out again.
    void Stir(int spot) {
        // One frame for the entry and one to leave, so that the next call into the same spot is a
        // fresh entry and counts again.
        whisk->SetPosition(manager->mixTriggers[spot]->Position());
        Engine::Step();
        whisk->SetPosition({1100, 600, 0});
        Engine::Step();
    }
    bool HintShown(int index) const { return glow->glowImages[index]->Owner()->Child(0)->IsActive(); }

    List<Ref<Step1FoodMoveOrClick>> items;
    Ref<GlowController> glow;
    Ref<MixManager> manager;
    Ref<SceneObject> whisk;
};

TEST_F(TacoMix, IngredientsDroppedOnTheBowlFillItAndTheFourthBringsTheWhisk) {
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::Ingredients);
    EXPECT_TRUE(HintShown(0));

    // Let go away from the bowl: back where it was, its glow again.
    const Vec3 rest = items[0]->Owner()->Position();
    DragItem(0, {{300, 500}});
    EXPECT_EQ(items[0]->Owner()->Position(), rest);
    EXPECT_TRUE(glow->glowImages[0]->Owner()->IsActiveSelf());
    EXPECT_FALSE(manager->bowlObj->Child(0)->IsActiveSelf());

    // Over the bowl on the way and let go elsewhere: still in, as the drop has no exit.
    DragItem(0, {BOWL, {300, 500}});
    EXPECT_EQ(items[0]->Owner()->Position(), rest);
    EXPECT_TRUE(manager->bowlObj->Child(0)->IsActiveSelf());
    EXPECT_FALSE(glow->glowImages[0]->Owner()->IsActiveSelf());
    EXPECT_FALSE(items[0]->IsEnabled());
    EXPECT_FALSE(items[0]->Get<Button>()->IsEnabled());
    // Two drags of the water, the failed one included, say its name twice; the effect belongs to
    // the one drop.
    EXPECT_EQ(Heard("water"), 1);
    EXPECT_EQ(Heard("02.taco_water"), 2);
    EXPECT_FALSE(HintShown(0));
    // The hint moves on to the first that waits, after three still seconds.
    Wait(3.1f);
    EXPECT_TRUE(HintShown(1));

    // A tap says the name and turns its button off; it still drags.
    items[1]->OnPointerDown(At(Vec2(items[1]->Owner()->Position())));
    items[1]->OnPointerUp(At(Vec2(items[1]->Owner()->Position())));
    Wait(0.1f);
    EXPECT_FALSE(items[1]->Get<Button>()->IsEnabled());
    EXPECT_TRUE(items[1]->IsEnabled());
    EXPECT_EQ(Heard("02.taco_flour"), 1);

    for (int index = 1; index < 3; ++index)
        DragItem(index, {BOWL});
    EXPECT_TRUE(manager->flourBg->IsActiveSelf());
    EXPECT_FALSE(whisk->IsActiveSelf());
    EXPECT_EQ(manager->activateToolCnt, 3);
    DragItem(3, {BOWL});
    EXPECT_EQ(manager->activateToolCnt, 4);
    EXPECT_TRUE(whisk->IsActiveSelf());
    EXPECT_TRUE(manager->bowlGlowObj->IsActiveSelf());
    EXPECT_TRUE(manager->mixTriggers.All([](const Ref<SceneObject>& spot) { return spot->IsActiveSelf(); }));
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::IngredientsMix);
    Wait(0.5f);
    EXPECT_EQ(Heard("02.taco_mix them up"), 1);
    EXPECT_EQ(Heard("notice"), 1);
    EXPECT_TRUE(glow->glowImages.All([](const Ref<Image>& image) { return !image->Owner()->IsActiveSelf(); }));
    // Every glow hidden: the walk still lets each frame end.
    Frames(30);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TacoMix, ASecondFingerMidDragLeavesTheIngredientsPlaceAsItWas) {
    const Ref<Step1FoodMoveOrClick> food = items[2];
    const Vec3 rest = food->Owner()->Position();
    food->OnPointerDown(At(Vec2(rest)));
    food->OnBeginDrag(At(Vec2(rest)));
    food->OnDrag(At({300, 500}));
    Engine::Step();
    // The second press arrives while the ingredient is at (300, 500). Were the resting place taken
    // again here, the release would put it back there and not on the shelf.
    food->OnPointerDown(At({300, 500}));
    food->OnBeginDrag(At({300, 500}));
    food->OnDrag(At(BOWL));
    Engine::Step();
    food->OnEndDrag(At(BOWL));
    EXPECT_EQ(food->Owner()->Position(), rest);
    EXPECT_TRUE(manager->bowlObj->Child(2)->IsActiveSelf());
}

TEST_F(TacoMix, EverySecondEntryStirsAndTheStirAfterTheBarIsFullFinishes) {
    for (int index = 0; index < 4; ++index)
        DragItem(index, {BOWL});
    // One entry into each spot counts for neither.
    Stir(0);
    Stir(1);
    Wait(0.3f);
    EXPECT_EQ(manager->slider->Value(), 0);
    EXPECT_GE(Heard("mix"), 1);
    // Each spot counts its own entries. This is spot 0's second, so one stir is made and the bar
    // stands at 1/7, while spot 1 keeps its single entry.
    Stir(0);
    Wait(0.3f);
    EXPECT_NEAR(manager->slider->Value(), 1.0f / 7, 1e-4f);
    EXPECT_TRUE(manager->bubbles->Child(0)->IsActiveSelf());
    EXPECT_FALSE(manager->bowlGlowObj->IsActiveSelf());

    // Six rounds of two entries each add a stir, 1 + 6 = 7, and bring the bar to 7/7. Full is not
    // finished: canNextStep stays false and the check button hidden until one stir more.
    for (int stir = 1; stir < 7; ++stir) {
        Stir(0);
        Stir(0);
        Wait(0.3f);
    }
    EXPECT_NEAR(manager->slider->Value(), 1, 1e-4f);
    EXPECT_FALSE(*MixTrigger::canNextStep);
    EXPECT_FALSE(game->checkBtn->IsActiveSelf());

    // Spot 1 has one entry from the start of the test, so these two are enough to complete a pair
    // and make the eighth stir.
    Stir(1);
    Stir(1);
    EXPECT_TRUE(*MixTrigger::canNextStep);
    EXPECT_FALSE(whisk->IsActiveSelf());
    EXPECT_TRUE(game->checkBtn->IsActiveSelf());
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::None);
    EXPECT_TRUE(Scenes::Find("Canvas_Tuto_Next")->Child(0)->IsActiveSelf());
    Wait(3.2f);
    EXPECT_EQ(Heard("03.sandwich_press green when done"), 1);

    // A drop once mixing is over only floors the bowl.
    const int flours = Heard("flour");
    // Index 1 is the flour, sent as a drop would send it; neither its sound nor the count of
    // ingredients may change.
    Msg::Send("PushObjInBowl", 1);
    Wait(0.2f);
    EXPECT_EQ(Heard("flour"), flours);
    EXPECT_EQ(manager->activateToolCnt, 4);
    EXPECT_TRUE(log.Errors().empty());
}

// The filling and the stir-fry.

TEST_F(TacoPages, OnlyTheFirstFillingTappedCountsAndTheFlowGoesOnByItself) {
    // The step is static and set by hand, before the page is made and runs its first frame.
    TacoBaseGameManager::curStep = TacoStepType::ChooseTopping;
    const Ref<SceneObject> page = SceneObject::Create("Step5");
    const Ref<ChooseTopping> choose = page->Add<ChooseTopping>();
    for (const char* name : {"meat", "egg", "beans"}) {
        choose->selectObjs.Add(SceneObject::Create(name, page));
        choose->selectObjs.Last()->SetActive(false);
    }
    // The next page has to exist under canvasTrs, since the flow moves on to it without the check
    // button.
    SceneObject::Create("Step6", game->canvasTrs)->SetActive(false);
    Engine::Step();
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::ChooseTopping);

    choose->EggClick();
    // The first choice comes by a direct call, the second by message in the same frame; egg must
    // stand alone in curIndex and in cookName.
    Msg::Send("BeansClick");
    Engine::Step();
    EXPECT_EQ(game->cookName, TacoStirFoodType::Egg);
    EXPECT_EQ(*ChooseTopping::curIndex, List<int>{ChooseTopping::EGG});
    EXPECT_FALSE(choose->selectObjs[0]->IsActiveSelf());
    EXPECT_TRUE(choose->selectObjs[1]->IsActiveSelf());
    EXPECT_FALSE(choose->selectObjs[2]->IsActiveSelf());
    EXPECT_EQ(Heard("flip"), 1);
    EXPECT_EQ(*TacoBaseGameManager::curStep, TacoStepType::ChooseTopping);
    Wait(0.55f);
    EXPECT_EQ(*TacoBaseGameManager::curStep, TacoStepType::Cook);
    page->SetActive(false);
    // curIndex is static, so it would carry the old choice into another visit if hiding the page
    // did not empty it.
    EXPECT_TRUE(ChooseTopping::curIndex->Empty());
}

class TacoStir : public TacoPages {
protected:
    static constexpr float STIR_SECONDS = 2;

    void Build(TacoStirFoodType food) {
        // The page picks its skeleton by cookName when it starts, so the choice is set before
        // anything is built.
        game->cookName = food;
        page = SceneObject::Create("Step6");
        const Ref<SceneObject> pan =
            SceneObject::Create("pan", SceneObject::Create("Gas stove", SceneObject::Create("Flooring", page)));
        SceneObject::Create("smoke", SceneObject::Create("mask", pan));
        pan->SetPosition({600, 300, 0});
        // The pan covers x 450 to 750 and y 200 to 400. The spatula waits at x 1000, and a drag to
        // (1000, 500) stays clear of it.
        Box(pan, {300, 200});
        stir = page->Add<StirManager>();
        for (const char* name : {"meat", "beans", "egg"}) {
            const Ref<Skeleton> skeleton = SceneObject::Create(name, page)->Add<Skeleton>();
            // animation1 is the stirring, and its length becomes the page's duration; animation2
            // is the serving, and standby2 what the dish settles into.
            skeleton->animations = {Clip("animation1", STIR_SECONDS), Clip("animation2", 1), Clip("standby2", 1)};
            skeleton->Owner()->SetActive(false);
            stir->stirSkeletons.Add(skeleton);
        }
        stir->sliderImg = SceneObject::Create("bar", page)->Add<Image>();
        stir->sliderImg->fillMethod = FillMethod::LeftToRight;
        stir->sliderImg->SetFillAmount(0);
        stir->fireObj = SceneObject::Create("fire", page);
        spatula = SceneObject::Create("spatula", page);
        spatula->SetPosition({1000, 300, 0});
        Box(spatula, {40, 40});
        shovel = spatula->Add<ShovelObj>();
        Engine::Step();
    }
    void DragTo(Vec2 point) {
        shovel->OnDrag(At(point));
        Engine::Step();
    }

    Ref<SceneObject> page, spatula;
    Ref<StirManager> stir;
    Ref<ShovelObj> shovel;
};

TEST_F(TacoStir, TheFillingCooksOnlyWhileTheSpatulaIsDraggedThroughThePan) {
    Build(TacoStirFoodType::Bean);
    EXPECT_EQ(stir->curSkeleton, stir->stirSkeletons[1]);
    EXPECT_TRUE(stir->curSkeleton->IsActive());
    EXPECT_EQ(stir->duration, STIR_SECONDS);
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::Cook);
    EXPECT_EQ(Heard("02.taco_cook frying pan"), 1);

    // The pan touched without a drag, and a drag beside the pan: nothing.
    spatula->SetPosition({600, 300, 0});
    Engine::Step();
    spatula->SetPosition({1000, 300, 0});
    shovel->OnBeginDrag(At({1000, 300}));
    DragTo({1000, 500});
    shovel->OnEndDrag(At({1000, 500}));
    Wait(0.5f);
    EXPECT_FALSE(stir->isStrat);
    EXPECT_EQ(Heard("cook beans"), 0);

    shovel->OnBeginDrag(At({1000, 500}));
    DragTo({600, 300});
    EXPECT_TRUE(stir->isStrat);
    EXPECT_EQ(stir->curSkeleton->AnimationName(), "animation1");
    // About 0.8 of the animation's 2 seconds, so the bar is well past 0.1. The half-second sound
    // has been started once only.
    Wait(0.8f);
    EXPECT_EQ(Heard("cook beans"), 1);
    EXPECT_GT(stir->sliderImg->FillAmount(), 0.1f);

    // Let go: the animation holds, and the bar comes to rest.
    shovel->OnEndDrag(At({600, 300}));
    // The first second lets the bar finish gliding; only then is its value taken, and another
    // second must not move it.
    Wait(1);
    const float held = stir->sliderImg->FillAmount();
    Wait(1);
    EXPECT_NEAR(stir->sliderImg->FillAmount(), held, 0.01f);
    EXPECT_LT(held, 0.9f);

    // Back into the pan: at 0.8 speed, so the rest takes a quarter longer than its share of the animation.
    const float left = STIR_SECONDS * (1 - float(stir->curSkeleton->Current()->trackTime) / STIR_SECONDS);
    shovel->OnBeginDrag(At({1000, 300}));
    DragTo({1000, 300});
    DragTo({600, 300});
    EXPECT_FLOAT_EQ(stir->curSkeleton->timeScale, StirManager::RESUME_SPEED);
    Wait(left);
    EXPECT_FALSE(stir->isEnd);
    // Steps until the stir ends, for at most three seconds, so that the checks below see the page
    // in the very frame it finished.
    ASSERT_TRUE([&] {
        for (int frame = 0; frame < 180 && !stir->isEnd; ++frame)
            Engine::Step();
        return stir->isEnd;
    }());
    EXPECT_FALSE(spatula->IsActiveSelf());
    EXPECT_FALSE(stir->fireObj->IsActiveSelf());
    EXPECT_TRUE(game->checkBtn->IsActiveSelf());
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::None);

    // The dish is served, moving, though the spatula was still held; the pan goes quiet.
    shovel->OnEndDrag(At({600, 300}));
    Wait(0.6f);
    EXPECT_EQ(stir->curSkeleton->AnimationName(), "animation2");
    EXPECT_EQ(stir->curSkeleton->timeScale, 1);
    Wait(1.5f);
    EXPECT_EQ(stir->curSkeleton->AnimationName(), "standby2");
    // Heard only counts starts, so the sources themselves are asked whether the cooking sound
    // still plays.
    EXPECT_FALSE(AudioMgr::Instance()->effectSources.Any([](const Ref<SoundSource>& source) {
        return source->IsPlaying() && source->Clip() && source->Clip()->name == "cook beans";
    }));
    Wait(1);
    EXPECT_EQ(Heard("02.taco_perfect"), 1);
    Msg::Send("PlayStirSkeleton");
    EXPECT_EQ(stir->curSkeleton->AnimationName(), "standby2");
    EXPECT_TRUE(log.Errors().empty());
}

// The sauce.

class TacoSauce : public TacoPages {
protected:
    TacoSauce() {
        const Ref<SceneObject> tortilla = SceneObject::Create("tortilla");
        tortilla->SetActive(false);
        game->pizzaObj = tortilla;
        game->pizzaMaker = SceneObject::Create("maker")->Add<PizzaMaker>();
        const Ref<PaintCustom> custom = SceneObject::Create("PaintCustom")->Add<PaintCustom>();
        // Choosing a sauce replaces these four with its own brush frames, 0 to 3.
        custom->change = {Picture("a"), Picture("b"), Picture("c"), Picture("d")};

        // The page's surface covers the screen, so that a stroke anywhere paints.
        const Ref<SceneObject> ui = SceneObject::Create("canvas");
        ui->Add<Canvas>();
        Canvas::RefreshAll();
        page = SceneObject::Create("Step8", ui);
        // The page stays hidden until every reference below is set, so that its components first
        // wake with everything in place.
        page->SetActive(false);
        UiRect::Of(page)->Stretch();
        const Ref<SceneObject> surfaceObject = SceneObject::Create("sauce", page);
        UiRect::Of(surfaceObject)->Stretch();
        surfaceObject->Add<RawImage>();
        surface = surfaceObject->Add<Painter::RawImageCanvas>();
        // The surface sends this message as it paints, and that is how the page learns of a
        // stroke; the ending and the undo button depend on it.
        surface->paintedMessage = "ShowUnDoOrReDoBtn";
        surfaceObject->Add<SaucePaintSurface>();
        sauce = page->Add<TacoSourceManager>();
        sauce->paintController = surface;
        sauce->paintManager = surface;
        sauce->sourceButtons = SceneObject::Create("buttons", page);
        // Each of the eight buttons has a hidden mark as its first child, shown while its sauce is
        // chosen.
        for (int index = 0; index < 8; ++index)
            SceneObject::Create("mark", SceneObject::Create("button", sauce->sourceButtons))->SetActive(false);
        sauce->undoBtn = SceneObject::Create("undo", page);
        sauce->redoBtn = SceneObject::Create("redo", page);
        page->SetActive(true);
        Engine::Step();
    }
    /// One short stroke of the finger across the surface, which records it and says it has painted.
    void Paint() {
        // The height cycles through 200, 300, 400, 500 and 100, so neighbouring strokes do not lie
        // on each other and all fit the 720 of the screen.
        const float y = 100 + float(++m_strokes % 5) * 100;
        surface->BeginStroke({200, y});
        surface->ContinueStroke({600, y});
        surface->EndStroke();
    }

    Ref<SceneObject> page;
    Ref<Painter::RawImageCanvas> surface;
    Ref<TacoSourceManager> sauce;

private:
    int m_strokes = 0;
};

TEST_F(TacoSauce, TheLastPaintedSauceChoosesTheEndingAndLeavingUnpaintedGivesNone) {
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::Source);
    EXPECT_TRUE(game->pizzaObj->IsActiveSelf());
    EXPECT_TRUE(game->checkBtn->IsActiveSelf());
    EXPECT_FALSE(sauce->undoBtn->IsActiveSelf());
    EXPECT_EQ(game->endingIdx, 1);
    EXPECT_TRUE(surface->IsInitialized());

    // Ketchup painted, then salt chosen and not painted: ketchup's face.
    sauce->SelectSource(4);
    EXPECT_EQ(game->pizzaMaker->selGridInt, 4);
    EXPECT_EQ(PaintCustom::Instance->NowChoiceColorIndex, 4);
    EXPECT_EQ(PaintCustom::Instance->change[2]->name, "sauce_brush_tomato_2");
    EXPECT_TRUE(sauce->sourceButtons->Child(4)->Child(0)->IsActiveSelf());
    EXPECT_EQ(game->endingIdx, 1);
    Paint();
    // Sauce 4 painted gives ending 5, one more than its index; choosing salt afterwards without
    // painting changes the mark but not the ending.
    EXPECT_EQ(game->endingIdx, 5);
    EXPECT_TRUE(sauce->undoBtn->IsActiveSelf());
    sauce->SelectSource(7);
    EXPECT_FALSE(sauce->sourceButtons->Child(4)->Child(0)->IsActiveSelf());
    EXPECT_EQ(game->endingIdx, 5);

    // Salt and pepper take the whole surface and their own stamps; cheese goes back to a tinted blob.
    EXPECT_FLOAT_EQ(surface->brush.Scale(), 1.0f * TacoSourceManager::BRUSH_SHARE);
    EXPECT_FLOAT_EQ(PaintCustom::Instance->drawDelay, 1.0f);
    EXPECT_EQ(PaintCustom::Instance->change[0]->name, "sauce_brush_salt_0");
    sauce->SelectSource(0);
    EXPECT_FLOAT_EQ(surface->brush.Scale(), 0.3f * TacoSourceManager::BRUSH_SHARE);
    EXPECT_EQ(surface->brush.Color(), Color::Hex(0xFECF2C));
    Wait(0.2f);
    EXPECT_EQ(Heard("02.taco_cheese"), 1);
    EXPECT_EQ(Heard("touch to apply"), 3);

    // Leaving without a stroke: no sauce, whatever was chosen.
    page->SetActive(false);
    // The ketchup stroke is still there, so leaving with cheese chosen but not painted keeps
    // ending 5.
    EXPECT_EQ(game->endingIdx, 5);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TacoSauce, UndoAndRedoMoveStrokesButNotTheEnding) {
    // An empty history: only the sound.
    sauce->UnDo();
    Engine::Step();
    EXPECT_EQ(Heard("redo undo"), 1);
    EXPECT_TRUE(PaintCustom::Instance->undoStack.empty());

    sauce->SelectSource(5);
    Paint();
    sauce->SelectSource(3);
    Paint();
    EXPECT_EQ(game->endingIdx, 4);
    // The A key undoes too: held for one frame and then let go, it takes back one stroke.
    InputFeed::SetKey(Key('A'), true);
    Engine::Step();
    InputFeed::SetKey(Key('A'), false);
    Engine::Step();
    // The sauce of the undone stroke moves from one stack to the other: 3 goes to undoStack and 5
    // is on top again. Redo moves it back.
    EXPECT_EQ(PaintCustom::Instance->LastUseColorIndex.top(), 5);
    EXPECT_EQ(PaintCustom::Instance->undoStack.top(), 3);
    EXPECT_EQ(game->endingIdx, 4);
    sauce->Redo();
    EXPECT_EQ(PaintCustom::Instance->LastUseColorIndex.top(), 3);
    EXPECT_TRUE(PaintCustom::Instance->undoStack.empty());

    // A long mustard stroke says "mustard" again each time the last one has ended.
    sauce->SelectSource(5);
    for (int frame = 0; frame < 75; ++frame) {
        Msg::Send("ShowUnDoOrReDoBtn");
        Engine::Step();
    }
    // The message goes out in each of 75 frames, yet the half-second clip is not started again
    // while it sounds, so the count stays at 3.
    EXPECT_EQ(Heard("mustard"), 3);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TacoSauce, PastTheStrokesTheSurfaceKeepsAnUndoLeavesTheOlderSaucesOnTheRecord) {
    constexpr int KEPT = Painter::PaintHistory::DEFAULT_MAX_STATES;
    // The surface keeps KEPT strokes, while the record of sauces holds them all. The three totals
    // leave 0, 1 and 12 strokes that no undo can reach.
    for (const int painted : {KEPT, KEPT + 1, KEPT + 12}) {
        // Each round starts from an empty history; the two stacks belong to PaintCustom and last
        // from round to round, so they are emptied by hand.
        surface->Initalize();
        PaintCustom::Instance->LastUseColorIndex = {};
        PaintCustom::Instance->undoStack = {};
        // The first stroke with ketchup, all the later ones with mustard.
        for (int stroke = 0; stroke < painted; ++stroke) {
            if (stroke < 2)
                sauce->SelectSource(stroke == 0 ? 4 : 5);
            Paint();
        }
        ASSERT_EQ(surface->History().UndoCount(), KEPT) << painted;
        ASSERT_EQ(PaintCustom::Instance->LastUseColorIndex.size(), size_t(painted));
        // Five more undos than can work: a sauce may only leave the record when a stroke leaves
        // the surface, so the extra ones must move nothing.
        for (int undo = 0; undo < KEPT + 5; ++undo)
            sauce->UnDo();
        EXPECT_FALSE(surface->CanUndo());
        // A reference, not a copy, so the checks after the redos see the stack as it then is.
        const std::stack<int>& kept = PaintCustom::Instance->LastUseColorIndex;
        EXPECT_EQ(kept.size(), size_t(painted - KEPT)) << painted;
        EXPECT_EQ(PaintCustom::Instance->undoStack.size(), size_t(KEPT)) << painted;
        // What is still painted is still on the record: the ketchup and the first mustard strokes past the kept ones.
        if (painted == KEPT)
            EXPECT_TRUE(kept.empty());
        else
            EXPECT_EQ(kept.top(), painted == KEPT + 1 ? 4 : 5) << painted;
        for (int redo = 0; redo < KEPT + 5; ++redo)
            sauce->Redo();
        EXPECT_EQ(kept.size(), size_t(painted)) << painted;
        EXPECT_TRUE(PaintCustom::Instance->undoStack.empty());
        EXPECT_EQ(kept.top(), 5);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TacoPages, ASaucePageLeftUnpaintedGivesTheNoSauceEnding) {
    const Ref<SceneObject> page = SceneObject::Create("Step8");
    // No surface, buttons or brushes are wired: choosing a sauce and leaving must work without
    // them. Nothing was painted, so sauce 2 does not count and the no-sauce ending is given.
    const Ref<TacoSourceManager> sauce = page->Add<TacoSourceManager>();
    Engine::Step();
    sauce->SelectSource(2);
    page->SetActive(false);
    EXPECT_EQ(game->endingIdx, TacoSourceManager::NO_SAUCE_ENDING);
}

// The plates.

class TacoPlate : public TacoPages {
protected:
    void Build(TacoStirFoodType food, std::initializer_list<const char*> pictures) {
        game->cookName = food;
        // The tortilla waits hidden until the plates come, and hears them only once it is shown.
        const Ref<SceneObject> tortilla = SceneObject::Create("tortilla");
        tortilla->SetActive(false);
        maker = tortilla->Add<PizzaMaker>();
        game->pizzaObj = tortilla;
        page = SceneObject::Create("Step7");
        placing = page->Add<PlacingManager>();
        placing->plate = SceneObject::Create("plate", page);
        placing->plate->SetLocalPosition({100, -200, 0});
        placing->placing = SceneObject::Create("item", placing->plate)->Add<Image>();
        // The same names in the same order go into the plate's pictures, the page's objects and
        // the tortilla's, so the three lists line up by index.
        for (const char* name : pictures) {
            placing->plateObjs.Add(Picture(name));
            placing->Objs.Add(SceneObject::Create(name, page));
            placing->Objs.Last()->SetActive(false);
            maker->pizzaObjs.Add(SceneObject::Create(name, maker->Owner()));
        }
        Engine::Step();
    }
    List<std::string> Names(const List<Ref<SceneObject>>& objects) const {
        List<std::string> names;
        for (const Ref<SceneObject>& object : objects)
            names.Add(object->name);
        return names;
    }
    void Place() {
        Msg::Send("ObjPlacing");
        Wait(0.7f);
    }

    Ref<PizzaMaker> maker;
    Ref<SceneObject> page;
    Ref<PlacingManager> placing;
};

TEST_F(TacoPlate, TheFillingsNotChosenLeaveEveryListAndThreePlatesCome) {
    // Beans were cooked, so meat and egg drop out and three of five names are left, in their old
    // order.
    Build(TacoStirFoodType::Bean, {"meat", "bean", "egg", "onion", "lettuce"});
    const List<std::string> left{"bean", "onion", "lettuce"};
    EXPECT_EQ(Names(placing->Objs), left);
    EXPECT_EQ(Names(maker->pizzaObjs), left);
    EXPECT_TRUE(game->pizzaObj->IsActiveSelf());
    // The plate brings what was cooked, whatever picture it was made with.
    EXPECT_EQ(placing->placing->sprite->name, "bean");
    EXPECT_EQ(*TacoSceneManager::curStepType, TacoEveryStepType::Placing);
    EXPECT_FALSE(game->checkBtn->IsActiveSelf());

    for (int item = 0; item < 3; ++item) {
        Msg::Send("PlayDragAudio");
        Engine::Step();
        // Item 1 is the onion, with a sound of its own; items 0 and 2 share the other, so its
        // count is 1 and then 2.
        EXPECT_EQ(Heard(item == 1 ? "onion drop" : "drag and drop"), item == 2 ? 2 : 1) << item;
        Place();
        EXPECT_TRUE(placing->Objs[item]->IsActiveSelf()) << item;
    }
    EXPECT_EQ(Heard("new plate"), 2);
    EXPECT_EQ(placing->index, 2);
    EXPECT_EQ(placing->placing->sprite->name, "lettuce");
    EXPECT_FALSE(placing->placing->Owner()->IsActiveSelf());
    // After the third the plate stays, and the lines and the button follow.
    EXPECT_FLOAT_EQ(placing->plate->LocalPosition().x, 100);
    EXPECT_TRUE(game->checkBtn->IsActiveSelf());
    // Two one-second lines said one after the other need 2 seconds; 2.4 leaves some room.
    Wait(2.4f);
    EXPECT_EQ(Heard("02.taco_are you done"), 1);
    EXPECT_EQ(Heard("02.taco_press check btn"), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TacoPlate, AMissingFillingPictureIsNamedAndPassedOver) {
    // Meat is chosen, so bean and egg are to be taken out, but no egg is in the lists. Its name is
    // logged, not as an error, and the bean still goes.
    Build(TacoStirFoodType::Meat, {"meat", "bean", "onion", "lettuce"});
    EXPECT_EQ(Names(placing->Objs), (List<std::string>{"meat", "onion", "lettuce"}));
    EXPECT_EQ(Names(maker->pizzaObjs), (List<std::string>{"meat", "onion", "lettuce"}));
    EXPECT_TRUE(log.Has("egg"));
    EXPECT_TRUE(log.Errors().empty());
}

}
}
