/*
 * Answers questions about the device and its screen, and passes scene loading on to `Scenes`.
 */
#include "framework/util/common_utils.h"

#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"

#include <cmath>

namespace Quorbel::Util::UtilAPI {

void CommonUtils::LoadSceneAsync(const std::string& sceneName) {
    Scenes::LoadAsync(sceneName);
}

std::string CommonUtils::GetDeviceName() {
    return Device::Model();
}

float CommonUtils::GetDeviceWidth() {
    return Screen::Size().x;
}

float CommonUtils::GetDeviceHeight() {
    return Screen::Size().y;
}

float CommonUtils::DeviceDiagonalSizeInInches() {
    return std::hypot(GetDeviceWidth(), GetDeviceHeight()) / Device::Facts().dotsPerInch;
}

bool CommonUtils::IsTablet() {
    const int width = Screen::Width(), height = Screen::Height();
    // The shape test keeps long phones out: 2048 by 1536 passes, as 2048 is below 3072, while 2400
    // by 1080 fails, as 2400 exceeds 2160.
    return DeviceDiagonalSizeInInches() > 6.5f && std::max(width, height) < 2 * std::min(width, height);
}

}
