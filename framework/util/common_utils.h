#pragma once

#include <cstdint>
#include <string>

namespace Quorbel::Util::UtilAPI {

class CommonUtils {
public:
    /// Returns at once; the scene replaces the open one when it is ready.
    static void LoadSceneAsync(const std::string& sceneName);
    static void LoadSceneAsyncWithTimeGap(const std::string& sceneName) { LoadSceneAsync(sceneName); }

    static float BToKb(std::int64_t bytes) { return static_cast<float>(bytes) / 1000; }

    static std::string GetDeviceName();
    /// Pixels of the screen.
    static float GetDeviceWidth();
    static float GetDeviceHeight();
    static float DeviceDiagonalSizeInInches();
    /// Over 6.5 inches, and less than twice as long as it is wide.
    static bool IsTablet();
};

}

namespace Quorbel {

using Util::UtilAPI::CommonUtils;

}
