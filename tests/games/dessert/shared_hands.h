#pragma once

#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// What the hands of the dessert games share: the play, and playing on, move by move, until something holds.
template <class Hands>
class DessertHands {
public:
    explicit DessertHands(Play& play) : m_play(play) {}

    void PlayUntil(auto done) {
        while (!m_play.Ended() && !done())
            static_cast<Hands&>(*this).NextMove();
    }

protected:
    Play& m_play;
};

}
