/*
 * Puts a duck into its colour's basket, on a place that still has a collider.
 */
#include "games/park/duck/floaters.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace DuckPond;

PLAYER("lb_shapes_colors_duck", Outcome::Success) {
    const auto game = play.The<DuckGame>();
    MatchPieces<DuckTouchSystem>(play, [&](const Ref<DuckTouchSystem>& duck) -> Ref<SceneObject> {
        // Ducks more than 8 from the middle are left until they swim nearer.
        if (std::abs(duck->Position().x) > 8)
            return {};
        const auto basket = game->baskets[game->colorIndex.IndexOf(duck->_correctIndex)];
        const auto freePlace = basket->Child(0)->GetInChildren<Collider2D>();
        // A full basket gives no target.
        return freePlace ? freePlace->Owner() : nullptr;
    });
}

}
