#include "engine/core/rest.h"

#include "engine/core/time.h"

#include <algorithm>

namespace Quorbel {

void Rest::IdleFor(double seconds, bool scaled) {
    const float scale = scaled ? Time::Scale() : 1;
    if (scale <= 0)
        return; // The clock stands still: the wait ends only once something else moves it.
    seconds /= scale;
    if (seconds <= Time::FRAME_SECONDS)
        Busy();
    else
        s_need.idleSeconds = std::min(s_need.idleSeconds, seconds);
}

float Rest::Since(float start, float due) {
    const float since = Now() - start;
    if (!(since > due))
        IdleFor(start + due - Exact());
    return since;
}

}
