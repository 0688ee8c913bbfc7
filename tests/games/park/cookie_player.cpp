/*
 * Feeds a cookie to the friend whose name has the cookie's _correctStr; the friend is the first
 * child of its place under _shapesParent.
 */
#include "games/park/cookie/cookie_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace CookieFeeding;

PLAYER("lb_shapes_colors_cookie", Outcome::Success) {
    const auto game = play.The<ShapesColorsCookieGame>();
    MatchPieces<CookieTouchSystem>(play, [&](const Ref<CookieTouchSystem>& cookie) -> Ref<SceneObject> {
        for (const auto& place : game->_shapesParent->Children())
            if (Park::NameHas(place->Child(0), cookie->_correctStr))
                return place->Child(0);
        return {};
    });
}

}
