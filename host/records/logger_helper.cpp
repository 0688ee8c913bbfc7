/*
 * Puts what `Device`, `Screen` and `PlayClock` report into the forms that play records use. The
 * methods keep no state, so they can be called in any order. System name and version are cut from
 * one text by `WordOf`, and the variant is judged from the shape and size of the screen.
 */
#include "host/records/logger_helper.h"

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <sstream>

namespace Quorbel {
namespace {

constexpr float LARGEST_PHONE_INCHES = 6.5f;

/// Counting from 0; empty when there are too few.
std::string WordOf(const std::string& text, int index) {
    // Splits at single blanks, so two in a row count an empty word between them. Word 1 of "Linux
    // 6.1" is "6.1", and word 2 is empty.
    std::istringstream words(text);
    std::string word;
    for (int i = 0; i <= index; ++i) {
        if (!std::getline(words, word, ' '))
            return {};
    }
    return word;
}

std::string NameOf(LoggerHelper::DEVICE_VARIANT variant) {
    // The enumerator's value is the index here, so this order must follow that of
    // `DEVICE_VARIANT`.
    constexpr const char* NAMES[] = {"phone", "tablet", "iphone", "ipad"};
    return NAMES[static_cast<int>(variant)];
}

}

std::string LoggerHelper::GetOS() {
    std::string name = WordOf(Device::OperatingSystem(), 0);
    // The letter is taken as unsigned because `tolower` is undefined for a negative `char`, as in
    // UTF-8 text.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

std::string LoggerHelper::GetOSVersion() {
    return WordOf(Device::OperatingSystem(), Device::IsAndroid() ? 2 : 1);
}

std::string LoggerHelper::GetDeviceVariant() {
    // The braces matter: `minmax` of a list returns copies, while the form with two arguments
    // would keep references to temporaries.
    const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
    // A screen of 1080 by 2400 is a phone at whatever size, since 2400 is not below 2160. One of
    // 1600 by 2560 passes, and its diagonal decides.
    const bool tablet = longer < 2 * shorter && DeviceDiagonalSizeInInches() > LARGEST_PHONE_INCHES;
    return NameOf(tablet ? DEVICE_VARIANT::tablet : DEVICE_VARIANT::phone);
}

float LoggerHelper::DeviceDiagonalSizeInInches() {
    return std::hypot(Screen::Size().x, Screen::Size().y) / Device::Facts().dotsPerInch;
}

std::string LoggerHelper::GetDeviceLanguage() {
    const Language language = Device::SystemLanguage();
    const std::string code = CodeOf(language);
    return code.empty() || language == Language::Hindi ? "unknown" : code;
}

int LoggerHelper::GetDeviceTimezone() {
    return Device::StandardUtcOffset();
}

std::string LoggerHelper::GetAppVersion() {
    return Device::AppVersion();
}

std::string LoggerHelper::GetDeviceID() {
    return Device::UniqueId();
}

std::string LoggerHelper::GetDeviceName() {
    return Device::Model();
}

std::string LoggerHelper::GetDeviceModel() {
    std::string model = Device::Model();
    // The blank stays in front after this and goes with the others: "Acme Tab 10" becomes " Tab
    // 10", then "Tab10".
    model.erase(0, model.find(' '));
    std::erase(model, ' ');
    return model;
}

std::string LoggerHelper::GetDeviceTime() {
    const std::time_t now = PlayClock::UnixSeconds();
    std::tm local = {};
    localtime_r(&now, &local);
    char text[32];
    // `strftime` returns the number of characters written, here 19, which becomes the length of
    // the string.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local)};
}

std::string LoggerHelper::GetSourceFromUiAction(int uiAction) {
    constexpr const char* SOURCES[] = {"none", "next", "prev", "replay"};
    // Any action outside 1 to 3 falls back to index 0, "none", which keeps the index inside the
    // table.
    return SOURCES[uiAction >= 1 && uiAction <= 3 ? uiAction : 0];
}

}
