/*
 * Plays the gingerbread man's run to a successful end: it taps to jump over blocks, holds to slide
 * under kitchen tools and takes pictures of a slide and the escape.
 */
#include "games/running/gingerbread/running_man_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Gingerbread;

PLAYER("lb_running_gingerbreadman", Outcome::Success) {
    const auto man = play.Find("WorldObjects/Player");
    const auto things = play.All<ItemTag>();
    const auto comes = [&](GingerbreadItemEnum kind, float within) {
        return std::ranges::any_of(things, [&](const Ref<ItemTag>& thing) {
            // Only things between 1 and the given distance ahead count, so one that he has reached
            // or passed sets off no further move.
            const float distance = thing->Position().x - man->Position().x;
            return thing->itemTag == kind && distance > 1 && distance < within;
        });
    };
    const Aim anywhere = Aim::Share({0.6f, 0.4f});
    const auto game = play.The<RunningManGame>();
    while (!game->isEnd) {
        if (comes(GingerbreadItemEnum::GingerbreadManBlock, 2.5f)) {
            play.Tap(anywhere);
        } else if (comes(GingerbreadItemEnum::KitchenTool, 4)) {
            // The finger stays down for one second in all, split so that the picture falls within
            // the slide.
            play.Press(anywhere);
            play.Wait(0.7f);
            play.Shot("slide");
            play.Wait(0.3f);
            play.Release();
        }
        play.Frame();
    }
    play.Wait(1.4f);
    play.Shot("escape");
    play.WaitUntil([&] { return play.Ended(); });
}

}
