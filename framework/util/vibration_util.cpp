#include "framework/util/vibration_util.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "framework/util/text.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// Android 8 is API level 26, the first with amplitudes.
constexpr int OLDEST_ANDROID = 8;

PerRun<bool> isInitialized;

bool IsAndroidTooOld() {
    for (const std::string& word : SplitText(Device::OperatingSystem(), ' ')) {
        if (const std::optional<int> version = ParseInt(SplitText(word, '.').front()))
            return Device::IsAndroid() && *version < OLDEST_ANDROID;
    }
    return false;
}

VibrationPattern PatternOf(VibrationType type) {
    // clang-format off
    switch (type) {
    case VibrationType::Peek: return {{5, 150}};
    case VibrationType::Pop: return {{10, 220}};
    case VibrationType::Nope: return {{15, 150}, {60, 0}, {15, 150}, {60, 0}, {15, 150}};
    case VibrationType::Heavy: return {{40, 255}};
    case VibrationType::Medium: return {{25, 170}};
    case VibrationType::Light: return {{15, 90}};
    case VibrationType::Rigid: return {{10, 255}};
    case VibrationType::Soft: return {{50, 60}};
    case VibrationType::Error: return {{30, 200}, {50, 0}, {30, 200}, {50, 0}, {60, 255}};
    case VibrationType::Success: return {{20, 100}, {80, 0}, {30, 200}};
    case VibrationType::Warning: return {{0, 0}, {30, 150}, {80, 0}, {30, 100}};
    case VibrationType::Default: break;
    }
    // clang-format on
    return {{500}};
}

}

void VibrationUtil::Init() {
    isInitialized = false;
    try {
        if (!Vibrator::IsPresent()) {
            Log::Info("Vibration Utility - {0}", "This device has no vibrator");
        } else if (IsAndroidTooOld()) {
            Log::Info("Vibration Utility - {0}", "Vibration needs Android API level 26");
        } else {
            Log::Info("Vibration Utility - Initialized Successfully {0}", Device::Model());
            isInitialized = true;
        }
    } catch (const std::exception& failure) {
        Log::Info("Vibration Utility - Failed to Initialize : {0}", failure.what());
    }
}

void VibrationUtil::Vibrate(VibrationType type, float intensity) {
    if (!Device::IsMobile())
        return;
    if (!*isInitialized)
        return Log::Warning("Vibration Util : Vibrator is null. Initialize First");
    if (!Vibrator::IsPresent())
        return Log::Info("Vibration Util - Your device does not support Vibration");
    VibrationPattern pattern = PatternOf(type);
    for (VibrationStep& step : pattern) {
        if (step.amplitude != VibrationStep::DEFAULT_AMPLITUDE)
            step.amplitude = static_cast<int>(std::lround(step.amplitude * std::clamp(intensity, 0.0f, 1.0f)));
    }
    Vibrator::Play(pattern);
}

}
