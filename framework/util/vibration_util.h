#pragma once

namespace Quorbel {

enum class VibrationType {
    Default = 1352,
    Peek = 1519,
    Pop,
    Nope,
    Heavy,
    Medium,
    Light,
    Rigid,
    Soft,
    Error,
    Success,
    Warning,
};

class VibrationUtil {
public:
    /// Where there is no usable vibrator it logs why, and vibration stays off.
    static void Init();
    /// `intensity` runs from 0 to 1. Does nothing except on a phone or a tablet.
    static void Vibrate(VibrationType type, float intensity = 1);
};

}
