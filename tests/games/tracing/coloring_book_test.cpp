/*
 * Checks how the colouring book fits its page, stamps its strokes, zooms, pans and saves pictures.
 * The tests reach the book through ColoringPage and wait for its start before they send a finger.
 * Stamps are counted by a listener on the ink canvas, zoom is read from the scale of the page's
 * parent, and paint is read from the texture itself.
 */
#include "engine/store/files.h"
#include "games/tracing/coloring_book/pinch_zoom_rect.h"
#include "games/tracing/coloring_book/texture_saver.h"
#include "tests/games/tracing/coloring_book_page.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace ColoringBook;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr const char* BOOK = "extra:coloring_book";

TEST(ColoringBook, ThePageFitsByHeightOnlyOnAVeryWideScreen) {
    // The last value is the axis that fills the parent: 1 is the height, for a screen of about
    // 2.17 to 1, and 0 is the width, for 1.78 and 1.33 to 1.
    for (const auto& [width, height, axis] : {std::tuple{2340, 1080, 1}, {1920, 1080, 0}, {2048, 1536, 0}}) {
        Play play(BOOK, {.width = width, .height = height});
        const ColoringPage page{play};
        page.WaitForStart();
        const Vec2 size = page.game->imageQuad->LocalScale();
        EXPECT_NEAR(size[axis], page.game->imageQuad->Parent()->Get<UiRect>()->Size()[axis], 0.1f) << width;
        EXPECT_NEAR(size.x / size.y, 16 / 9.0f, 0.001f);
    }
}

TEST(ColoringBook, AStrokeIsStampedStepByStepUntilASecondFingerComes) {
    Play play(BOOK);
    const ColoringPage page{play};
    page.WaitForStart();
    int stamps = 0;
    play.The<Painter::InkCanvas>()->OnPaintEnd.Add([&](auto) { ++stamps; });
    // The step is kept in hundredths of the screen's width, while the finger moves in shares from
    // 0 to 1.
    const float step = page.game->drawLerpDistance / 100;

    Vec2 finger{0.4f, 0.6f};
    play.Press(Aim::Share(finger));
    EXPECT_FALSE(page.game->bottomUI->IsActive());
    // A move shorter than a step leaves one stamp. A longer one leaves its steps rounded up, and
    // one more: 1.1 gives 2 + 1 = 3, and 3.5 gives 4 + 1 = 5.
    for (const auto& [steps, expected] : {std::pair{0.9f, 1}, {1.1f, 3}, {3.5f, 5}}) {
        stamps = 0;
        play.MoveTo(Aim::Share(finger += Vec2(steps * step, 0)));
        EXPECT_EQ(stamps, expected) << steps;
    }

    play.Press(Aim::Share({0.7f, 0.6f}), 1);
    // The count starts again after the second finger is down, so it covers the move alone.
    stamps = 0;
    play.MoveTo(Aim::Share({0.3f, 0.6f}), 0.2f);
    EXPECT_EQ(stamps, 0);
    EXPECT_TRUE(page.game->bottomUI->IsActive());
    // There are two classes of this name, each with its own static flag, and here the shared one
    // does the zooming.
    EXPECT_TRUE(*PinchZoomRect::isZooming && !*Fossara::Game::Coloring::PinchZoomRect::isZooming);
}

TEST(ColoringBook, TheBooksOwnPinchZoomReadsTheFingersAndKeepsAFlagOfItsOwn) {
    using OwnZoom = Fossara::Game::Coloring::PinchZoomRect;
    Play play(BOOK);
    const ColoringPage page{play};
    page.WaitForStart();
    const auto shared = play.The<PinchZoomRect>();
    // Both components aim at the same rectangle, so the shared one is switched off before the
    // book's own one takes over.
    shared->isActive = false;
    const auto own = shared->Owner()->Add<OwnZoom>();
    own->targetRect = shared->targetRect;
    own->isActive = true;

    play.Press(Aim::Share({0.45f, 0.6f}), 0);
    play.Press(Aim::Share({0.55f, 0.6f}), 1);
    // The fingers start 0.1 apart. This move makes it 0.25 and the next one 0.4, with one finger
    // still at a time.
    play.MoveTo(Aim::Share({0.3f, 0.6f}), 0.3f, 0);
    EXPECT_TRUE(*OwnZoom::isZooming && !*PinchZoomRect::isZooming);
    play.MoveTo(Aim::Share({0.7f, 0.6f}), 0.3f, 1);
    EXPECT_GT(page.Zoom(), 1.3f);
    play.Release(1);
    play.Wait(0.1f);
    // One lifted finger is enough to end the zoom, while the other is still down.
    EXPECT_FALSE(*OwnZoom::isZooming);
    play.Release(0);
}

