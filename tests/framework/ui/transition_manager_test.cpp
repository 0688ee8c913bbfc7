/*
 * Runs the cover that closes and opens the screen and judges it by captured pixels, tween state
 * and mask size. The fixture hands the manager its canvas, masks, colour and time before the first
 * step, then passes one frame for it to start up.
 */
#include "engine/render/display.h"
#include "framework/ui/transition_manager.h"
#include "tests/support/ui_bench.h"

namespace Veilshift {
namespace {

class TransitionManagerTest : public UiBench {
protected:
    TransitionManagerTest() {
        MainCamera();
        manager->transitionCanvas = UiRect::Of(canvas);
        manager->parentMaskImage = Panel(canvas, {}, {});
        manager->parentMaskImage->Owner()->Add<Mask>()->showGraphic = false;
        manager->parentMaskRect = manager->parentMaskImage->Area();
        manager->cutoutMask = Panel<CutoutMaskUI>(manager->parentMaskImage, {}, {});
        manager->maskRect = manager->cutoutMask->Area();
        manager->transitionColor = Color::RED;
        manager->transitionTime = 1;
        Engine::Step();
    }

    /// Whether the middle and a corner of the screen are covered.
    static std::pair<bool, bool> Covered() {
        const Bitmap picture = Display::Capture();
        return {picture.At(400, 300).r > 0, picture.At(2, 2).r > 0};
    }

    Ref<TransitionManager> manager = canvas->Owner()->Add<TransitionManager>();
};

TEST_F(TransitionManagerTest, ClosesAndThenOpensFromTheMiddle) {
    // This is the diagonal of the 800 by 600 screen, so a shape of that size reaches the corners.
    EXPECT_EQ(*TransitionManager::maxSize, 1000);
    manager->PlayTransition(3, 0.5f);
    const std::pair<bool, bool> everyHalfSecond[] = {
        {false, false}, {true, false}, {true, true}, {false, true}, {false, false}};
    // Samples fall at 0.45, 0.95, 1.45, 1.95 and 2.45 seconds, just short of each half second,
    // which keeps them off the instants where a phase could change.
    Engine::StepSeconds(0.45f);
    for (const auto& expected : everyHalfSecond) {
        EXPECT_EQ(Covered(), expected);
        Engine::StepSeconds(0.5f);
    }
}

TEST_F(TransitionManagerTest, TheClosingForALoadTurnsAndCanBeWaitedFor) {
    manager->rotation = true;
    const Tween closing = manager->StartAnimationForLoad({}, false);
    Engine::StepSeconds(0.25f);
    EXPECT_NEAR(manager->maskRect->Owner()->Euler().z, 90, 1);
    EXPECT_TRUE(closing.IsActive());
    Engine::StepSeconds(0.3f);
    // After 0.55 seconds the closing is over though transitionTime is 1: it takes only about half
    // of that.
    EXPECT_FALSE(closing.IsActive());
    EXPECT_VEC2(manager->maskRect->Size(), 1000, 1000);
    EXPECT_FALSE(manager->Get<SoundSource>());
}

TEST_F(TransitionManagerTest, ASecondOneRemovesItself) {
    const auto second = SceneObject::Create("second")->Add<TransitionManager>();
    Engine::Step();
    EXPECT_FALSE(second);
    // The fixture's manager came first and stays the instance.
    EXPECT_EQ(TransitionManager::Instance, manager);
}

}
}
