#pragma once

#include "engine/core/per_run.h"

#include <cstdint>
#include <optional>

namespace Quorbel {

/// The play time of the records, by the clock on the wall.
class LoggerTimer {
public:
    static void SetStartTime();
    static void ResetTime() { startTime = std::nullopt; }
    /// Whole seconds since the start. Asking uses the start up: from then on, as when the clock went back, it is -1.
    static int GetPlayTime();

private:
    static inline PerRun<std::optional<int64_t>> startTime;
};

}
