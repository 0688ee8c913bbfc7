#pragma once

#include "engine/routine/task.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorbel {

struct DownloadState;

/// A handle to the download of a label or key; copies share it, and dropping them all does not stop it.
class PackageDownload {
public:
    /// No download: it reads as done and failed.
    PackageDownload();
    explicit PackageDownload(std::shared_ptr<DownloadState> state);

    bool IsDone() const;
    bool Succeeded() const;
    /// Why it failed; empty otherwise.
    const std::string& Failure() const;
    /// 0 to 1, by bytes. It never falls, and is 1 after a success.
    float Progress() const;

    /// Called once when it ends, well or badly; at once when it has ended already.
    void OnCompleted(std::function<void(const PackageDownload&)> listener) const;
    /// Completes with the download, and fails as it does.
    Task<> Completion() const;

private:
    std::shared_ptr<DownloadState> m_state;
};

}
