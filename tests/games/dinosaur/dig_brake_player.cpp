/*
 * Plays six digs to their end with one shared loop, which looks up a touchable stone afresh on
 * each pass, so a broken one drops out by itself.
 */
#include "games/dinosaur/dig_brake/game_dig_brake.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace Fossara::Game::DigBrake;

/// Taps the first whole stone until it breaks, then the next.
void Hammer(Play& play) {
    while (!play.Ended()) {
        if (const auto stone = play.FirstTouchable<TouchReciever>([](const auto& stone) { return stone->isActive; }))
            play.Tap(stone);
        // Runs on passes without a stone too, so time moves on and the loop can see the end.
        play.Wait(0.25f);
    }
}

}

PLAYER("dino_digbrakeankylo_1", Outcome::Success) {
    Hammer(play);
}
PLAYER("dino_digbrakegalli_1", Outcome::Success) {
    Hammer(play);
}
PLAYER("dino_digbraketricera_1", Outcome::Success) {
    Hammer(play);
}
PLAYER("dino_digbrakestego_1", Outcome::Success) {
    Hammer(play);
}
PLAYER("dino_digbrakepterano_1", Outcome::Success) {
    Hammer(play);
}
PLAYER("dino_digbrakeargentino_1", Outcome::Success) {
    Hammer(play);
}

}
