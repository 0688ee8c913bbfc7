/*
 * Plays the recycling game to its end with one loop that looks at the game afresh on every turn. A
 * touchable truck whose part is not over is held first; otherwise an item is dragged to the box of
 * its own type, and with neither at hand the loop waits a little. Items of type WRONG are left to
 * ride past.
 */
#include "games/rescue/recycling/garbage_truck.h"
#include "games/rescue/recycling/recycling_sorting.h"
#include "tests/support/play/play.h"

#include <set>

namespace Quorbel::Testing {

using namespace Recycling;

namespace {

/// Well inside the screen, so that it is still there when the finger comes down on it.
bool WellInside(const Ref<ConveyorGarbage>& garbage) {
    const Vec3 place = Camera::Main()->WorldToScreen(garbage->Position());
    // On a screen 1000 pixels wide this accepts places between 120 and 750.
    return place.x > Screen::Width() * 0.12f && place.x < Screen::Width() * 0.75f;
}

}

PLAYER("lb_trash_recycling", Outcome::Success) {
    const auto game = play.The<GameSeparateRecycling>();
    std::set<std::string> shown;
    const auto shotOnce = [&](const std::string& name, bool now) {
        // Tests `now` first, so that a name is not entered in the set, and its one shot lost,
        // before its moment has come.
        if (now && shown.insert(name).second)
            play.Shot(name);
    };
    while (!play.Ended()) {
        shotOnce("dirty_park", game->firstOpeningObj && play.Heard(RecyclingGameSoundNames::SAD) > 0);
        shotOnce("truck_arrives", game->secondOpeningObj && play.Heard(RecyclingGameSoundNames::OPEN) > 0);
        if (const auto truck = play.FirstTouchable<GarbageTruckGameManager>(
                [](const Ref<GarbageTruckGameManager>& manager) { return !manager->isGameEnd; })) {
            play.Hold(truck, 1);
            continue;
        }
        const auto item = play.FirstTouchable<ConveyorGarbage>([](const Ref<ConveyorGarbage>& garbage) {
            return garbage->GetGarbageType() != GarbageType::WRONG && WellInside(garbage);
        });
        if (item) {
            shotOnce("belt", play.Heard(RecyclingGameSoundNames::CORRECT) > 0);
            const auto box = play.All<GarbageBox>().Find(
                [&](const Ref<GarbageBox>& each) { return each->trashType == item->GetGarbageType(); });
            play.Drag(item, box, 0.5f);
            play.Wait(0.3f);
            continue;
        }
        play.Wait(0.2f);
    }
}

}
