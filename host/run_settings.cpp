/*
 * Copies six static values of `RunGameSetting` into a plain value and writes them back.
 */
#include "host/run_settings.h"

#include "framework/game/run_game_setting.h"

namespace Quorbel {

RunSettings RunSettings::Current() {
    // Filled by position, so this must follow the order of the fields; two swapped texts would
    // still compile.
    return {*RunGameSetting::GameType,  *RunGameSetting::GameLabel, *RunGameSetting::GameTopic,
            *RunGameSetting::GameIndex, *RunGameSetting::ResKey,    *RunGameSetting::GameResourceLoadWay};
}

void RunSettings::Apply() const {
    RunGameSetting::GameType = type;
    RunGameSetting::GameLabel = label;
    RunGameSetting::GameTopic = topic;
    RunGameSetting::GameIndex = index;
    RunGameSetting::ResKey = key;
    RunGameSetting::GameResourceLoadWay = loadWay;
}

}
