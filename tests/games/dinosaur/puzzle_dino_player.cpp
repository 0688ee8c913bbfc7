#include "games/dinosaur/puzzle_dino/puzzle_dino_pieces.h"
#include "tests/support/play/scrub.h"

namespace Quorbel::Testing {
namespace {

using namespace Dev;
using State = GamePuzzleDino::GameState;

/// A receiver that a finger could reach now, whose object has a controller of that kind.
template <class T>
Ref<TouchReciever> Reachable(Play& play) {
    return play.FirstTouchable<TouchReciever>([](const auto& reciever) { return bool(reciever->template Get<T>()); });
}

/// A piece that has settled in the tray.
Ref<PuzzleDinoPaperItemCtrl> Settled(Play& play) {
    for (const auto& piece : play.All<PuzzleDinoPaperItemCtrl>())
        if (piece->image && piece->image->IsEnabled() && piece->Owner()->Parent() == piece->originParent &&
            piece->Owner()->LocalScale().x == 1 && play.CanTouch(piece->Owner()))
            return piece;
    return nullptr;
}

}

/// Brushes the sand off, taps the bones and the rocks, and drags each piece onto its place on the blueprint.
PLAYER("lb_puzzle_dino", Outcome::Success) {
    const auto game = play.The<GamePuzzleDino>();
    State seen = State::Prepare;
    while (!play.Ended()) {
        if (game->gameState != seen) {
            seen = game->gameState;
            play.Shot(Format("step_{}", int(seen)));
        }
        if (game->isGameEnd) {
            play.Wait(2.5f);
            play.Shot("outro");
            play.WaitUntil([&] { return play.Ended(); });
        } else if (game->gameState == State::Brush && !game->isBrushEnd) {
            Scrub(play, game->digQuad->WorldBounds());
        } else if (game->gameState == State::Getting && Reachable<PuzzleDinoBoneCtrl>(play)) {
            play.Tap(Reachable<PuzzleDinoBoneCtrl>(play));
            play.Wait(0.2f);
        } else if (game->gameState == State::Hammer && Reachable<PuzzleDinoRockCtrl>(play)) {
            play.Tap(Reachable<PuzzleDinoRockCtrl>(play));
            play.Wait(0.3f);
        } else if (const auto piece = game->gameState == State::Puzzle ? Settled(play) : nullptr) {
            play.Drag(piece->Owner(), Aim::World(piece->correctPoint->Position()), 0.8f);
            play.Wait(0.2f);
        } else {
            play.Wait(0.2f);
        }
    }
}

}
