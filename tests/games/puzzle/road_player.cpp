/*
 * Finishes the road puzzle by dragging each selected tile to its correct place.
 */
#include "games/puzzle/road/road_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace RoadPuzzle;

PLAYER("lb_puzzle_findingroad", Outcome::Success) {
    while (!play.Ended()) {
        if (const auto tile = play.FirstTouchable<TilePuzzle>([](const auto& tile) { return tile->isSelected; })) {
            play.Wait(0.3f);
            // No tile is placed yet when a stage begins, so the picture shows it with all its
            // gaps.
            if (const auto manager = play.The<GetDirectionPuzzleGameManager>(); manager->correctCnt == 0)
                play.Shot(Format("stage-{}", manager->m_gameIndex));
            play.Drag(tile, Aim::World(tile->Parent()->ToWorld(tile->correctPos)));
        }
        play.Wait(0.3f);
    }
}

}
