#include "games/dinosaur/egg_seek/dino_egg_seek_framework.h"
#include "tests/games/dinosaur/egg_seek_hands.h"

namespace Quorbel::Testing {
namespace {

using namespace DinoEggSeek;

/// Sends the eggs home one at a time, each as soon as the one before has passed the top of its arc. A tap that the
/// game did not take leaves the egg in its place, to be tapped again.
void Seek(Play& play) {
    while (!play.Ended()) {
        const auto egg = play.FirstTouchable<TouchReciever>([](const auto& egg) { return egg->isActive; });
        if (!egg) {
            play.Wait(0.2f);
            continue;
        }
        play.Tap(egg);
        WaitForTheTop(play, egg);
        play.Wait(0.05f);
    }
}

}

// The entry shares the egg hunt's label, but asks for a data key that no variant has, as the host code names it.
NO_PLAY("entry:Dino_Eating", "its data key dino_default_1 is one that no game makes");

PLAYER("dino_eggseek_1", Outcome::Success) {
    Seek(play);
}
PLAYER("dino_eggseekmaia_1", Outcome::Success) {
    Seek(play);
}

}
