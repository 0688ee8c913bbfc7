#pragma once

#include "engine/core/per_run.h"

namespace Quorbel {

struct CommonConstant {
    // Download states.
    static constexpr int ALREADY_DOWNLOADED = 0;
    static constexpr int NEW_DOWNLOADED = 1;

    /// Seconds before the game scene opens when the content was already there. The loading screen sets it.
    static inline PerRun<float> TIME_GAP{0.5f};

    static constexpr int TURN_ON_AUDIO = 0;

    // Which play record to send.
    static constexpr int SEND_START_LOG = 0;
    static constexpr int SEND_END_LOG = 1;
    static constexpr int SEND_DOWNLOAD_FAIL = 2;
};

}
