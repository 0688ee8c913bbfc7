/*
 * Drops a piece on the cone whose name occurs in the piece's own; a piece that fits none gets no
 * target.
 */
#include "games/park/icecream/ice_cream_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace IceCreamCone;

PLAYER("lb_shapes_colors_icecream", Outcome::Success) {
    const auto game = play.The<IceCreamGame>();
    MatchPieces<IceCreamTouchSystem>(play, [&](const auto& piece) -> Ref<SceneObject> {
        for (int i = 0; i < IceCreamGame::CONE_COUNT; ++i) {
            if (Park::NameHas(piece, game->Cone(i)->name))
                return game->Cone(i);
        }
        return {};
    });
}

}
