#include "games/dinosaur/egg_seek/dino_egg_seek_framework.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {
namespace {

using namespace DinoEggSeek;

/// Sends the eggs home one at a time, each as soon as the one before has passed the top of its arc.
void Seek(Play& play) {
    const auto game = play.The<DinoEggSeekFramework>();
    while (!play.Ended()) {
        const auto egg = play.FirstTouchable<TouchReciever>([](const auto& egg) { return egg->isActive; });
        if (egg && game->CanTap())
            play.Tap(egg);
        play.Wait(0.2f);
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
