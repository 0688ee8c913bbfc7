#include "games/puzzle/hide_and_seek/hide_n_seek.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace HideNSeek;

void Seek(Play& play) {
    const auto board = play.The<HideNSeekBoard>();
    while (!play.Ended()) {
        play.Wait(0.6f);
        if (const auto piece = play.FirstTouchable<HideNSeekPuzzle>(
                [&](const auto& candidate) { return candidate->boardIdx == board->boardIdx; }))
            play.Drag(piece, board);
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
