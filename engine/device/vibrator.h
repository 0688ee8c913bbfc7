#pragma once

#include <functional>
#include <vector>

namespace Quorbel {

/// One stretch of a vibration.
struct VibrationStep {
    static constexpr int DEFAULT_AMPLITUDE = -1;

    int milliseconds = 0;
    /// 0 (a rest) to 255, or the device's own.
    int amplitude = DEFAULT_AMPLITUDE;

    bool operator==(const VibrationStep&) const = default;
};

using VibrationPattern = std::vector<VibrationStep>;

/// The device's vibrator. Without one, every call does nothing.
class Vibrator {
public:
    static bool IsPresent();
    /// Plays the steps once, in place of what was playing.
    static void Play(const VibrationPattern& pattern);
    /// One plain buzz of half a second.
    static void Vibrate() { Play({{500}}); }
    static void Stop() { Play({}); }

    /// For the host; holds until the engine unloads.
    static void SetMotor(std::function<void(const VibrationPattern&)> motor);
};

}
