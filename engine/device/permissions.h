#pragma once

#include <functional>
#include <string>

namespace Quorbel {

/// Runtime permissions, by the platform's names ("android.permission.RECORD_AUDIO").
/// Where the host supplies no service, as on a desktop, everything is granted.
class Permissions {
public:
    struct Service {
        std::function<bool(const std::string& name)> isGranted;
        /// Shows the platform's dialog, which holds the focus until it is answered.
        std::function<void(const std::string& name)> request;
    };

    static bool IsGranted(const std::string& name);
    /// Asks the user and returns at once.
    static void Request(const std::string& name);

    /// For the host; holds until the engine unloads.
    static void SetService(Service service);
};

}
