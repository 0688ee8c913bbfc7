#pragma once

#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// Drags pieces to their targets until the game ends. `targetOf` takes a Ref<Piece> and gives an object or a
/// component; absent when that piece has nowhere to go just now.
template <class Piece>
void MatchPieces(Play& play, auto targetOf, float rest = 0.3f) {
    while (!play.Ended()) {
        if (const auto piece = play.FirstTouchable<Piece>([&](const Ref<Piece>& it) { return bool(targetOf(it)); }))
            play.Drag(piece, targetOf(piece));
        play.Wait(rest);
    }
}

/// Waits for a piece that passes `test` and can be picked up. Throws when none comes.
template <class Piece>
Ref<Piece> AwaitPiece(Play& play, auto test) {
    if (!play.WaitUntil([&] { return bool(play.FirstTouchable<Piece>(test)); }))
        throw Error(Format("no {} came within reach", TypeName<Piece>()));
    return play.FirstTouchable<Piece>(test);
}

template <class Piece>
Ref<Piece> AwaitPiece(Play& play) {
    return AwaitPiece<Piece>(play, [](const Ref<Piece>&) { return true; });
}

/// The top left corner, where no game has a target.
inline Aim Nowhere() {
    return Aim::Share({0.02f, 0.98f});
}

}
