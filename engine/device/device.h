#pragma once

#include "engine/device/language.h"
#include "engine/device/native_bridge.h"
#include "engine/device/permissions.h"
#include "engine/device/vibrator.h"

#include <string>

namespace Quorbel {

/// What the machine says about itself. Each is read from the system on first use; a host or a test may overwrite it.
struct DeviceFacts {
    /// Name and version, separated by blanks: "Linux 6.1.0 x86_64", "Android OS 13".
    std::string operatingSystem;
    /// Maker first, then the model's words.
    std::string model;
    bool isAndroid = false;
    /// A phone or a tablet.
    bool isMobile = false;
    /// Whether `Input::Touches` can be relied on. The window makes a touch of the mouse, so a desktop counts.
    bool reportsTouches = true;
    /// Seconds east of UTC, daylight saving not included.
    int standardUtcOffset = 0;
    /// Of the screen. A desktop does not know its own, so this is the customary figure.
    float dotsPerInch = 96;
};

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// What the games ask of the display. A desktop window can't turn and the frame is always 1/60 s, so the engine only
/// keeps these for a host that can act on them.
struct DisplayWishes {
    Orientation orientation = Orientation::AutoRotation;
    bool rotateToPortrait = true;
    bool rotateToPortraitUpsideDown = true;
    bool rotateToLandscapeLeft = true;
    bool rotateToLandscapeRight = true;
    /// Drawings a second; -1 leaves it to the platform.
    int targetFrameRate = -1;
    /// Display refreshes to wait for each drawing; 0 is off.
    int verticalSyncCount = 1;
    bool neverSleep = false;
};

class Device {
public:
    /// The language of the engine's settings, else that of the user's locale.
    static Language SystemLanguage();

    static DeviceFacts& Facts();
    static const std::string& OperatingSystem() { return Facts().operatingSystem; }
    static const std::string& Model() { return Facts().model; }
    static bool IsAndroid() { return Facts().isAndroid; }
    static bool IsMobile() { return Facts().isMobile; }
    static int StandardUtcOffset() { return Facts().standardUtcOffset; }

    /// 32 hexadecimal digits, drawn once and kept in the data folder: it says nothing about the machine or its user.
    static std::string UniqueId();
    /// The library's own version text.
    static std::string AppVersion();
    /// Where saved state lives; empty when nothing is to be kept.
    static std::string DataFolder();

    static DisplayWishes& Display();
    /// Automatic rotation between the two landscape orientations, and upright portrait too when asked.
    static void AutoRotate(bool allowPortrait);
};

}
