/*
 * Drags each piece to a mark whose sprite is "img_" plus the piece's sound name, until the game
 * ends.
 */
#include "games/park/rollercoaster/roller_coaster_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

using namespace RollerCoaster;

PLAYER("lb_shapes_colors_rollercoaster", Outcome::Success) {
    const auto trains = play.Find("trains");
    play.Wait(2);
    play.Shot("first_train");
    MatchPieces<RollerCoasterTouchSystem>(play, [&](const auto& piece) -> Ref<SceneObject> {
        for (const auto& car : trains->Children()) {
            const auto mark = car->FindDeep("mark");
            // A matching mark without a seen place is passed over; the piece waits if no car
            // offers another.
            if (Park::PictureOf(mark)->sprite->name == "img_" + piece->_soundName && Aim(mark).PlaceIfSeen())
                return mark;
        }
        return {};
    });
}

}
