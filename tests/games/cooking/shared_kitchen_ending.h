#pragma once

#include "tests/games/cooking/kitchen_hands.h"

#include <gtest/gtest.h>

namespace Quorbel::Testing::KitchenHands {

/// Plays a kitchen with `hands` to its ending, where the flame must have ended in `band`, and on to the end of the
/// game, which must be a success with no error. Returns the game, for what its dish checks of the result.
template <class Hands>
auto PlayToTheEnd(Play& play, Hands& hands, Cooking::FireState band) {
    hands.PlayUntil([&] { return hands.Game()->nowStep == Cooking::PastaStep::Ending; });
    const auto game = hands.Game();
    EXPECT_EQ(game->curFireSate, band);
    while (!play.Ended())
        hands.NextMove();
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_TRUE(play.Errors().empty()) << play.Errors().front();
    return game;
}

}
