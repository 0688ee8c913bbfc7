/*
 * Drags each piece to the child of CorrectParent that its _correctIndex selects, until the game
 * ends.
 */
#include "games/park/viking/viking_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace Viking;

PLAYER("lb_shapes_colors_viking", Outcome::Success) {
    const auto cases = play.The<VikingGame>()->CorrectParent;
    MatchPieces<VikingTouchSystem>(play, [&](const auto& piece) { return cases->Child(piece->_correctIndex); });
}

}
