#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorbel {

struct EngineSettings {
    std::optional<std::uint64_t> seed; ///< Without one, the clock seeds the run.
    int width = 1280;                  ///< Pixels of the screen at the start.
    int height = 720;
    bool headless = true;    ///< No window and no sound device.
    bool lockstep = false;   ///< Nothing depends on real time, so that a seed and a list of touches replay exactly.
    bool verbose = false;    ///< The Info lines of the log are shown.
    std::string dataDir;     ///< The cache and the saved state; empty keeps nothing.
    std::string contentUrl;  ///< The folder that holds catalog.json.
    std::string builtinPath; ///< The archive of built-in resources and scenes.
    std::string language;    ///< A code such as "ko" in place of the system's language.
    std::string tableKey;    ///< Key material of the enciphered tables (engine/crypto/cipher.h); never logged.
};

/// The screen, in pixels from its lower left corner.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }
    /// What no notch or rounded corner covers.
    static Rect SafeArea();

    /// For the window. The safe area becomes the whole screen again.
    static void Resize(int width, int height);
    static void SetSafeArea(Rect area);
};

}
