/*
 * Joins a configured base address and a path, dropping the slashes at the end of the base.
 */
#include "host/host_settings.h"

namespace Quorbel {

PerRun<HostSettings> HostSettings::Current;

std::string HostSettings::Endpoint(std::string_view address, std::string_view path) {
    if (address.empty())
        return {};
    while (address.ends_with('/'))
        address.remove_suffix(1);
    return std::string(address).append(path);
}

}
