#pragma once

#include <string>

namespace Quorbel {

/// The device's facts in the words of the logging service.
struct LoggerHelper {
    enum class DEVICE_VARIANT { phone, tablet, iphone, ipad };

    /// The first word of the system's name, in lower case.
    static std::string GetOS();
    static std::string GetOSVersion();
    /// "tablet" for a screen above 6.5 inches that is less than twice as long as wide, else "phone".
    static std::string GetDeviceVariant();
    static float DeviceDiagonalSizeInInches();
    /// A code such as "ko" or "zh-TW"; "unknown" for a language that the service does not list.
    static std::string GetDeviceLanguage();
    static std::string GetDeviceCountry() { return GetDeviceLanguage(); }
    /// Seconds east of UTC, without daylight saving.
    static int GetDeviceTimezone();
    static std::string GetAppVersion();
    static std::string GetDeviceID();
    static std::string GetDeviceName();
    /// The model without its maker, and without blanks.
    static std::string GetDeviceModel();
    /// Local time, as "2024-01-31 23:59:59".
    static std::string GetDeviceTime();

    static std::string GetRawCode() { return "R01"; }
    static std::string GetSourceFromUiAction(int uiAction);
    static std::string GetFromZentro() { return "zentro"; }
};

}
