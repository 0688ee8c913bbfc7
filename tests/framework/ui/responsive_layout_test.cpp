/*
 * Changes the screen size or its safe area and checks what the layout components make of it:
 * sizes, positions, the scaler's match and the camera's height. Some components act as soon as
 * they are added, some in the next step and some when OnResolutionChanged is called, so the order
 * of these calls matters.
 */
#include "framework/ui/aspect_ratio.h"
#include "framework/ui/grid_layout_group_width_scaler.h"
#include "framework/ui/safe_area.h"
#include "tests/support/ui_bench.h"

namespace Quorbel::InteractiveCore::Utils {
namespace {

using ResponsiveLayoutTest = UiBench;

TEST_F(ResponsiveLayoutTest, ClamperKeepsTheShapeBetweenItsRatios) {
    // Too wide a screen loses width: 1080 * 21 / 9 = 2520. Too square a one loses height: 1280 * 3
    // / 4 = 960. The other two lie within the limits or on them and stay whole.
    const std::pair<Vec2, Vec2> cases[] = {{{2400, 1080}, {2400, 1080}},
                                           {{2560, 1080}, {2520, 1080}},
                                           {{2048, 1536}, {2048, 1536}},
                                           {{1280, 1024}, {1280, 960}}};
    for (const auto& [screen, size] : cases) {
        Resize(int(screen.x), int(screen.y));
        const auto rect = Box(canvas, {9, 9}, {9, 9});
        rect->Owner()->Add<AspectRatioClamper>();
        EXPECT_VEC2(rect->Size(), size);
        EXPECT_VEC2(rect->ScreenCenter(), screen / 2);
    }
}

TEST_F(ResponsiveLayoutTest, ScalerMatchFollowsTheScreen) {
    using enum CanvasScaleMode;
    const auto scaler = canvas->Owner()->Add<CanvasScaler>();
    const auto matcher = canvas->Owner()->Add<AspectRatioMatchSize>();
    const auto fitter = canvas->Owner()->Add<CanvasFitter>();
    fitter->scaleMode = PreferOuter;
    const struct {
        int width;
        float matched;
        CanvasScaleMode mode;
        float fitted;
    } cases[] = {{1920, 0.5f, ForceHeight, 0.5f}, {2400, 1, None, 1},
                 {1440, 0.5f, None, 0},           {2400, 1, PreferCenter, 0},
                 {1440, 0.5f, PreferCenter, 1},   {2400, 1, ForceWidth, 0}};
    for (const auto& test : cases) {
        Resize(test.width, 1080);
        // Both components write the same match, so the matcher runs first and gives the fitter a
        // known value; at 1920 by 1080 that 0.5 stays even under ForceHeight.
        matcher->OnResolutionChanged();
        EXPECT_EQ(scaler->match, test.matched) << test.width;
        fitter->ReScale(test.mode);
        EXPECT_EQ(scaler->match, test.fitted) << test.width;
    }
}

TEST_F(ResponsiveLayoutTest, CameraShowsTheCanvasHeight) {
    const auto camera = MainCamera();
    camera->orthographicSize = 0;
    Resize(2560, 1080);
    const auto sync = camera->Owner()->Add<CameraCanvasSync>();
    EXPECT_EQ(camera->orthographicSize, 8);
    Engine::Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
    EXPECT_TRUE(log.Has("타겟 Canvas가 지정되지 않았습니다"));

    sync->ClampRatioMode = true;
    for (const auto& [width, size] : {std::pair{2560, 5.443f}, {1920, 5.4f}, {1080, 6.171f}}) {
        Resize(width, 1080);
        sync->OnResolutionChanged();
        EXPECT_NEAR(camera->orthographicSize, size, 0.001f);
    }
}

TEST_F(ResponsiveLayoutTest, GridGrowsSidewaysWithAtLeastOneRow) {
    const auto window = Box(canvas, {}, {500, 320});
    const auto rect = Box(window, {}, {1, 77});
    const auto grid = rect->Owner()->Add<GridLayout>();
    for (int i = 0; i < 9; ++i)
        Box(rect, {}, {})->SetActive(i < 7);
    const auto scaler = rect->Owner()->Add<GridLayoutGroupWidthScaler>();
    scaler->m_minCellSize = {120, 120};
    scaler->m_maxCellSize = {200, 200};
    scaler->m_minSpace = 11;
    scaler->m_maxSpace = 27;
    scaler->m_checkOnlyActive = true;
    Engine::Step();
    // Seven active items in two rows need four columns: 2 * 150 + 20 fills the height of 320, and
    // 4 * 150 + 3 * 20 = 660 is the width.
    EXPECT_VEC2(grid->cellSize, 150, 150);
    EXPECT_VEC2(rect->Size(), 660, 77);

    window->SetHeight(50);
    Resize(1200, 600);
    scaler->OnResolutionChanged();
    // No row of 120 fits into 50, but one is kept: seven cells of 120 with six gaps of 27.
    EXPECT_VEC2(rect->Size(), 7 * 147 - 27, 77);
}

TEST_F(ResponsiveLayoutTest, SafeMarginIsInCanvasUnits) {
    canvas->Owner()->Add<CanvasScaler>()->referenceSize = {1600, 1200};
    Canvas::RefreshAll();
    const std::pair<Rect, float> cases[] = {
        {{0, 0, 795, 600}, 50}, {{20, 0, 760, 600}, 40}, {{40, 0, 760, 600}, 80}, {{0, 0, 760, 600}, 40}};
    for (const auto& [safe, margin] : cases) {
        Screen::SetSafeArea(safe);
        const auto rect = Box(canvas, {9, 9}, {9, 9});
        rect->Owner()->Add<Tollivex::InteractiveCore::Utils::UISafeAreaMarginScale>();
        // The canvas has two units for each pixel, and the margin is taken from both sides: 20
        // pixels on the left give 40 units, so 1600 - 80 remain.
        EXPECT_VEC2(rect->Size(), 1600 - 2 * margin, 1200);
    }
}

TEST_F(ResponsiveLayoutTest, PanelsMoveOutOfTheCutOuts) {
    Screen::SetSafeArea({60, 20, 740, 580});
    const auto moved = Box(canvas, {}, {9, 9});
    const auto shift = moved->Owner()->Add<UISafeAreaMarginPos>();
    shift->m_uiAnchorePivot = UIAnchorePivot::Top;
    shift->SetAnchorePosUI();
    // The shift is half of each inset: 60 / 2 to the right and 20 / 2 down.
    EXPECT_VEC2(moved->AnchoredPosition(), 30, -10);

    const auto fitted = Box(canvas, {}, {});
    fitted->Owner()->Add<FitToSafeAreaScreen>();
    Engine::Step();
    EXPECT_VEC2(fitted->ScreenRect().Min(), 60, 20);
    EXPECT_VEC2(fitted->ScreenRect().Max(), 800, 600);
    // Measured from the middle of the canvas: 60 - 400 and 20 - 300.
    EXPECT_VEC2(canvas->SafeArea().Min(), -340, -280);
}

}
}
