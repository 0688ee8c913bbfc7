#pragma once

#include "host/choice/host_codes.h"

namespace Quorbel {

/// The values of `RunGameSetting::GameResourceLoadWay`.
constexpr int FROM_BUILT_IN = 0;
constexpr int FROM_PACKAGES = 1;

/// Writes a family's choice into `RunGameSetting`. A field that an overload does not take keeps its value.
struct GameSettingHelper {
    static void SetupAdressableInfo(Code type, Code topic, int index, Code label);
    static void SetupAdressableInfo(Code type, Code topic, int index, Code label, int gameRoadWay);
    static void SetupNewAdressableInfo(Code type, Code topic, int index, Code label, Code resourceKey);
    static void SetupNewAdressableInfo(Code type, Code topic, int index, Code label, Code resourceKey, int gameRoadWay);
};

}
