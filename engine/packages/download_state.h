/*
 * Holds a download's outcome, its progress and the callbacks that take a `PackageDownload`.
 */
#pragma once

#include "engine/packages/package_download.h"

#include <vector>

namespace Quorbel {

struct DownloadState {
    bool done = false;
    std::string failure;
    float progress = 0;
    std::vector<std::function<void(const PackageDownload&)>> listeners;
};

}
