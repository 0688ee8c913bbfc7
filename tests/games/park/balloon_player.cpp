/*
 * Pairs a balloon with an enabled outline named "guide_" plus its _corrextString, so an outline
 * whose collider is off is passed over.
 */
#include "games/park/balloon/balloon_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace BalloonSizes;

PLAYER("lb_shapes_colors_balloon", Outcome::Success) {
    MatchPieces<BalloonTouchSystem>(play, [&](const auto& balloon) {
        return play.All<Collider2D>().Find([&](const auto& outline) {
            return outline->IsEnabled() && outline->Name() == "guide_" + balloon->_corrextString;
        });
    });
}

}
