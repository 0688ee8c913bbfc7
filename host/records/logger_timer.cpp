/*
 * Measures a play from `SetStartTime` to `GetPlayTime` in wall-clock milliseconds held in one
 * static value for the run.
 */
#include "host/records/logger_timer.h"

#include "engine/core/time.h"
#include "host/records/logger.h"

namespace Quorbel {

void LoggerTimer::SetStartTime() {
    startTime = PlayClock::UnixMilliseconds();
}

int LoggerTimer::GetPlayTime() {
    const std::optional<int64_t> start = *startTime;
    const int64_t now = PlayClock::UnixMilliseconds();
    // Comes after the start was copied, and before the check, so a failed call clears it too.
    ResetTime();
    if (!start || now < *start) {
        Logger::ErrorStartTimeNotSet();
        return -1;
    }
    // Drops the fraction: 2999 ms give 2.
    return static_cast<int>((now - *start) / 1000);
}

}
