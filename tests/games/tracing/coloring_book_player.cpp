/*
 * Goes through the colouring book tool by tool and judges each one by the colours it leaves on the
 * page. The tools paint in separate bands, except for the eraser, which goes over the second
 * crayon's band. Zoom, tool bar, camera and bin follow. The page is zoomed out and cleared at the
 * start, so that the bands lie on the screen and old paint does not count.
 */
#include "engine/store/files.h"
#include "games/tracing/coloring_book/texture_saver.h"
#include "tests/games/tracing/coloring_book_page.h"

namespace Quorbel::Testing {
namespace {

using namespace ColoringBook;

void ZoomOut(const ColoringPage& page) {
    do {
        page.play.Pinch(Aim::Share({0.5f, 0.6f}), 0.6f, 0.1f);
        page.play.Wait(1);
    } while (page.Zoom() > 1.01f);
}

/// Zigzags down a band of the page, and gives the number of different colours across its middle.
int Scribble(const ColoringPage& page, float left, float right) {
    // The 27 points swing between the two sides while they go down from 0.93 to about 0.07, which
    // covers the heights read below.
    List<Aim> stroke;
    for (int turn = 0; turn <= 26; ++turn)
        stroke.Add(page.At({turn % 2 ? right : left, 0.93f - 0.033f * float(turn)}));
    page.play.Trace(stroke, 1.5f);
    List<Color> seen;
    for (float y = 0.2f; y < 0.8f; y += 0.004f)
        if (const Color color = page.ColorAt({(left + right) / 2, y}); !seen.Contains(color))
            seen.Add(color);
    return seen.Count();
}

}

PLAYER("extra:coloring_book", Outcome::FreePlay, .launch = {"coloring", "lb_coloring_book", "garden", 1}) {
    const ColoringPage page{play};
    const auto game = page.game;
    page.WaitForStart();
    // The second fold button shows while the tool bar is folded away, and the tools can be reached
    // only once it is open.
    if (game->foldButton[1]->IsActive())
        play.Tap(game->foldButton[1]);
    ZoomOut(page);
    play.Tap(game->clearButton);

    page.Choose(ToolType::crayon, 0);
    play.Expect(Scribble(page, 0.3f, 0.7f) > 3 && page.ColorAt({0.5f, 0.12f}) != Color::WHITE,
                "the first crayon paints the picture's own colours");
    // Item 0 stands for the picture's own colours, so the plain colours begin at item 1 and item 6
    // paints brushColors[5].
    page.Choose(ToolType::crayon, 6);
    play.Expect(Scribble(page, 0.2f, 0.26f) == 1 && page.ColorAt({0.23f, 0.5f}) == game->brushColors[5],
                "a crayon paints its colour");
    page.Choose(ToolType::glitter, 1);
    play.Expect(Scribble(page, 0.04f, 0.15f) > 10, "glitter sparkles");
    play.Shot("glitter");
    page.Choose(ToolType::pattern, 4);
    play.Expect(Scribble(page, 0.76f, 0.95f) > 3, "the roller paints a pattern");
    play.Shot("pattern");
    page.Choose(ToolType::eraser);
    // The band held one crayon colour before, so a single colour that is white means that the
    // whole middle was rubbed out.
    play.Expect(Scribble(page, 0.2f, 0.26f) == 1 && page.ColorAt({0.23f, 0.5f}) == Color::WHITE, "the eraser rubs out");

    play.Pinch(Aim::Share({0.5f, 0.6f}), 0.2f, 0.6f);
    play.Expect(page.Zoom() > 1.2f, "two fingers zoom in");
    play.Tap(game->foldButton[0]);
    play.Expect(!game->bottomUI->IsActive(), "the tool bar folds away");
    play.Shot("zoomed");
    play.Tap(game->foldButton[1]);
    ZoomOut(page);

    // The album may hold earlier pictures, so the check is for one more than before.
    const std::size_t saved = Files::NamesIn(TextureSaver::Album()).size();
    play.Tap(game->captureButton);
    play.ExpectSoon([&] { return Files::NamesIn(TextureSaver::Album()).size() == saved + 1; },
                    "the camera saves a picture");
    play.Wait(0.5f);
    play.Tap(game->clearButton);
    play.Expect(page.PaintedPixels() == 0, "the bin clears the page");
}

}
