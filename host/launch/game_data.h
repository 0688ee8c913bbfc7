/*
 * Holds a launch request as typed values, each with a default. GameDataMaker writes the keys it
 * finds straight into the private members, so a key that the request leaves out keeps its default.
 * SDKManager then reads the record to choose the game, the logging endpoint and the contents of
 * the play records. Texts are optional so that JSON null stays distinct from an empty text.
 */
#pragma once

#include "engine/core/fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quorbel {

/// A text that the host may have sent as JSON null.
using MaybeText = std::optional<std::string>;

/// The launch record: which game the host wants, and what it passes through for the play records. Each value has a
/// property of its own name: `GameType()` reads it, and `GameType(value)` writes it.
class GameData {
public:
    GameData() = default;
    // Leaves the other values at their defaults; appVersion is then "0", which counts as having a
    // version.
    GameData(MaybeText type, MaybeText topic, MaybeText key)
        : gameType(std::move(type)), gameTopic(std::move(topic)), gameResourceKey(std::move(key)) {}
    // The parameters follow the order in which the members are declared. Neighbours often share a
    // type, so two swapped arguments still compile.
    GameData(int code, MaybeText type, MaybeText topic, MaybeText key, bool test, int image, int action,
             MaybeText version, MaybeText countryName, int subscription, MaybeText signIn, MaybeText raw,
             MaybeText deviceName, MaybeText deviceIdentifier)
        : gameCode(code), gameType(std::move(type)), gameTopic(std::move(topic)), gameResourceKey(std::move(key)),
          turnOnTest(test), imageIndex(image), uiAction(action), appVersion(std::move(version)),
          country(std::move(countryName)), subscribed(subscription), signin(std::move(signIn)), rawId(std::move(raw)),
          device(std::move(deviceName)), deviceId(std::move(deviceIdentifier)) {}

    int GameCode() const { return gameCode; }
    void GameCode(int value) { gameCode = value; }
    const MaybeText& GameType() const { return gameType; }
    void GameType(MaybeText value) { gameType = std::move(value); }
    const MaybeText& GameTopic() const { return gameTopic; }
    void GameTopic(MaybeText value) { gameTopic = std::move(value); }
    const MaybeText& GameResourceKey() const { return gameResourceKey; }
    void GameResourceKey(MaybeText value) { gameResourceKey = std::move(value); }
    // Chooses between the test and the production endpoint in SDKManager::GetLogURL.
    bool TurnOnTest() const { return turnOnTest; }
    void TurnOnTest(bool value) { turnOnTest = value; }
    int ImageIndex() const { return imageIndex; }
    void ImageIndex(int value) { imageIndex = value; }
    int UIAction() const { return uiAction; } ///< What led to this launch: 1 next, 2 previous, 3 replay.
    void UIAction(int value) { uiAction = value; }
    const MaybeText& AppVersion() const { return appVersion; } ///< Without one, no play record is sent.
    void AppVersion(MaybeText value) { appVersion = std::move(value); }
    const MaybeText& Country() const { return country; }
    void Country(MaybeText value) { country = std::move(value); }
    int Subscribed() const { return subscribed; }
    void Subscribed(int value) { subscribed = value; }
    const MaybeText& SignIn() const { return signin; }
    void SignIn(MaybeText value) { signin = std::move(value); }
    const MaybeText& RawId() const { return rawId; }
    void RawId(MaybeText value) { rawId = std::move(value); }
    const MaybeText& Device() const { return device; }
    void Device(MaybeText value) { device = std::move(value); }
    const MaybeText& DeviceId() const { return deviceId; }
    void DeviceId(MaybeText value) { deviceId = std::move(value); }

    // Tests for null, not for content: an empty text counts as a name, and an absent key passes
    // with its default "base". A request with "GAMETOPIC": null fails. SDKManager::SetupForGame
    // relies on this check before it dereferences the three texts.
    bool NamesAGame() const { return gameType && gameTopic && gameResourceKey; }

    RECORD_FIELDS(GameData, gameType, gameTopic, gameResourceKey)

private:
    // MakeGameInfo keeps a table of pointers to the private members, which it may form only as a
    // friend.
    friend class GameDataMaker;

    int gameCode = 1;
    // With these three defaults, a request such as {} asks for the game "base", "base", "base" and
    // is not refused as naming none.
    MaybeText gameType = "base";
    MaybeText gameTopic = "base";
    MaybeText gameResourceKey = "base";
    bool turnOnTest = false;
    int imageIndex = 0;
    int uiAction = 0;
    // Present by default, so records stop only for a version that was explicitly set to null.
    MaybeText appVersion = "0";
    MaybeText country = "country";
    // An int, though the host may send a JSON boolean: GameDataMaker stores true as 1 and false as
    // 0.
    int subscribed = 0;
    MaybeText signin = "0";
    MaybeText rawId = "000";
    MaybeText device = "";
    MaybeText deviceId = "";
};

/// The keys of a launch request.
struct JsonConstant {
    // Keys are compared exactly, capitals included, after the request's own key has gone through
    // Trimmed. A new key also needs a row in the table of MakeGameInfo, or it is skipped as
    // unknown.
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
