/*
 * Gathers facts about the machine, the display settings asked for and an id for the device. The
 * facts and the id are worked out on first use and then kept for the run, the id also in a file
 * when there is a data folder. Display hands out shared state, which AutoRotate changes in place.
 */
#include "engine/device/device.h"

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/store/files.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <sys/utsname.h>

namespace Quorbel {
namespace {

constexpr const char* VERSION = "1.0.0";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr size_t ID_LENGTH = 32;

// The optional tells facts not yet read from facts that were read but are blank.
PerRun<std::optional<DeviceFacts>> facts;
PerRun<DisplayWishes> display;
PerRun<std::string> uniqueId;

std::string FirstLineOf(const std::string& path) {
    const std::string text = Files::Read(path, 1 << 16).value_or("");
    // Without a line break find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\n'));
}

DeviceFacts ReadFacts() {
    DeviceFacts read;
    // Zeroed first, so that a failing uname leaves empty strings to join and not stray bytes.
    utsname system{};
    uname(&system);
    read.operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine;

    const std::string maker = FirstLineOf("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    read.model = maker.empty() || product.empty() ? "Generic Computer" : maker + " " + product;

    tzset();
    // timezone is set by tzset and counts seconds west of UTC, so its sign is turned: an hour east
    // is -3600 there and 3600 here.
    read.standardUtcOffset = static_cast<int>(-timezone);
    return read;
}

std::string DrawId() {
    // Not the engine's generator: the same seed must not give two devices the same name.
    std::random_device entropy;
    std::string id(ID_LENGTH, '0');
    // 16 digits divide the generator's range evenly, so the remainder favours none of them.
    for (char& digit : id)
        digit = HEX_DIGITS[entropy() % HEX_DIGITS.size()];
    return id;
}

}

Language Device::SystemLanguage() {
    if (const std::string& chosen = Engine::Settings().language; !chosen.empty())
        return LanguageFromCode(chosen);
    // In the order of precedence that POSIX gives these variables; an empty one is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageFromCode(locale);
    return Language::English;
}

DeviceFacts& Device::Facts() {
    // Filled once, so what a host writes through the returned reference isn't overwritten by a
    // later call.
    if (!*facts)
        *facts = ReadFacts();
    return **facts;
}

std::string Device::UniqueId() {
    if (!uniqueId->empty())
        return *uniqueId;
    // Without a data folder the id is neither read nor written, and lasts only for the run.
    const bool kept = !DataFolder().empty();
    const std::string path = Files::Join(DataFolder(), "device_id");
    std::string id = kept ? FirstLineOf(path) : "";
    // A missing or cut file fails this test and gets a fresh id, and so does one with upper-case
    // digits.
    if (id.size() != ID_LENGTH || id.find_first_not_of(HEX_DIGITS) != std::string::npos) {
        id = DrawId();
        if (kept)
            Files::Write(path, id + "\n");
    }
    return *uniqueId = id;
}

std::string Device::AppVersion() {
    return VERSION;
}

std::string Device::DataFolder() {
    return Engine::Settings().dataDir;
}

DisplayWishes& Device::Display() {
    return *display;
}

// Sets the mode and all four flags, so nothing from an earlier call stays; upside-down portrait is
// off either way.
void Device::AutoRotate(bool allowPortrait) {
    display->orientation = Orientation::AutoRotation;
    display->rotateToLandscapeLeft = true;
    display->rotateToLandscapeRight = true;
    display->rotateToPortrait = allowPortrait;
    display->rotateToPortraitUpsideDown = false;
}

}
