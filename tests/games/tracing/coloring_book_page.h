/*
 * Lets tests and players work on the colouring book in places on the page instead of pixels or
 * world units. It turns places into aims, reads the painted texture back and chooses tools. It
 * holds a reference to the play, so it must not outlive it, and WaitForStart belongs before the
 * first touch.
 */
#pragma once

#include "games/tracing/coloring_book/game_coloring.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// The colouring book as a child sees it. Places on the page run from 0 to 1.
struct ColoringPage {
    Play& play;
    Ref<ColoringBook::GameColoring> game = play.The<ColoringBook::GameColoring>();

    void WaitForStart() const {
        play.ExpectSoon([&] { return game->IsStarted(); }, "play starts");
        play.Wait(0.2f);
    }
    // The quad's own coordinates have their origin in its centre, so the place (0.5, 0.5) becomes
    // (0, 0).
    Aim At(Vec2 place) const { return Aim::World(game->imageQuad->Owner()->ToWorld(place - Vec2(0.5f, 0.5f))); }
    float Zoom() const { return game->imageQuad->Parent()->LocalScale().x; }
    Ref<Texture> Painting() const { return game->imageQuad->materials[0]->MainTexture(); }
    Color ColorAt(Vec2 place) const {
        const Vec2 pixel = place * Painting()->Size();
        return Painting()->GetPixel(int(pixel.x), int(pixel.y));
    }
    int PaintedPixels() const {
        const auto& pixels = Painting()->Pixels().pixels;
        return int(pixels.size()) - int(std::ranges::count(pixels, Pixel::From(Color::WHITE)));
    }

    /// The chosen tool and the chosen item take no taps.
    void Choose(ColoringBook::ToolType tool, int item = 0) const {
        TapUnlessChosen(game->toolButtons[int(tool)]);
        // The eraser has no items to choose from, so the item number is ignored for it.
        if (tool != ColoringBook::ToolType::eraser)
            TapUnlessChosen(game->toolContents[int(tool)]->Child(item)->Child(0)->Get<Button>());
    }
    void TapUnlessChosen(const Ref<Button>& button) const {
        if (button->interactable)
            play.Tap(button);
        play.Wait(0.2f);
    }
};

}
