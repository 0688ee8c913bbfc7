#include "games/puzzle/jigsaw/puzzle.h"
#include "games/puzzle/jigsaw/puzzle_game_manager.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace Jigsaw;

void Solve(Play& play) {
    const auto manager = play.The<PuzzleGameManager>();
    play.Wait(0.5f);
    while (!play.Ended()) {
        if (manager->choice->IsActive()) {
            // Between them, the boards and the shapes of screen come to every count.
            const auto counts = manager->choice->Child(0);
            play.Tap(counts->Child((int(Screen::Size().x) / 100 + int(manager->curBoardImage->name.size())) % 5));
            play.Wait(0.3f);
            play.Tap(play.Find("Choice/Start"));
        } else if (const auto piece = play.FirstTouchable<Puzzle>()) {
            play.Drag(piece, Aim::World(piece->correctPos));
        }
        play.Wait(0.3f);
    }
}

}

PLAYER("lb_puzzle_color", Outcome::Success) {
    Solve(play);
}

// The one board that no request or entry names.
PLAYER("extra:jigsaw_dance", Outcome::Success, .launch = {"puzzle", "lb_puzzle_color", "christmas", 7, "5"}) {
    Solve(play);
}

}
