/*
 * Checks where rectangles end up when their anchors, pivots, parents, canvas or camera change. The
 * canvas begins at 800 by 600 with its lower left at the origin, so an expected position is an
 * anchor's point on the parent plus the anchored position. Many checks read a value straight after
 * setting another, with no engine step between, so the layout has to follow at once. The last
 * tests change the canvas itself, by a scaler and then by a camera.
 */
#include "engine/animation/property.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

using UiRectTest = UiBench;

TEST_F(UiRectTest, AnchoredAndObjectPositionsFollowEachOtherAtOnce) {
    const auto rect = Box(canvas, {}, {100, 50});
    rect->SetAnchor(Align::TOP_RIGHT);
    rect->SetAnchoredPosition({-0.1f, -20});
    // Compared exactly: the value must come back as it was set, not worked out again from 799.9,
    // which would lose digits to rounding.
    EXPECT_EQ(rect->AnchoredPosition().x, -0.1f);
    EXPECT_VEC2(rect->Position(), 799.9f, 580);

    rect->SetPosition({700, 500});
    EXPECT_VEC2(rect->AnchoredPosition(), -100, -100);
    Resize(1000, 400);
    // The offset of -100 from the upper right corner is kept, and that corner is now at 1000, 400.
    EXPECT_VEC2(rect->Position(), 900, 300);
}

TEST_F(UiRectTest, AnAnimatedAnchorCarriesTheRectangleAndKeepsItsOffset) {
    const auto rect = Box(canvas, {}, {100, 50});
    rect->SetAnchors({1, 0.2f}, {1, 0.8f});
    rect->SetAnchoredPosition({-200, 10});
    // The anchors' middle is 800, 300, to which the offset of -200, 10 is added.
    EXPECT_VEC2(rect->Position(), 600, 310);

    // The animated value moves both ends of the anchor in x, from 800 to 400 on the canvas, and
    // leaves the y anchors alone.
    WriteProperty(rect->OwnerObject(), Property::AnchorX, 0.5f);
    EXPECT_EQ(ReadProperty(rect->OwnerObject(), Property::AnchorX), 0.5f);
    EXPECT_VEC2(rect->AnchoredPosition(), -200, 10);
    EXPECT_VEC2(rect->Position(), 200, 310);
    EXPECT_VEC2(rect->AnchorMax(), 0.5f, 0.8f);
}

TEST_F(UiRectTest, SizeAndPivotReachHiddenDescendantsAtOnce) {
    const auto parent = Box(canvas, {}, {200, 100});
    const auto child = Box(parent, {}, {});
    const auto grandchild = Box(child, {}, {10, 10});
    child->Stretch({10, 5});
    grandchild->SetAnchor(Align::BOTTOM_LEFT);
    // From here the child is inactive, so the values below can't depend on its being active.
    child->SetActive(false);

    parent->SetSize({400, 300});
    // The margins come off both sides: 400 - 20 and 300 - 10. The parent then spans 200 to 600 and
    // 150 to 450, which puts the child's lower left at 210, 155.
    EXPECT_VEC2(child->Size(), 380, 290);
    EXPECT_VEC2(grandchild->Position(), 210, 155);
    // The parent's position stays while its pivot moves, so its lower left corner goes to 400, 300
    // and everything in it shifts along.
    parent->SetPivot(Align::BOTTOM_LEFT);
    EXPECT_VEC2(grandchild->Position(), 410, 305);
    EXPECT_VEC2(child->OffsetMax(), -10, -5);
}

TEST_F(UiRectTest, ANewParentKeepsTheWorldPlaceOrTheAnchoredPosition) {
    const auto other = Box(canvas, {100, 0}, {200, 200});
    const auto rect = Box(canvas, {10, -10}, {20, 20});
    rect->SetAnchor(Align::TOP_LEFT);

    rect->Owner()->SetParent(other->Owner(), Keep::WorldPose);
    EXPECT_VEC2(rect->Position(), 10, 590);
    // The new parent's upper left corner is at 400, 400, so staying at 10, 590 takes an offset of
    // -390, 190.
    EXPECT_VEC2(rect->AnchoredPosition(), -390, 190);
    rect->SetAnchoredPosition({5, -5});
    rect->Owner()->SetParent(canvas->Owner(), Keep::LocalPose);
    EXPECT_VEC2(rect->Position(), 5, 595);
}

