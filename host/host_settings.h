#pragma once

#include "engine/core/per_run.h"

#include <string>

namespace Quorbel {

/// The addresses and identifiers of one deployment. An empty address is never contacted.
struct HostSettings {
    /// Those of the running library.
    static PerRun<HostSettings> Current;

    /// The production server's address is among the engine's settings.
    std::string testContentUrl;
    /// Where play records are posted; they end in "/app-logs".
    std::string logUrl;
    std::string testLogUrl;
    /// Ends in "/playlist/v1/streaming/".
    std::string playlistUrl;

    /// The host application's own package name. One that contains "amazon" selects that store's identifiers.
    std::string packageName;
    std::string googleAppId;
    std::string googleCmsId;
    std::string amazonAppId;
    std::string amazonCmsId;
};

}
