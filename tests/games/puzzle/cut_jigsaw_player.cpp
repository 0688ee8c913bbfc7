/*
 * Drags each waiting piece that can be touched to its target position, until the game ends.
 */
#include "games/puzzle/cut_jigsaw/game_puzzle.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace CutJigsaw;

PLAYER("extra:cut_jigsaw", Outcome::Success, .launch = {"puzzle", "lb_puzzle_cut", "farm", 1}) {
    const auto game = play.The<GamePuzzle>();
    play.Wait(2);
    while (!play.Ended()) {
        if (const auto piece = game->m_sortedPieces.Find([&](const auto& waiting) { return play.CanTouch(waiting); })) {
            // Target positions are local to pieceTarget and must be turned into world places
            // first.
            const Vec3 target = game->pieceTarget->ToWorld(game->m_targetPositions[piece]);
            // It hangs from the finger wherever it was taken.
            const Vec2 grip = Aim(piece).TouchPoint() - Vec2(Camera::Main()->WorldToScreen(piece->Position()));
            // If the piece is held 20 pixels right of its position, the finger must also stop 20
            // pixels right of the target.
            play.Drag(piece, Aim::Pixel(Aim::World(target).Place() + grip));
        }
        play.Wait(0.4f);
    }
}

}
