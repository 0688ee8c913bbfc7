/*
 * Checks how the text of a launch request becomes typed GameData, and how facts about the device
 * become the words used for logging. Parsed reads a request; absent names give defaults, and text
 * or values that do not convert throw Error. The device test writes to the shared facts and screen
 * size that LoggerHelper reads.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "host/download/addressable_wrapper.h"
#include "host/launch/game_data_maker.h"
#include "host/records/logger_helper.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

GameData Parsed(std::string_view text) {
    return GameDataMaker(text).GameData;
}

TEST(LaunchRequest, ConvertsValuesAndTrimsOnlyNames) {
    const Engine engine;
    // GAMETYPE comes twice, once with blanks around the name: the later one wins, and its value
    // keeps the leading blank. The lower-case gametopic is not recognised, so the topic stays at
    // base.
    const GameData data = Parsed(R"({"GAMETYPE":"first"," GAMETYPE ":" PUZZLE","gametopic":"TOY","GAMERESOURCEKEY":12,
        "GAMECODE":" 7","IMAGEINDEX":3.0,"TESTMODE":"True","SIGNIN":true,"APP_VERSION":null,"OTHER":[{}]})");
    EXPECT_EQ(data.GameType(), " PUZZLE");
    EXPECT_EQ(data.GameTopic(), "base");
    EXPECT_EQ(data.GameResourceKey(), "12");
    EXPECT_EQ(data.GameCode(), 7);
    EXPECT_EQ(data.ImageIndex(), 3);
    EXPECT_EQ(data.SignIn(), "True");
    EXPECT_EQ(data.AppVersion(), std::nullopt);
    EXPECT_TRUE(data.TurnOnTest() && *AddressableWrapper::isTest);

    // A single character gives the defaults, even é with its two bytes in UTF-8, while the
    // two-character texts [] and 12 throw in the next test.
    for (const char* nothing : {"{}", "x", "é"})
        EXPECT_EQ(Parsed(nothing).GameType(), "base");
}

TEST(LaunchRequest, RefusesWhatDoesNotConvert) {
    const Engine engine;
    // 2147483648 is one more than a 32-bit int holds. SUBSCRIBED refuses the null that APP_VERSION
    // accepts.
    for (const char* text : {"{oops", "[]", "12", "{}{}", R"({"GAMECODE":"7a"})", R"({"GAMECODE":""})",
                             R"({"UIACTION":2147483648})", R"({"UIACTION":1e300})", R"({"SUBSCRIBED":null})",
                             R"({"TESTMODE":"yes"})", R"({"GAMETYPE":["PUZZLE"]})", R"({"DEVICE":{}})"})
        EXPECT_THROW(Parsed(text), Error) << text;
}

TEST(DeviceWords, FollowTheLoggingServicesRules) {
    const Engine engine({.language = "hi"});
    DeviceFacts& facts = Device::Facts();
    facts = {.operatingSystem = "Android OS 13 / API-33", .model = "Maker Tab 8", .isAndroid = true};
    EXPECT_EQ(LoggerHelper::GetOS(), "android");
    EXPECT_EQ(LoggerHelper::GetOSVersion(), "13");
    // The first word is dropped and the rest joined, so the single word Slate below leaves
    // nothing.
    EXPECT_EQ(LoggerHelper::GetDeviceModel(), "Tab8");
    EXPECT_EQ(LoggerHelper::GetDeviceLanguage(), "unknown");
    facts = {.operatingSystem = "Plain", .model = "Slate"};
    EXPECT_EQ(LoggerHelper::GetOSVersion() + LoggerHelper::GetDeviceModel(), "");

    // The diagonals are about 26.3, 10 and 5.99 inches. The first screen is 2.2 times as long as
    // it is wide and counts as a phone despite its size.
    const std::tuple<int, int, float, const char*> screens[] = {
        {2400, 1080, 100, "phone"}, {2048, 1536, 256, "tablet"}, {1280, 800, 252, "phone"}};
    for (const auto& [width, height, dotsPerInch, variant] : screens) {
        Screen::Resize(width, height);
        facts.dotsPerInch = dotsPerInch;
        EXPECT_EQ(LoggerHelper::GetDeviceVariant(), variant) << width;
    }
}

}
}
