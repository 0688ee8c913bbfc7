/*
 * Drags each pile that can be touched to the seat whose picture has the same word as the pile's
 * item for the current step.
 */
#include "games/park/merrygoround/merry_go_round_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace MerryGoRound;

PLAYER("lb_shapes_colors_merrygoround", Outcome::Success) {
    const auto game = play.The<MerryGoRoundGame>();
    MatchPieces<MerryGoRoundTouchSystem>(play, [&](const auto& pile) -> Ref<SceneObject> {
        // Past the last step no pile gets a target, so the loop only waits for the end.
        if (game->GameStep > MerryGoRoundGame::LAST_STEP)
            return {};
        const std::string& word = pile->Child(game->GameStep)->name;
        for (int i = 0; i < MerryGoRoundGame::SEAT_COUNT; ++i) {
            if (MerryGoRoundGame::WordOf(Park::PictureOf(game->Seat(i))->sprite, 1) == word)
                return game->Seat(i);
        }
        return {};
    });
}

}
