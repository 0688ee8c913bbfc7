/*
 * Hands patterns to the one function the host sets; an empty pattern is handed over too, which is
 * how `Stop` reaches it.
 */
#include "engine/device/vibrator.h"

#include "engine/core/per_run.h"

namespace Quorbel {
namespace {

PerRun<std::function<void(const VibrationPattern&)>> hostMotor;

}

bool Vibrator::IsPresent() {
    return static_cast<bool>(*hostMotor);
}

void Vibrator::Play(const VibrationPattern& pattern) {
    if (IsPresent())
        (*hostMotor)(pattern);
}

void Vibrator::SetMotor(std::function<void(const VibrationPattern&)> motor) {
    *hostMotor = std::move(motor);
}

}
