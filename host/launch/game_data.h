#pragma once

#include "engine/core/fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorbel {

/// A text that the host may have sent as JSON null.
using MaybeText = std::optional<std::string>;

/// The launch record: which game the host wants, and what it passes through for the play records.
struct GameData {
    int GameCode = 1;
    MaybeText GameType = "base";
    MaybeText GameTopic = "base";
    MaybeText GameResourceKey = "base";
    bool TurnOnTest = false;
    int ImageIndex = 0;
    int UIAction = 0;           ///< What led to this launch: 1 next, 2 previous, 3 replay.
    MaybeText AppVersion = "0"; ///< Without one, no play record is sent.
    MaybeText Country = "country";
    int Subscribed = 0;
    MaybeText SignIn = "0";
    MaybeText RawId = "000";
    MaybeText Device = "";
    MaybeText DeviceId = "";
    RECORD_FIELDS(GameData, GameType, GameTopic, GameResourceKey)

    static GameData Of(std::string_view type, std::string_view topic, std::string_view key) {
        return {.GameType = std::string(type), .GameTopic = std::string(topic), .GameResourceKey = std::string(key)};
    }

    bool NamesAGame() const { return GameType && GameTopic && GameResourceKey; }
};

/// The keys of a launch request.
struct JsonConstant {
    static constexpr std::string_view JSON_GAMECODE = "GAMECODE";
    static constexpr std::string_view JSON_GAMETYPE = "GAMETYPE";
    static constexpr std::string_view JSON_GAMETOPIC = "GAMETOPIC";
    static constexpr std::string_view JSON_GAMERESOURCEKEY = "GAMERESOURCEKEY";
    static constexpr std::string_view JSON_IMAGEINDEX = "IMAGEINDEX";
    static constexpr std::string_view TESTMODE = "TESTMODE";
    static constexpr std::string_view JSON_LOGGER_INFO_UIACTION = "UIACTION";
    static constexpr std::string_view JSON_LOGGER_INFO_APPVERSION = "APP_VERSION";
    static constexpr std::string_view JSON_LOGGER_INFO_COUNTRY = "COUNTRY";
    static constexpr std::string_view JSON_LOGGER_INFO_SUBSCRIBED = "SUBSCRIBED";
    static constexpr std::string_view JSON_LOGGER_INFO_SIGNIN = "SIGNIN";
    static constexpr std::string_view JSON_LOGGER_INFO_RAWID = "RAW_ID";
    static constexpr std::string_view JSON_LOGGER_INFO_DEVICE = "DEVICE";
    static constexpr std::string_view JSON_LOGGER_INFO_DEVICEID = "DEVICE_ID";
};

}
