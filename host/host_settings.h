#pragma once

#include "engine/core/per_run.h"

#include <string>
#include <string_view>

namespace Quorbel {

/// The addresses and identifiers of one deployment. An empty address is never contacted.
struct HostSettings {
    /// Those of the running library.
    static PerRun<HostSettings> Current;

    /// The production server's address is among the engine's settings.
    std::string testContentUrl;
    /// The logging service, such as "https://logs.example.com", whose path "/app-logs" takes the play records.
    std::string logUrl;
    std::string testLogUrl;
    /// The playlist service, whose path "/playlist/v1/streaming/" gives the list.
    std::string playlistUrl;

    /// The host application's own package name. One that contains "amazon" selects that store's identifiers.
    std::string packageName;
    std::string googleAppId;
    std::string googleCmsId;
    std::string amazonAppId;
    std::string amazonCmsId;

    /// The path on the service at `address`; nothing when there is no address.
    static std::string Endpoint(std::string_view address, std::string_view path);
};

}
