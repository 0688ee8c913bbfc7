/*
 * Sets up a demo scene: a bear on a meadow, with a sign, a check button and a pointing hand on a
 * canvas above.
 */
#include "content/kit/kit.h"
#include "games/demo/game_demo.h"

using namespace Quorbel;
using namespace Quorbel::Kit;

RECIPE("lb_demo") {
    auto root = pack.Controller().With<Demo::GameDemo>();
    root.Backdrop(Theme::Meadow);
    root.Child("bear").Picture(Portrait(Who::Bear), 5).At(-3, -1.3f);

    auto canvas = root.Child("Canvas").OverlayCanvas();
    auto sign = canvas.Child("Sign").Panel(1100, 170).Anchor(Align::TOP).At(0, -150);
    sign.Child("CurrentStateTxt").Label("", 84);
    canvas.Child("BtnGameEnd").IconButton(Icon::Check, 320).At(330, -140).Idle(Pulse(1.2f, 1.07f));
    // It overlaps the button, so it must let touches through.
    canvas.Child("Hand").Picture(PointingHand(), 170).At(420, -260).Untouchable().Idle(Bob(1.2f));
}
