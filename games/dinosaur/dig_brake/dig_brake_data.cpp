/*
 * Names a dinosaur's voice clip and sizes a rectangle by its vertical distance from a pivot.
 */
#include "games/dinosaur/dig_brake/dig_brake_data.h"

namespace Quorbel::Fossara::Game::DigBrake {

std::string NameOf(DinosaurType type) {
    // In the enum's order, because the value is the index.
    constexpr const char* NAMES[] = {"ankylo", "argentino", "brachio", "galli", "iguano", "maia",
                                     "pachy",  "parasau",   "pterano", "stego", "trex",   "tricera"};
    return NAMES[int(type)];
}

void PivotHeightScaler::OnResolutionChanged() {
    if (!target)
        target = Get<UiRect>();
    if (!pivot || !target)
        return;
    target->SetHeight(std::abs(target->Owner()->LocalPosition().y - pivot->Owner()->LocalPosition().y));
}

}
