/*
 * Copies a family's final choice into the static fields of RunGameSetting, where one request's
 * values stay until another write replaces them. The longer overloads call the shorter ones and
 * then add their own field.
 */
#include "host/choice/game_setting_helper.h"

#include "engine/core/log.h"
#include "framework/game/run_game_setting.h"

namespace Quorbel {

void GameSettingHelper::SetupAdressableInfo(Code type, Code topic, int index, Code label) {
    RunGameSetting::GameType = std::string(type);
    RunGameSetting::GameIndex = index;
    RunGameSetting::GameLabel = std::string(label);
    RunGameSetting::GameTopic = std::string(topic);
}

void GameSettingHelper::SetupAdressableInfo(Code type, Code topic, int index, Code label, int gameRoadWay) {
    SetupAdressableInfo(type, topic, index, label);
    RunGameSetting::GameResourceLoadWay = gameRoadWay;
}

// Logs the five values before writing them, so the log shows the choice as the family made it,
// after conversion and topic mapping.
void GameSettingHelper::SetupNewAdressableInfo(Code type, Code topic, int index, Code label, Code resourceKey) {
    Log::Info("final gametype{}", type);
    Log::Info("final GameTopic{}", topic);
    Log::Info("final GameIndex{}", index);
    Log::Info("final GameLabel{}", label);
    Log::Info("final ResKey{}", resourceKey);
    SetupAdressableInfo(type, topic, index, label);
    RunGameSetting::ResKey = std::string(resourceKey);
}

void GameSettingHelper::SetupNewAdressableInfo(Code type, Code topic, int index, Code label, Code resourceKey,
                                               int gameRoadWay) {
    // Goes through the keyed overload, so this path is logged too; the load way is not part of
    // that log.
    SetupNewAdressableInfo(type, topic, index, label, resourceKey);
    RunGameSetting::GameResourceLoadWay = gameRoadWay;
}

}