TEST_F(UiRectTest, ACopyIsAnchoredInItsNewParentUnlessGivenAPlace) {
    // An inactive pattern has to give copies laid out just like those of an active one.
    for (bool active : {true, false}) {
        const Ref<SceneObject> pattern = SceneObject::CreateInert("pattern");
        pattern->SetActive(active);
        const auto rect = UiRect::Of(pattern);
        rect->SetAnchors(Align::TOP_LEFT, Align::TOP_RIGHT);
        rect->SetSizeDelta({0, 40});
        rect->SetAnchoredPosition({0, -20});
        Box(pattern, {}, {})->SetAnchor(Align::RIGHT);

        const Ref<SceneObject> copy = pattern->Copy(canvas->Owner());
        // The pattern has no parent to stretch to. Its copy takes the canvas's width of 800 and
        // hangs 20 below the top, with its child at the right edge.
        EXPECT_VEC2(copy->Get<UiRect>()->Size(), 800, 40);
        EXPECT_VEC2(copy->Child(0)->Position(), 800, 580);
        const Ref<SceneObject> placed = pattern->CopyAt({300, 100}, {}, canvas->Owner());
        placed->SetActive(true);
        // The given place overrides the anchored one but the width still comes from the canvas, so
        // the right edge is 300 + 400 = 700.
        EXPECT_VEC2(placed->Child(0)->Position(), 700, 100);
    }
}

TEST_F(UiRectTest, ScalerFitsTheCanvasToTheScreen) {
    const auto scaler = canvas->Owner()->Add<CanvasScaler>();
    const struct {
        CanvasScaling scaling;
        float match;
        // The sizes follow from a reference of 1920 by 1080. For 1024 by 768 the ratios are 0.533
        // and 0.711: Expand takes the smaller and Shrink the larger. Halfway, the match is the
        // geometric mean: ratios of 1 and 0.25 give 0.5, hence 3840 by 540, where a plain average
        // of 0.625 would give 3072 by 432.
        Vec2 screen, size;
    } cases[] = {{CanvasScaling::Expand, 0, {1024, 768}, {1920, 1440}},
                 {CanvasScaling::Expand, 0, {1260, 540}, {2520, 1080}},
                 {CanvasScaling::Shrink, 0, {1024, 768}, {1440, 1080}},
                 {CanvasScaling::Match, 1, {1024, 768}, {1440, 1080}},
                 {CanvasScaling::Match, 0.5f, {1920, 270}, {3840, 540}},
                 {CanvasScaling::ConstantPixels, 0, {1024, 768}, {1024, 768}}};
    for (const auto& test : cases) {
        scaler->scaling = test.scaling;
        scaler->match = test.match;
        Resize(int(test.screen.x), int(test.screen.y));
        EXPECT_VEC2(canvas->Size(), test.size);
        // Whatever the canvas's own size, its upper right corner has to land on the corner of the
        // screen.
        EXPECT_VEC2(canvas->Get<UiRect>()->WorldCorners()[2], test.screen);
    }

    // Pixels from the lower left of the screen become canvas units from the canvas's own lower left.
    scaler->scaling = CanvasScaling::Expand;
    Resize(1024, 768);
    Screen::SetSafeArea({100, 40, 824, 728});
    // 1920 units over 1024 pixels make 1.875 units a pixel, and the canvas's lower left is at
    // -960, -720 from its middle.
    EXPECT_VEC2(canvas->SafeArea().Min(), -960 + 100 * 1.875f, -720 + 40 * 1.875f);
    EXPECT_VEC2(canvas->SafeArea().Size(), 824 * 1.875f, 728 * 1.875f);
    // Resizing, even to the same size, sets the safe area back to the whole screen.
    Resize(1024, 768);
    EXPECT_VEC2(canvas->SafeArea().Size(), 1920, 1440);
}

TEST_F(UiRectTest, ACameraCanvasFillsTheViewAndConvertsScreenPoints) {
    const auto camera = MainCamera();
    canvas->SetCamera(camera);
    canvas->SetPlaneDistance(10);
    const auto rect = Box(canvas, {60, 120}, {100, 20});
    rect->Owner()->SetLocalEuler({0, 0, 90});
    // A zero z scale leaves the transform without an inverse, and screen points must still
    // convert.
    rect->SetLocalScale({1, 1, 0});
    // 60 canvas units make one world unit here.
    EXPECT_VEC2(rect->Position(), 1, 2);

    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        camera->SetPosition({3, 1, -10});
        Engine::Step();
        // The canvas follows the camera, so the rectangle stays 60 right of and 120 above the
        // middle of the screen in both projections.
        EXPECT_VEC2(rect->ScreenCenter(), 460, 420);
        // The rectangle is turned by 90 degrees, so 40 up on the screen is 40 along its own x,
        // within its half width of 50. The point 40 to the right is 40 along its y, beyond its
        // half height of 10.
        EXPECT_VEC2(*rect->ScreenToLocal({460, 460}), 40, 0);
        EXPECT_TRUE(rect->ContainsScreenPoint({460, 460}));
        EXPECT_FALSE(rect->ContainsScreenPoint({500, 420}));
    }
}

}
}
