/*
 * Drops a bear on the object whose name is its _correctIndex in digits, "3" for 3.
 */
#include "games/park/ferris/ferris_wheel_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace Ferris;

PLAYER("lb_shapes_colors_ferris", Outcome::Success) {
    MatchPieces<FerrisTouchSystem>(play,
                                   [](const auto& bear) { return Scenes::Find(std::to_string(bear->_correctIndex)); });
}

}