TEST(ColoringBook, TheBrushKeepsItsSizeOnTheScreen) {
    Play play(BOOK);
    const ColoringPage page{play};
    page.WaitForStart();
    page.Choose(ToolType::crayon, 1);
    const auto dotOnScreen = [&] {
        // Old paint goes first, so that the count holds a single dot.
        play.Tap(page.game->clearButton);
        play.Hold(page.At({0.5f, 0.5f}), 0.1f);
        // The root of the area grows with the dot's width, and the zoom turns page pixels into a
        // size on the screen. A dot of 1600 pixels at zoom 1 gives 40, and so does one of 400
        // pixels at zoom 2.
        return std::sqrt(float(page.PaintedPixels())) * page.Zoom();
    };
    const float before = dotOnScreen();
    play.Pinch(Aim::Share({0.5f, 0.6f}), 0.1f, 0.8f);
    ASSERT_GT(page.Zoom(), 1.5f);
    // Without this, two dots that painted nothing would pass as equal.
    EXPECT_GT(before, 30);
    EXPECT_NEAR(dotOnScreen(), before, 3);
}

TEST(ColoringBook, APagePushedOffTheScreenComesBackWithinReach) {
    Play play(BOOK);
    const ColoringPage page{play};
    page.WaitForStart();
    play.Pinch(Aim::Share({0.5f, 0.6f}), 0.2f, 0.4f);
    for (int push = 0; push < 4; ++push) {
        // The two fingers stay 0.2 apart from press to release, so the push moves the page without
        // zooming it.
        for (const int finger : {0, 1})
            play.Press(Aim::Share({0.5f, 0.5f + 0.2f * float(finger)}), finger);
        for (const int finger : {0, 1})
            play.MoveTo(Aim::Share({0.8f, 0.5f + 0.2f * float(finger)}), 0, finger);
        for (const int finger : {0, 1})
            play.Release(finger);
        play.Wait(1);
    }
    // Pushed aside as far as it stays whole on the screen, where every part of it can be painted.
    EXPECT_GT(page.game->imageQuad->Position().x, 1);
    const Rect shown = play.The<PinchZoomRect>()->targetRect->ScreenRect();
    EXPECT_NEAR(shown.Max().x, Screen::Size().x, 2);
    EXPECT_GE(shown.x, 0);
    play.Pinch(Aim::Share({0.5f, 0.6f}), 0.6f, 0.1f);
    play.Wait(1);
    EXPECT_LT(page.Zoom(), 1.01f);
}

TEST(ColoringBook, TheCameraKeepsEachPictureWithItsLinesAndFlashesOnlyThen) {
    Play play(BOOK);
    const ColoringPage page{play};
    page.WaitForStart();
    const std::string album = TextureSaver::Album();
    // A plain file under the album's name keeps the folder from being made. The save must then
    // report an error and leave out the flash.
    ASSERT_TRUE(Files::Write(album, "a file in the folder's way"));
    play.Tap(page.game->captureButton);
    EXPECT_FALSE(page.game->screenshot->IsActive());
    EXPECT_THAT(play.Errors(), ElementsAre(testing::HasSubstr("could not be saved")));

    Files::Remove(album);
    for (int shot = 0; shot < 3; ++shot)
        play.Tap(page.game->captureButton);
    EXPECT_TRUE(page.game->screenshot->IsActive());
    const auto names = Files::NamesIn(album);
    ASSERT_EQ(names.size(), 3u);
    // Shots taken in quick succession can get the same twelve digits. The ending -2 or -3 keeps a
    // later picture from replacing an earlier one.
    EXPECT_THAT(names, testing::Each(MatchesRegex("Image-[0-9]{12}(-[23])?\\.png")));
    // No stroke was made in this test, so these pixels are not the work of a brush. The check also
    // keeps two blank pictures from passing as equal below.
    EXPECT_GT(page.PaintedPixels(), 10000);
    EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) {
        return Texture::FromImageFile(Blob(*Files::Read(Files::Join(album, name))))->Pixels() ==
               page.Painting()->Pixels();
    }));
    play.Wait(0.3f);
    EXPECT_FALSE(page.game->screenshot->IsActive());
}

}
}
