/*
 * Presses each shape button with the colour button of the same index and launches one rocket for
 * the pair. The game has no end of its own, so the run is over when the buttons are.
 */
#include "games/park/firework/firework_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace Firework;

PLAYER("lb_shapes_colors_firework", Outcome::FreePlay) {
    const auto game = play.The<FireworkGame>();
    const auto shapes = Park::PartsOf(FireworkGameSoundNames::SHAPE_LOC_SOUND);
    play.Wait(1.5f);
    for (int i = 0; i < FireworkGame::BUTTON_COUNT; ++i) {
        play.Tap(game->ShapeBtnParent->Child(i));
        const Color before = game->nowBgColor;
        play.Tap(game->ColorBtnParent->Child(i));
        play.Wait(1);
        play.Expect(game->nowBgColor != before, "a colour button changes the sky");

        // The sides alternate, so a rocket left from the last round is not within 0.1 of the new
        // place.
        const Vec2 place{i % 2 ? 4.0f : -4.0f, 0.5f};
        play.Tap(Aim::World(place));
        const auto rocket = play.All<FireworkDestroy>().Find(
            [&](const auto& it) { return Vec2::Distance(it->Position(), place) < 0.1f; });
        play.Expect(rocket && Park::NameHas(rocket, shapes[i]), "a tap on the sky launches the chosen shape there");
        play.Wait(0.6f);
        play.Shot(shapes[i]);
    }
}

}
