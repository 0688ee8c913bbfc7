/*
 * Draws small scenes, captures the display and checks the pixels. One helper turns chosen points
 * into a string of colour letters and the other finds the bounds of what is bright, both measured
 * from the middle of the screen with y upwards. Each call captures afresh, so a test can change
 * one property and look again. Expectations within a test build on the settings left by the
 * earlier ones.
 */
#include "engine/render/display.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

class UiDrawingTest : public UiBench {
protected:
    UiDrawingTest() { MainCamera(); }

    /// A letter for each point from the middle of the screen: Red, Green, Blue, White, '.' for black, '?' for others.
    static std::string Seen(std::initializer_list<Vec2> points) {
        // One capture serves all the points, so they describe the same moment.
        const Bitmap picture = Display::Capture();
        const Map<char, Color> known = {
            {'R', Color::RED}, {'G', Color::GREEN}, {'B', Color::BLUE}, {'W', Color::WHITE}, {'.', Color::BLACK}};
        std::string letters;
        for (Vec2 point : points) {
            // A point stays '?' unless its pixel equals a known colour exactly, so a tinted or
            // blended pixel shows up as such.
            letters += '?';
            for (const auto& [letter, color] : known)
                if (picture.At(int(MIDDLE.x + point.x), int(MIDDLE.y + point.y)) == Pixel::From(color))
                    letters.back() = letter;
        }
        return letters;
    }

    /// Around the bright pixels, from the middle of the screen.
    static Rect Inked() {
        const Bitmap picture = Display::Capture();
        // The bounds start inside out, low at the far corner and high at the origin, so that the
        // first bright pixel sets both. With none they stay inside out.
        Vec2 low = MIDDLE * 2, high;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y).r > 128)
                    low = Vec2::Min(low, {x, y}), high = Vec2::Max(high, {x + 1, y + 1});
        return Rect::MinMax(low - MIDDLE, high - MIDDLE);
    }
};

TEST_F(UiDrawingTest, SiblingsDrawInOrderUnlessACanvasOverridesIt) {
    const auto red = Panel(canvas, {}, {100, 100}, Color::RED);
    Panel(canvas, {50, 0}, {100, 100}, Color::GREEN);
    const auto nested = red->Owner()->Add<Canvas>();
    nested->sortingOrder = 1;
    // Red spans -50 to 50 and green 0 to 100, so 25 lies in both and shows which is in front. A
    // sorting order without the override changes nothing.
    EXPECT_EQ(Seen({{-25, 0}, {25, 0}, {125, 0}}), "RG.");
    nested->overrideSorting = true;
    EXPECT_EQ(Seen({{25, 0}}), "R");
    // An alpha below zero hides the panels just as zero would.
    canvas->Owner()->Add<CanvasGroup>()->SetAlpha(-1);
    EXPECT_EQ(Seen({{-25, 0}, {75, 0}}), "..");
}

TEST_F(UiDrawingTest, FillsShowTheirShare) {
    const auto image = Panel(canvas, {}, {200, 200});
    // Quarters are listed clockwise from the upper right. With no fill method the amount is
    // ignored, so 0 still shows everything. The round fills start at the top: anticlockwise, the
    // lower right point lies 0.625 of the way round, within 0.7, and the upper right one at 0.875
    // is left out.
    const struct {
        FillMethod method;
        float amount;
        const char* quarters;
    } cases[] = {{FillMethod::None, 0, "WWWW"},
                 {FillMethod::LeftToRight, 0.5f, "..WW"},
                 {FillMethod::TopToBottom, 0.5f, "W..W"},
                 {FillMethod::Clockwise, 0.25f, "W..."},
                 {FillMethod::Anticlockwise, 0.7f, ".WWW"},
                 {FillMethod::Clockwise, 0, "...."}};
    for (const auto& test : cases) {
        image->fillMethod = test.method;
        image->SetFillAmount(test.amount);
        EXPECT_EQ(Seen({{90, 90}, {90, -90}, {-90, -90}, {-90, 90}}), test.quarters);
    }
    for (const float beyond : {-0.5f, 1.5f}) {
        image->SetFillAmount(beyond);
        EXPECT_EQ(image->FillAmount(), std::clamp(beyond, 0.0f, 1.0f));
    }
}

