/*
 * Joins run settings with underscores into content keys, and derives variants that differ in how
 * they are logged or held. The settings are read when a key is made, so a later change to them
 * leaves existing keys as they were. Each modifier returns a changed copy, so calls chain and the
 * key they start from stays the same.
 */
#include "framework/data/data_key.h"

#include "engine/core/log.h"
#include "framework/game/run_game_setting.h"
#include "framework/util/string_utils.h"

namespace Quorbel {

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    return StringUtils::CombinStringSplitToken(u'_', parts);
}

}

DataKey DataKey::ByIndex() {
    return DataKey(
        Joined({*RunGameSetting::GameType, *RunGameSetting::GameTopic, std::to_string(*RunGameSetting::GameIndex)}));
}

DataKey DataKey::ByResKey() {
    return DataKey(Joined({*RunGameSetting::GameType, *RunGameSetting::GameTopic, *RunGameSetting::ResKey}));
}

DataKey DataKey::ByTopic() {
    return ByType(*RunGameSetting::GameTopic);
}

DataKey DataKey::ByType(const std::string& lastPart) {
    return DataKey(Joined({*RunGameSetting::GameType, lastPart}));
}

// Adds no separator and leaves the game type out.
DataKey DataKey::Prefixed(const std::string& prefix) {
    return DataKey(prefix + *RunGameSetting::GameTopic);
}

DataKey DataKey::Fixed(std::string key) {
    return DataKey(std::move(key));
}

DataKey DataKey::LoggedAs(std::string prefix) const {
    DataKey key = *this;
    key.m_logPrefix = std::move(prefix);
    return key;
}

DataKey DataKey::Unlogged() const {
    DataKey key = *this;
    key.m_logPrefix.reset();
    return key;
}

DataKey DataKey::Released() const {
    DataKey key = *this;
    key.m_kept = false;
    return key;
}

void DataKey::WriteToLog() const {
    // `Unlogged` leaves no prefix; an empty one still logs the key.
    if (m_logPrefix)
        Log::Info("{}{}", *m_logPrefix, m_text);
}

}
