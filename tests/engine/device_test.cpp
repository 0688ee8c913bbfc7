/*
 * Checks what the engine learns from its host: the language from a code in the settings, and the
 * native methods, motor and permission service that a host registers. Those registrations belong
 * to the running engine, so a second engine in the same process starts without them.
 */
#include "engine/device/device.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace Quorbel {

TEST(Device, ReadsLanguageCodesAndLocales) {
    // Case, the separator and an encoding suffix make no difference, as in ES_mx.UTF-8. For
    // Chinese the script or region picks the variant, and bare zh stays general.
    const std::pair<const char*, Language> cases[] = {{"ko", Language::Korean},
                                                      {"pt-BR", Language::Portuguese},
                                                      {"ES_mx.UTF-8", Language::Spanish},
                                                      {"zh", Language::Chinese},
                                                      {"zh-Hans", Language::ChineseSimplified},
                                                      {"zh_TW.UTF-8", Language::ChineseTraditional},
                                                      {"C.UTF-8", Language::English},
                                                      {"hi", Language::Hindi},
                                                      {"xx", Language::Unknown}};
    for (const auto& [code, language] : cases) {
        // The code is given at the start, so each case needs an engine of its own.
        Engine engine({.language = code});
        EXPECT_EQ(Device::SystemLanguage(), language) << code;
    }
}

TEST(Device, WhatTheHostOffersLastsForOneRun) {
    std::vector<VibrationPattern> played;
    {
        // Ends with this block, and what is registered below ends with it.
        Engine engine;
        NativeBridge::Define("Host", "instance").Define("twice", [](const NativeArguments& arguments) {
            return NativeValue(2 * std::get<int>(arguments[0]));
        });
        Vibrator::SetMotor([&](const VibrationPattern& pattern) { played.push_back(pattern); });
        Permissions::SetService({.isGranted = [](const std::string&) { return false; }});

        EXPECT_EQ(NativeBridge::StaticField("Host", "instance").Call("twice", {21}), NativeValue(42));
        EXPECT_THROW(NativeBridge::StaticField("Host", "instance").Call("thrice"), Error);
        EXPECT_FALSE(Permissions::IsGranted("microphone"));
        Vibrator::Vibrate();
    }
    Engine engine;
    EXPECT_THROW(NativeBridge::StaticField("Host", "instance"), Error);
    // With no service set a permission counts as granted, the opposite of what the first run's
    // service answered.
    EXPECT_TRUE(Permissions::IsGranted("microphone"));
    Vibrator::Vibrate();
    // Still the one pattern of the first run: the second Vibrate did not reach the old motor.
    EXPECT_EQ(played.size(), 1u);
}

}
