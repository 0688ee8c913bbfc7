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

PLAYER("dino_eggseek_1", Outcome::Success) {
    Seek(play);
}
PLAYER("dino_eggseekmaia_1", Outcome::Success) {
    Seek(play);
}

}
