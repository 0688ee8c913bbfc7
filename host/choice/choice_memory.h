#pragma once

#include "engine/core/per_run.h"
#include "host/choice/host_codes.h"

#include <map>
#include <string>

namespace Quorbel {

/// A family's content label. It lasts for the engine run, so a topic that names no label gets the previous choice's.
struct StoredLabel {
    Code initial;

    std::string Get() const;
    void Set(Code label) const;
};

/// Everything that one choice of a game leaves behind for the next, apart from `RunGameSetting`.
struct ChoiceMemory {
    static PerRun<ChoiceMemory> Current;

    std::map<const StoredLabel*, std::string> labels;

    // The results of the last lookups of `NormalPuzzleGameHelper`.
    bool finalResult = false;
    int finalResourceKey = 0;
    std::string finalPieceResourceKey = "0";
};

}
