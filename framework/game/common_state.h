#pragma once

#include "engine/core/per_run.h"

#include <array>

namespace Quorbel {

struct CommonState {
    /// The cooking and delivery games add one when they initialise.
    static inline PerRun<int> GameCount;
};

struct GameBundleKeys {
    static constexpr std::array GamesKeys = {"game_Duck", "game_Ferris", "game_Balloon"};
};

}
