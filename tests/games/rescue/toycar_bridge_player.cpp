/*
 * Drives the toy car bridge game from the crash to the cheering in one polling loop, taking a shot
 * the first time each stage is seen. While no pieces are in play it waits, and afterwards it moves
 * the first tray piece on each turn and looks again.
 */
#include "tests/games/rescue/toycar_bridge_play.h"

namespace Quorbel::Testing {

using namespace ToyCarBridgePlay;

/// Waits for the bridge to show, then carries each floating piece to its own gap.
PLAYER("lb_toycar_bridge", Outcome::Success) {
    const auto game = play.The<ToyCarBridgeGameManager>();
    bool introShot = false, playShot = false, outroShot = false, cheerShot = false;
    while (!play.Ended()) {
        // The exchange comes last in the condition, so the flag is used up only when the ending
        // state has been reached.
        if (game->gameCarAnim && game->gameCarAnim->IsInState(ToyCarBridegeNames::B_ANIM_ENDING) &&
            !std::exchange(cheerShot, true))
            play.Wait(0.5f), play.Shot("cheer");
        if (!introShot && game->bridgeContainer) {
            introShot = true;
            play.Wait(1.4f);
            play.Shot("crash");
            play.Wait(0.8f);
            play.Shot("intro");
        }
        if (!Playing(*game)) {
            // Playing is false both before and after the puzzle, and the count tells the two
            // apart.
            if (game->correctCount >= ToyCarBridgeGameManager::PIECES && !std::exchange(outroShot, true)) {
                play.Wait(2.6f);
                play.Shot("crossing");
            }
            play.Wait(0.25f);
            continue;
        }
        if (!std::exchange(playShot, true))
            play.Wait(0.5f), play.Shot("gaps");
        const List<Ref<SceneObject>> pieces = TrayPieces(*game);
        const Ref<SceneObject> piece = pieces.Empty() ? nullptr : pieces[0];
        const Ref<SceneObject> gap = piece ? GapOf(*game, piece) : nullptr;
        if (gap) {
            // Kept to recognise the step from 0 to 1. A drop that misses leaves the count at 0,
            // and the piece is tried again on a later turn.
            const int placed = game->correctCount;
            Carry(play, *game, piece, gap->Position());
            if (placed == 0 && game->correctCount == 1)
                play.Wait(0.2f), play.Shot("snap");
        }
        play.Wait(0.4f);
    }
}

}
