#pragma once

#include "engine/core/per_run.h"

#include <string>

namespace Quorbel {

/// Which game runs. The launch writes it, and nothing resets it until the library unloads.
class RunGameSetting {
public:
    /// The family, such as "talking": the first part of a data key.
    static inline PerRun<std::string> GameType;
    /// The label of the game's content package, such as "lb_talking".
    static inline PerRun<std::string> GameLabel;
    static inline PerRun<std::string> GameTopic;
    /// The variant or picture; -1 when there is none.
    static inline PerRun<int> GameIndex{-1};
    /// The host's resource key.
    static inline PerRun<std::string> ResKey;
    /// 0 takes the controller from the built-in resources; anything else from the content packages.
    static inline PerRun<int> GameResourceLoadWay{1};

    static void SetGameRunInfo(const std::string& label, const std::string& topic, int index) {
        GameLabel = label;
        GameTopic = topic;
        GameIndex = index;
    }
};

}
