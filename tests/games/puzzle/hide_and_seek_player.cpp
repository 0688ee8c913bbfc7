#include "games/puzzle/hide_and_seek/hide_n_seek.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace HideNSeek;

/// Reaches for the piece as soon as the board shows its outline and the piece sits at home, as a child who has been
/// waiting does; and a child would not try twice.
void Seek(Play& play) {
    const auto game = play.The<GameHideNSeekPuzzle>();
    const auto board = play.The<HideNSeekBoard>();
    const auto waiting = [&] {
        if (!game->IsBoardLive())
            return Ref<HideNSeekPuzzle>();
        return game->puzzleObjs.Find(
            [&](const auto& piece) { return piece->boardIdx == board->boardIdx && !piece->touchBen; });
    };
    while (!play.Ended()) {
        if (!play.WaitUntil([&] { return play.Ended() || waiting(); }) || play.Ended())
            continue;
        const int finds = game->correctCnt;
        play.Drag(waiting(), board);
        play.Expect(game->correctCnt > finds, "the piece that the board shows is found at the first drag");
    }
}

}

PLAYER("lb_puzzle_hidenseek", Outcome::Success) {
    Seek(play);
}
PLAYER("lb_puzzle_animal", Outcome::Success) {
    Seek(play);
}
PLAYER("lb_puzzle_halloween", Outcome::Success) {
    Seek(play);
}
PLAYER("lb_puzzle_mart", Outcome::Success) {
    Seek(play);
}
PLAYER("lb_puzzle_sea", Outcome::Success) {
    Seek(play);
}
PLAYER("lb_puzzle_christmas", Outcome::Success) {
    Seek(play);
}

}