TEST_F(UiDrawingTest, ASpriteKeepsItsShapeBordersOrOwnSizeWhenAsked) {
    Bitmap pixels(40, 20, Pixel::From(Color::RED));
    for (int y = 0; y < 20; ++y)
        std::fill_n(pixels.Row(y), 10, Pixel::From(Color::BLUE));
    const auto image = Panel(canvas, {}, {200, 200});
    image->sprite = Sprite::Whole(Texture::FromBitmap(pixels), Align::CENTER, 50);
    image->sprite->border = {12, 0, 0, 0};
    image->preserveAspect = true;
    // Kept at two to one, the picture is 200 by 100 and ends at 50 above the middle, so 60 is
    // empty. Its blue quarter runs from -100 to -50.
    EXPECT_EQ(Seen({{-70, 40}, {0, 40}, {0, 60}}), "BR.");
    image->fit = SpriteFit::Sliced;
    // Slicing fills the full height and keeps the border's own width: 12 pixels become 24 units,
    // of which 20 are blue. So -70, blue before, is now red.
    EXPECT_EQ(Seen({{-90, 80}, {-70, 80}}), "BR");
    image->Area()->Stretch();
    // The rectangle was just stretched to its parent, and must still end up at the sprite's size
    // of two units a pixel.
    image->SetNativeSize();
    EXPECT_VEC2(image->Area()->Size(), 80, 40);
}

TEST_F(UiDrawingTest, MasksShowTheInsideOrTheOutside) {
    const auto shape = Panel(canvas, {}, {100, 100}, Color::GREEN);
    const auto mask = shape->Owner()->Add<Mask>();
    const auto cover = Panel(shape, {}, {200, 200}, Color::RED);
    Panel(canvas, {150, 0}, {20, 20}, Color::BLUE);
    // The three points lie inside the mask, outside it but on the cover, and on a sibling that the
    // mask must not touch.
    const auto seen = [] { return Seen({{0, 0}, {75, 0}, {150, 0}}); };
    EXPECT_EQ(seen(), "R.B");
    cover->invertMask = true;
    EXPECT_EQ(seen(), "GRB");
    mask->showGraphic = false;
    EXPECT_EQ(seen(), ".RB");
    // An empty shape hides nothing from an inverted graphic, so the cover shows at both points.
    shape->Area()->SetSize({});
    EXPECT_EQ(seen(), "RRB");

    mask->SetEnabled(false);
    shape->Area()->SetSize({100, 100});
    shape->Owner()->Add<RectMask>();
    // The cover is still set to invert, but a rectangular mask takes no notice of that.
    EXPECT_EQ(seen(), "R.B");
    cover->maskable = false;
    EXPECT_EQ(seen(), "RRB");
}

TEST_F(UiDrawingTest, AGraphicThatIsNotMaskableShowsWholeUnderAMask) {
    const auto shape = Panel(canvas, {}, {100, 100}, Color::GREEN);
    shape->Owner()->Add<Mask>()->showGraphic = false;
    // Blue lies over red and is just as large, so red at 75 shows both that blue was cut there and
    // that red was not.
    const auto piece = Panel(shape, {}, {200, 200}, Color::RED);
    Panel(piece, {}, {200, 200}, Color::BLUE);
    piece->maskable = false;
    EXPECT_EQ(Seen({{0, 0}, {75, 0}}), "BR"); // the child of a graphic that is not maskable is still masked
}

TEST_F(UiDrawingTest, APressedButtonSinksWithoutChangingItsTransform) {
    const auto button = Panel(canvas, {100, 0}, {200, 200})->Owner()->Add<Button>();
    Down({100, 0});
    Engine::Step(10);
    // The button spans 0 to 200. Pressed, it has drawn in by more than 5 at each side and its
    // colour is no longer plain white, though its transform keeps a scale of one.
    EXPECT_EQ(Seen({{100, 0}, {5, 0}, {195, 0}}), "?..");
    EXPECT_EQ(button->LocalScale(), Vec3::ONE);
    Up({100, 0});
    Engine::Step(10);
    EXPECT_EQ(Seen({{5, 0}}), "W");
}

TEST_F(UiDrawingTest, TextIsCentredOutlinedAndShrunkToFit) {
    const auto text = Panel<Text>(canvas, {}, {300, 200});
    text->fontSize = 100;
    for (const char* words : {"H", "한", "国"}) {
        text->text = words;
        EXPECT_LT(Inked().Center().Length(), 8) << words;
        EXPECT_NEAR(Inked().height, 82, 16) << words;
    }
    text->text = "Tj";
    const Rect plain = Inked();
    text->outlineWidth = 6;
    text->outlineColor = Color::RED;
    // The outline is red, so the same helper sees it, and it must add its width of 6 on each side.
    EXPECT_LT(Vec2::Distance(Inked().Min(), plain.Min() - Vec2{6, 6}), 2);
    EXPECT_LT(Vec2::Distance(Inked().Max(), plain.Max() + Vec2{6, 6}), 2);

    text->outlineWidth = 0;
    text->text = "Hippopotamus";
    text->minFontSize = 10;
    // At size 100 the word would not fit the 300 wide box. The minimum size allows shrinking,
    // which must stop about where the word fits rather than go down to 10.
    EXPECT_NEAR(Inked().width, 290, 10);
}

}
}
