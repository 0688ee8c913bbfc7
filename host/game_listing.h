#pragma once

#include "host/run_settings.h"

#include <string>
#include <vector>

namespace Quorbel {

/// A request that this build takes from a host.
struct OfferedRequest {
    std::string type, topic, key;
    /// What it leads to as the first request of a run.
    RunSettings settings;
};

/// A button of the developer launcher.
struct LauncherEntry {
    /// Its name in `GameInfos`.
    std::string name;
    /// What it leads to as the first press of a run. The label is empty where the entry names no game.
    RunSettings settings;
};

// These need no started library, and leave a running one as they found it.

std::vector<OfferedRequest> OfferedRequests();
std::vector<LauncherEntry> LauncherEntries();

/// The smallest launch request for a game, as JSON.
std::string LaunchRequestFor(const std::string& type, const std::string& topic, const std::string& key);

}
