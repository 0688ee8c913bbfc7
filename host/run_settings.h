#pragma once

#include <string>

namespace Quorbel {

/// A copy of `RunGameSetting`. The defaults are those of a fresh run.
struct RunSettings {
    std::string type;
    std::string label;
    std::string topic;
    int index = -1;
    std::string key;
    int loadWay = 1;

    static RunSettings Current();
    void Apply() const;

    bool operator==(const RunSettings&) const = default;
};

}
