/*
 * Builds canvases, backdrops, lists and bars on a recipe root, then checks live copies for layout,
 * pixels and touches at several screen sizes. Each test finishes its recipe first, and Open copies
 * it and runs one frame before anything is measured. The recipe stays as it was, so a test can
 * open a new copy for each screen. Chooser stands at the receiving end of button clicks and
 * records the number it was sent.
 */
#include "content/kit/kit.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "framework/props/camera_props.h"
#include "tests/support/ui_bench.h"

namespace Quorbel::Kit {
namespace {

class Chooser : public Component {
public:
    // Buttons find their method by its name as text, so Choose has to be listed here. A name that
    // is not listed, such as "Chose" below, makes OnClick throw.
    CONTENT_FIELDS(Chooser)
    CONTENT_METHODS(Chooser, Choose)

    void Choose(int number) { chosen = number; }

    int chosen = 0;
};

class NodeUiTest : public UiBench {
protected:
    /// A live copy of what was built, after its first frame.
    Ref<SceneObject> Open() {
        const Ref<SceneObject> live = root->Copy();
        Engine::Step();
        return live;
    }

    Pack pack{"test"};
    Node root = pack.Controller();
};

TEST_F(NodeUiTest, AnAnchoredButtonKeepsItsCornerAndCallsItsCopy) {
    MainCamera();
    const auto chooser = root.Add<Chooser>();
    const Node ui = root.Child("ui").CameraCanvas();
    ui.Backdrop(Art::Gradient(24, 10, Inks::SKY, Inks::WHITE));
    const Node button = ui.Child("go").At(120, -120).Anchor(Align::TOP_LEFT).IconButton(Icon::Play);
    // The click is bound to the recipe's chooser, yet the tap below must reach the one in the live
    // copy, so copying has to redirect the reference.
    button.OnClick(chooser, "Choose", 7);
    EXPECT_THROW(button.OnClick(chooser, "Chose"), Error);

    for (Vec2 screen : {Vec2{960, 720}, Vec2{1260, 540}}) {
        Resize(int(screen.x), int(screen.y));
        const Ref<SceneObject> live = Open();
        const Vec2 center = live->Find("ui/go")->Get<UiRect>()->ScreenCenter();
        // On both screens a canvas unit is half a pixel, so 120 units in from the corner are 60
        // pixels. Screen y counts upward, which puts the centre at 660 on the first screen and 480
        // on the second.
        EXPECT_VEC2(center, 60, screen.y - 60);
        const Rect backdrop = live->Find("ui/Backdrop")->Get<UiRect>()->ScreenRect();
        EXPECT_GE(backdrop.width, screen.x - 0.01f);
        EXPECT_GE(backdrop.height, screen.y - 0.01f);
        Tap(center - MIDDLE);
        EXPECT_EQ(live->Get<Chooser>()->chosen, 7);
        // The copy must go before the next pass opens its own, or two canvases with the same
        // button would share the screen.
        live->DestroyNow();
    }
}

TEST_F(NodeUiTest, AWorldBackdropGoesOnAtBothSidesOfAScreenWiderThanItself) {
    MainCamera()->orthographicSize = 5;
    root.Backdrop(Sketch(24, 10).Box(-6, 0, 12, 10, Inks::RED).Box(6, 0, 12, 10, Inks::GREEN));
    Resize(600, 200);
    const Ref<SceneObject> live = Open();
    const Bitmap screen = Display::Capture();
    // 3:1 shows x from -15 to 15: the picture where it stands, and beyond its edges the other side of it.
    const auto at = [&](float x) { return Ink(screen.At(int((x + 15) * 20), 100).ToColor()).rgb; };
    // The picture ends at -12 and 12. Green beyond its red left edge means that it repeats there;
    // a mirrored picture would show red.
    for (const auto& [x, ink] : {std::pair{-14.8f, Inks::GREEN},
                                 {-11.5f, Inks::RED},
                                 {-0.5f, Inks::RED},
                                 {0.5f, Inks::GREEN},
                                 {11.5f, Inks::GREEN},
                                 {14.8f, Inks::RED}})
        EXPECT_EQ(at(x), ink.rgb) << x;

    // Where the screen shows no more than the picture, it is one picture again, which can cover all behind it.
    Resize(480, 270);
    // The same live copy has to adapt to the new size. At 16:9 the camera sees about 17.8 units
    // across, less than the picture's 24.
    Engine::Step();
    EXPECT_EQ(live->Find("Backdrop")->Get<SpriteRenderer>()->fit, SpriteFit::Stretched);
}

TEST_F(NodeUiTest, AWorldBackdropCoversAViewTallerThanItselfAndShrinksBackWhenItIsNot) {
    root.Child("camera").MainCamera().Add<CameraKeepsWidth>()->halfWidth = 6.5f;
    root.Backdrop(Sketch(24, 10).Box(0, 2.5f, 24, 5, Inks::RED).Box(0, -2.5f, 24, 5, Inks::GREEN));
    // A square screen: the camera sees 13 high, the picture is 10.
    Resize(400, 400);
    const Ref<SceneObject> live = Open();
    Engine::Step();
    const Bitmap square = Display::Capture();
    // The captured rows count from the bottom.
    for (const int x : {2, 200, 397}) {
        // Row 398 is near the top and row 1 near the bottom. Unscaled, the picture would leave 1.5
        // of the 13 units bare at each end, about 46 pixels, and all these samples would miss it.
        EXPECT_EQ(Ink(square.At(x, 398).ToColor()).rgb, Inks::RED.rgb) << x;
        EXPECT_EQ(Ink(square.At(x, 1).ToColor()).rgb, Inks::GREEN.rgb) << x;
    }
    EXPECT_FLOAT_EQ(live->Find("Backdrop")->LocalScale().y, 1.3f);
    // Now the view is 10 high, just the height of the picture, so the scale must fall from 13 / 10
    // back to 1.
    live->Find("camera")->Get<Camera>()->orthographicSize = 5;
    Engine::Step();
    EXPECT_FLOAT_EQ(live->Find("Backdrop")->LocalScale().y, 1);
}

// The camera's half width, 1440 / 216, is about 6.67 world units. Its full 13.33 units at 108
// canvas units each make 1440, the least width of the canvas, which is what keeps the two in step.
TEST_F(NodeUiTest, ACanvasThatKeepsAWidthShowsARowWholeOnEveryScreenInStepWithTheCamera) {
    // The camera adapts when it starts, as each new copy does.
    root.Child("camera").MainCamera().Add<CameraKeepsWidth>()->halfWidth = 1440 / 216.0f;
    const Node ui = root.Child("ui").CameraCanvas().ByHeight(1440), row = ui.Child("row");
    // The outer panels reach 660 + 50 = 710 units from the middle, just inside the 720 that the
    // narrowest canvas has on each side.
    for (const float x : {-660.0f, 0.0f, 660.0f})
        row.Child("item").At(x, -400).Panel(100, 100, Inks::RED);

    for (const Vec2 screen :
         {Vec2{1080, 1080}, Vec2{1188, 1080}, Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", screen.x, screen.y));
        Resize(int(screen.x), int(screen.y));
        const Ref<SceneObject> live = Open();
        Engine::Step();
        // A 1188 by 1080 screen, for example, gives a canvas 1440 wide and about 1309 high, while
        // 1920 by 1080 gives 1920 by 1080.
        const Vec2 size = live->Find("ui")->Get<UiRect>()->Size();
        // Wider than 4:3, the canvas is 1080 high as ever; narrower, 1440 wide.
        EXPECT_VEC2(size, Math::Max(1440.0f, 1080 * screen.x / screen.y),
                    Math::Max(1080.0f, 1440 * screen.y / screen.x));
        for (const Ref<SceneObject>& item : live->Find("ui/row")->Children()) {
            const Rect seen = item->Get<UiRect>()->ScreenRect();
            EXPECT_GE(seen.x, 0);
            EXPECT_LE(seen.x + seen.width, screen.x);
            EXPECT_GE(seen.y, 0);
            // 108 units to a world unit, as the sprites under the camera.
            EXPECT_NEAR(item->Position().x * 108, item->Get<UiRect>()->AnchoredPosition().x, 0.5f);
        }
        live->DestroyNow();
    }
}

TEST_F(NodeUiTest, AWorldCanvasStaysInTheWorldWhileTheCameraPansAndZooms) {
    const Ref<Camera> camera = MainCamera();
    const auto chooser = root.Add<Chooser>();
    const Node stage = root.Child("stage").At(3, 1).WorldCanvas(1080, 1080);
    stage.Child("go").At(108, 0).IconButton(Icon::Play, 108).OnClick(chooser, "Choose", 4);
    const Ref<SceneObject> live = Open();
    const Ref<SceneObject> button = live->Find("stage/go");
    // The stage stands at x = 3 and the button 108 canvas units to its right, which is one world
    // unit, hence 4.
    EXPECT_VEC2(Vec2(button->Position()), 4, 1);

    for (const auto& [x, size] : {std::pair{0.0f, 5.0f}, std::pair{4.0f, 8.0f}}) {
        camera->Owner()->SetPosition({x, 0, -10});
        camera->orthographicSize = size;
        Engine::Step();
        EXPECT_VEC2(Vec2(button->Position()), 4, 1);
        // Cleared in each pass, so that the 4 left by the pass before cannot stand in for a tap
        // that missed.
        live->Get<Chooser>()->chosen = 0;
        const Vec3 screen = camera->WorldToScreen(button->Position());
        Tap(Vec2{screen.x, screen.y} - MIDDLE);
        EXPECT_EQ(live->Get<Chooser>()->chosen, 4) << size;
        Tap(Vec2{screen.x, screen.y} - MIDDLE + Vec2{0, 100});
        EXPECT_EQ(live->Get<Chooser>()->chosen, 4);
    }
}

TEST_F(NodeUiTest, ScrollListsGrowWithTheirItemsAndOpenAtTheStart) {
    const Node ui = root.Child("ui").OverlayCanvas();
    for (const Node& list : {ui.Child("column").ScrollColumn(300, 400), ui.Child("row").ScrollRow(400, 300),
                             ui.Child("grid").ScrollGrid(300, 400, 2, {100, 200})})
        for (int i = 0; i < 6; ++i)
            list.Child("item").Size(100, 100);
    const Ref<SceneObject> live = Open();

    // Six items of 100 with five gaps of 20 and 20 of padding at both ends make 740. The grid has
    // three rows of 200, two gaps and the same padding: 680. Across the scrolling direction the
    // content keeps the view's 300. A start of y = 1 is the top of a column, x = 0 the left end of
    // a row.
    const struct {
        const char* path;
        Vec2 size, start;
    } cases[] = {{"ui/column", {300, 740}, {0, 1}}, {"ui/row", {740, 300}, {0, 0}}, {"ui/grid", {300, 680}, {0, 1}}};
    for (const auto& test : cases) {
        const auto view = live->Find(test.path)->Get<ScrollView>();
        EXPECT_VEC2(view->content->Size(), test.size);
        EXPECT_VEC2(view->NormalizedPosition(), test.start);
    }
}

TEST_F(NodeUiTest, AFillBarShowsItsValueAndLetsTouchesThrough) {
    root.Child("ui").OverlayCanvas().Child("bar").FillBar(600, 60);
    const Ref<SceneObject> bar = Open()->Find("ui/bar");
    bar->Get<Slider>()->SetValue(0.4f);
    EXPECT_FLOAT_EQ(bar->Find("Fill")->Get<Image>()->FillAmount(), 0.4f);
    // The bar is built on a Slider but only displays: a pointer over it must not count as being
    // over the UI, or it would block touches meant for what lies behind.
    EXPECT_FALSE(Pointers::IsOverUi(MIDDLE));
}

}
}
