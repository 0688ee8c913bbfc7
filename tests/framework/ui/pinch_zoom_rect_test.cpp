/*
 * Puts two fingers 200 apart on a 500 by 400 picture, moves one and checks the scale and position
 * the picture takes during the pinch and after it. The fixture leaves both fingers down, so a test
 * that wants no pinch must lift them first. Scale follows the change in finger distance, doubled
 * and divided by 500. Lift() runs two seconds on, long enough for the glide back to finish.
 */
#include "framework/ui/pinch_zoom_rect.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

class PinchZoomRectTest : public UiBench {
protected:
    PinchZoomRectTest() {
        canvas->Owner()->Add<CanvasScaler>();
        canvas->SetCamera(MainCamera());
        zoom = Box(Box(canvas, {}, {500, 400}), {}, {})->Owner()->Add<PinchZoomRect>();
        zoom->targetRect = target;
        zoom->isActive = true;
        Engine::Step();
        Down({-100, 0}, 0), Down({100, 0}, 1);
    }

    void Lift(Vec2 second) {
        Up(second, 1);
        Engine::StepSeconds(2);
    }

    Ref<UiRect> target = Box(canvas, {}, {500, 400});
    Ref<PinchZoomRect> zoom;
};

TEST_F(PinchZoomRectTest, SpreadingZoomsAndPansAndAClearZoomStays) {
    Move({200, 0}, 1);
    EXPECT_TRUE(*PinchZoomRect::isZooming);
    Lift({200, 0});
    EXPECT_FALSE(*PinchZoomRect::isZooming);
    // The distance grows from 200 to 300: 1 + 100 * 2 / 500 = 1.4, and the midpoint moves by 50.
    EXPECT_VEC2(target->LocalScale(), 1.4f, 1.4f);
    EXPECT_VEC2(target->LocalPosition(), 50, 0);
}

TEST_F(PinchZoomRectTest, ASlightZoomOrAZoomOutGlidesBack) {
    for (float x : {112, 50}) {
        Move({x, 0}, 1);
        EXPECT_NEAR(target->LocalScale().x, 1 + (x - 100) * 2 / 500, 0.001f);
        Lift({x, 0});
        EXPECT_EQ(target->LocalScale(), Vec3::ONE);
        EXPECT_VEC2(target->LocalPosition(), 1, 1);
        Down({100, 0}, 1);
    }
}

TEST_F(PinchZoomRectTest, APicturePushedOffTheScreenComesBackWholeOrCoveringIt) {
    Up({-100, 0}, 0);
    Lift({100, 0});
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        zoom->SetLocalScale(scale);
        zoom->SetLocalPosition({-300 * scale, 250 * scale});
        Engine::StepSeconds(2);
        const Rect shown = target->ScreenRect();
        const bool fits = scale == 1;
        for (const int axis : {0, 1}) {
            const float low = shown.Min()[axis], high = shown.Max()[axis], side = MIDDLE[axis] * 2;
            // 500 by 400 lies within 800 by 600; 1000 by 800 leaves no strip of the screen bare.
            EXPECT_TRUE(fits ? low >= -0.5f && high <= side + 0.5f : low <= 0.5f && high >= side - 0.5f)
                << axis << ": " << low << " to " << high;
        }
        EXPECT_EQ(target->LocalScale().x, scale);
    }
}

TEST_F(PinchZoomRectTest, TheScaleIsBoundedAndAFingerOutsideMovesNothing) {
    zoom->maxScale = 1.1f;
    Move({350, 0}, 1);
    EXPECT_EQ(target->LocalScale(), Vec3::ONE);
    EXPECT_TRUE(*PinchZoomRect::isZooming);
    Move({100, 0}, 1);
    // The spread of 450 was remembered although that finger was outside: 1 + (200 - 450) * 2 / 500
    // = 0, which is raised to 0.1.
    EXPECT_FLOAT_EQ(target->LocalScale().x, 0.1f);
    zoom->SetLocalScale(1);
    zoom->SetLocalPosition({});
    // The first move gives 1.08, the second 1.16, which is cut to maxScale.
    Move({120, 0}, 1), Move({140, 0}, 1);
    EXPECT_FLOAT_EQ(target->LocalScale().x, 1.1f);
}

}
}
