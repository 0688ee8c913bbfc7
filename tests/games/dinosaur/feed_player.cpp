/*
 * Plays five feeding games with one shared loop, which taps a reachable item of the kind it wants
 * on that pass, or nothing if there is none.
 */
#include "tests/games/dinosaur/feed_hands.h"

namespace Quorbel::Testing {
namespace {

using namespace Fossara::Game::Feed;

/// Feeds the dinosaur whatever is food, and now and then offers it a shoe.
void Feed(Play& play) {
    const auto game = play.The<GameFeed>();
    int taps = 0;
    while (!play.Ended()) {
        // Counts passes, not taps made: passes 5, 10 and 15 look for an item that is not food.
        const bool offerOther = ++taps % 5 == 0;
        if (const auto item = ReachableItem(play, game, !offerOther))
            play.Tap(item);
        play.Wait(0.3f);
    }
}

}

PLAYER("dino_feedtrex_1", Outcome::Success) {
    Feed(play);
}
PLAYER("dino_feedpachy_1", Outcome::Success) {
    Feed(play);
}
PLAYER("dino_feediguano_1", Outcome::Success) {
    Feed(play);
}
PLAYER("dino_feedpterano_1", Outcome::Success) {
    Feed(play);
}
PLAYER("dino_feedgalli_1", Outcome::Success) {
    Feed(play);
}

}
