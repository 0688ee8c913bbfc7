/*
 * Turns the text of a launch request into a GameData. The constructor hands the text to Init,
 * which parses it and insists on an object; MakeGameInfo then looks each key up in a table and
 * stores its value through the Convert overload for the member's type. A value of the wrong type
 * ends in an Error, which SDKManager::ParseOrRefuse catches. Since that leaves the constructor by
 * exception, no half-filled object reaches the caller.
 */
#include "host/launch/game_data_maker.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "host/download/addressable_wrapper.h"
#include "host/launch/trimmed.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <variant>

namespace Quorbel {
namespace {

using Keys = JsonConstant;

// Ties a request key to the member it fills. The variant's alternative decides which Convert
// overload runs, so a member of another type needs both a new alternative and a new overload.
struct RequestField {
    std::string_view key;
    std::variant<int GameData::*, bool GameData::*, MaybeText GameData::*> member;
    std::string_view logPrefix;
};

// Each conversion stores the value and gives it back as the log shows it, or gives nothing for a wrong type.

MaybeText Convert(const Json& value, int& field) {
    if (value.IsText()) {
        std::string_view digits = Trimmed(value.AsText());
        // std::from_chars takes a minus but no plus, so "+12" has its sign removed and gives 12.
        // "+-5" keeps its plus and is refused; without this exception it would be read as -5.
        if (digits.starts_with('+') && !digits.starts_with("+-"))
            digits.remove_prefix(1);
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole text must be a number that fits an int: "12a" stops at the "a" and is refused,
        // as is an empty text. The field is untouched until this has passed.
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        field = number;
    } else if (value.IsNumber()) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        const double whole = std::nearbyint(value.AsNumber());
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // Casting a double outside the range of int would be undefined.
        if (!(whole >= INT_MIN && whole <= INT_MAX))
            return std::nullopt;
        field = static_cast<int>(whole);
    } else if (value.IsBool()) {
        field = value.AsBool() ? 1 : 0;
    } else {
        return std::nullopt;
    }
    return std::to_string(field);
}

MaybeText Convert(const Json& value, bool& field) {
    if (value.IsText()) {
        std::string word(Trimmed(value.AsText()));
        // The parameter is unsigned because std::tolower is undefined for negative values, which a
        // plain char may hold for non-ASCII bytes.
        std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // The text "1" is refused here, although the number 1 is accepted below.
        if (word != "true" && word != "false")
            return std::nullopt;
        field = word == "true";
    } else if (value.IsBool()) {
        field = value.AsBool();
    } else if (value.IsNumber()) {
        field = value.AsNumber() != 0;
    } else {
        return std::nullopt;
    }
    return FlagText(field);
}

MaybeText Convert(const Json& value, MaybeText& field) {
    if (value.IsArray() || value.IsObject())
        return std::nullopt;
    // Null clears the field, replacing even a default. Numbers are kept as their JSON text, and
    // booleans as FlagText gives them.
    if (value.IsNull())
        field = std::nullopt;
    else if (value.IsText())
        field = value.AsText();
    else
        field = value.IsBool() ? FlagText(value.AsBool()) : value.Dump();
    // Null is shown as an empty text, because an empty optional would tell the caller that the
    // type was wrong.
    return field.value_or("");
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: a two-byte
// letter counts once.
long CharacterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}

GameDataMaker::GameDataMaker(std::string_view result) {
    Log::Info("GameDataMaker () ");
    Init(result);
}

void GameDataMaker::Init(std::string_view result) {
    // The shortest object, {}, has two characters. Anything shorter is not parsed and leaves the
    // defaults without an error.
    if (CharacterCount(result) < 2)
        return;
    const Json request = Json::Parse(result);
    if (!request.IsObject())
        throw Error("The launch request is not a JSON object");
    Log::Info("Init () {}", request.Members().size());
    if (request.Members().empty())
        Log::Info("Init () Failure ");
    else
        MakeGameInfo(request);
}

void GameDataMaker::MakeGameInfo(const Json& jObject) {
    // In the order in which the keys are compared.
    static constexpr RequestField FIELDS[] = {
        {Keys::JSON_GAMECODE, &GameData::gameCode, "MakeGameInfo JSON_GAMECODE "},
        {Keys::JSON_GAMETYPE, &GameData::gameType, "MakeGameInfo GAMETYPE "},
        {Keys::JSON_GAMETOPIC, &GameData::gameTopic, "MakeGameInfo gameTopic "},
        {Keys::JSON_GAMERESOURCEKEY, &GameData::gameResourceKey, "MakeGameInfo gameResourceKey "},
        {Keys::JSON_IMAGEINDEX, &GameData::imageIndex, "MakeGameInfo imageIndex "},
        {Keys::TESTMODE, &GameData::turnOnTest, "MakeGameInfo turnOnTestMode "},
        {Keys::JSON_LOGGER_INFO_UIACTION, &GameData::uiAction, "MakeGameInfo uiAction "},
        {Keys::JSON_LOGGER_INFO_COUNTRY, &GameData::country, "MakeGameInfo country "},
        {Keys::JSON_LOGGER_INFO_APPVERSION, &GameData::appVersion, "MakeGameInfo appversion "},
        {Keys::JSON_LOGGER_INFO_SUBSCRIBED, &GameData::subscribed, "MakeGameInfo subscribed "},
        {Keys::JSON_LOGGER_INFO_SIGNIN, &GameData::signin, "MakeGameInfo signIn "},
        {Keys::JSON_LOGGER_INFO_RAWID, &GameData::rawId, "MakeGameInfo rawId "},
        {Keys::JSON_LOGGER_INFO_DEVICE, &GameData::device, "MakeGameInfo device "},
        {Keys::JSON_LOGGER_INFO_DEVICEID, &GameData::deviceId, "MakeGameInfo deviceId "},
    };

    Log::Info("MakeGameInfo start {}", jObject.Dump());
    for (const Json::Member& property : jObject.Members()) {
        const auto field = std::ranges::find(FIELDS, Trimmed(property.key), &RequestField::key);
        if (field == std::end(FIELDS))
            continue;
        // The visit compiles the lambda once for each member type, and overload resolution picks
        // the matching Convert.
        const MaybeText shown =
            std::visit([&](auto member) { return Convert(property.value, GameData.*member); }, field->member);
        if (!shown)
            throw Error(Format("The value of {} has the wrong type", field->key));
        Log::Info("{}{}", field->logPrefix, *shown);
        // Passed on as soon as it is read. A request without this key leaves the wrapper's flag as
        // it was.
        if (field->key == Keys::TESTMODE)
            AddressableWrapper::isTest = GameData.turnOnTest;
    }
}

}
