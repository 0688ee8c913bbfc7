#include "games/makeover/test_scene/empty_framework.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace Dev;

// The makeover that plays itself has no launch path, takes no touch and shows no ending screen: it is free play that
// ends when its own ending has passed.
PLAYER("extra:makeover_test", Outcome::FreePlay, .launch = {"makeover", "lb_makeover_test", "test"},
       .errors = {{"Gameover", "the makeover's engine writes its game over as an error when the third stage comes"}}) {
    const auto game = play.The<EmptyFramework>();
    // Rough hands may have let it walk on already: it goes on whatever is touched.
    const auto reached = [&](MakeoverStage stage) {
        return static_cast<int>(game->CurrentMakeoverStage()) >= static_cast<int>(stage);
    };
    play.ExpectSoon([&] { return reached(MakeoverStage::Stage01); }, "the greeting ends", 20);
    if (game->CurrentMakeoverStage() == MakeoverStage::Stage01)
        play.Shot("wash");
    play.ExpectSoon([&] { return reached(MakeoverStage::Stage02); }, "the wash times out", 8);
    if (game->CurrentMakeoverStage() == MakeoverStage::Stage02)
        play.Shot("care");
    play.ExpectSoon([&] { return play.Logged().Has("[EmptyScene] ending"); }, "the ending follows the care stage", 15);
    play.Shot("ending");
    play.Wait(2.5f);
    play.Expect(!game->ending, "no ending screen is shown");
}

}
