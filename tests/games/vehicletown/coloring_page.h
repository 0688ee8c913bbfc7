#pragma once

#include "games/vehicletown/shared/color_game_btn.h"
#include "games/vehicletown/shared/color_game_manager.h"
#include "tests/support/play/play.h"

#include <functional>
#include <string_view>

namespace Quorbel::Testing {

/// The vehicle colouring page as a child sees it. Places on the picture run from 0 to 1, from its lower left corner.
struct VehiclePage {
    Play& play;

    Ref<VehicleTown::ColorGameManager> Manager() const { return play.The<VehicleTown::ColorGameManager>(); }
    /// Once the vehicle is on the page and its canvas is ready.
    void WaitForStart() const {
        play.ExpectSoon(
            [&] {
                const auto manager = Manager();
                return manager->inkCanvas && manager->quadMaterial &&
                       manager->quadMaterial->MainTexture().As<RenderTexture>();
            },
            "the page is set up");
        play.Wait(0.3f);
    }
    Aim At(Vec2 place) const {
        const Ref<SceneObject> quad = Manager()->quad;
        const Bounds bounds = quad->Get<MeshRenderer>()->mesh->LocalBounds();
        const Vec3 corner = bounds.center - bounds.size / 2;
        return Aim::World(quad->ToWorld(corner + Vec3(place.x * bounds.size.x, place.y * bounds.size.y, 0)));
    }
    Ref<Texture> Painting() const { return Manager()->quadMaterial->MainTexture(); }
    Color ColorAt(Vec2 place) const {
        const Vec2 pixel = place * Painting()->Size();
        return Painting()->GetPixel(int(pixel.x), int(pixel.y));
    }
    /// The painting in a word: enough to know it again after a relaunch, where a copy would be held all along.
    std::size_t Digest() const {
        const auto& pixels = Painting()->Pixels().pixels;
        return std::hash<std::string_view>{}(
            {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)});
    }
    /// Pixels that are not white.
    int PaintedPixels() const {
        const auto& pixels = Painting()->Pixels().pixels;
        return int(pixels.size()) - int(std::ranges::count(pixels, Pixel::From(Color::WHITE)));
    }
    /// Different colours along a vertical line through the middle of a band.
    int ColorsAcross(float x) const {
        List<Color> seen;
        for (float y = 0.1f; y < 0.9f; y += 0.005f)
            if (const Color color = ColorAt({x, y}); !seen.Contains(color))
                seen.Add(color);
        return seen.Count();
    }

    /// Pixels between two places across that pass the test.
    int Count(float left, float right, const std::function<bool(Pixel)>& test) const {
        const Bitmap& pixels = Painting()->Pixels();
        int found = 0;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = int(left * float(pixels.width)); x < int(right * float(pixels.width)); ++x)
                found += test(pixels.pixels[std::size_t(y * pixels.width + x)]) ? 1 : 0;
        return found;
    }
    /// Zigzags down a band of the picture.
    void Scribble(float left, float right) const {
        List<Aim> stroke;
        for (int turn = 0; turn <= 20; ++turn)
            stroke.Add(At({turn % 2 ? right : left, 0.92f - 0.042f * float(turn)}));
        play.Trace(stroke, 1.2f);
        play.Wait(0.2f);
    }
    /// Brings the colour tray back when rough hands have folded it away.
    void ShowTray() const {
        if (!Manager()->toggleState)
            play.Tap(Manager()->ToggleBtn);
        play.Wait(0.2f);
    }
    /// The tool, and the swatch unless it is chosen already; the list is pulled towards the swatch where rough hands
    /// have scrolled it away, or a narrow screen shows only the start of the list.
    void Choose(const Ref<Button>& tool, const std::string& swatch) const {
        play.Tap(tool);
        play.Wait(0.2f);
        const Ref<SceneObject> button = play.Find(swatch);
        for (int pull = 0; pull < 6 && !play.CanTouch(button); ++pull) {
            const bool toTheRight = button->Get<UiRect>()->ScreenCenter().x > Screen::Size().x / 2;
            play.Swipe(Aim::Share({toTheRight ? 0.7f : 0.3f, 0.1f}), {toTheRight ? -0.4f : 0.6f, 0}, 0.3f);
            play.Wait(0.6f);
        }
        if (button->LocalPosition().y == button->Get<VehicleTown::ColorGameBtn>()->oldPos.y)
            play.Tap(button);
        play.Wait(0.2f);
    }
};

}
