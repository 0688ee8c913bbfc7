/*
 * Acts on whichever stage is on the screen until the game has ended: taps the ordered button and
 * ok, or holds the stick over the bowl.
 */
#include "games/park/cottoncandy/cotton_candy_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace CottonCandy;

PLAYER("lb_shapes_colors_cottoncandy", Outcome::Success) {
    const auto game = play.The<CottonCandyGame>();
    while (!play.Ended()) {
        play.Wait(0.5f);
        // The stages are swapped meanwhile, so nothing is touched.
        if (game->nowStepChange)
            continue;
        if (const auto buttons = Scenes::Find("machine screen/buttons")) {
            // Index 0 holds the ordered shape, index 1 the colour.
            play.Tap(buttons->Child(game->_shapeColorIndex[game->stepTwoShape ? 1 : 0]));
            play.Wait(0.8f);
            play.Shot(game->stepTwoShape ? "colour" : "shape");
            play.Tap(play.Find("ok"));
        } else if (const auto stick = play.FirstTouchable<CottonCandyTouchSystem>()) {
            play.Press(stick);
            play.MoveTo(play.Find("bowl"), 0.4f);
            // Released earlier, the stick would leave the bowl unfinished.
            play.WaitUntil([&] { return game->nowStepChange; }, 10);
            play.Shot("spun");
            play.Release();
            play.Wait(4.5f);
            play.Shot("handed_over");
        }
    }
}

}
