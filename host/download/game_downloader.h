#pragma once

#include "engine/packages/package_download.h"
#include "engine/routine/task.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorbel {

/// Brings the package of the chosen game onto the device. Once started it goes on to the end, even if its owner lets
/// go.
class GameDownloader : public Object {
public:
    using onDownloadCompleteEvent = std::function<void(int downloadState)>;
    /// Only after 403 does the download go on.
    using onDownloadFailure = std::function<void(const std::string& failureMessage, int errorCode)>;
    /// Once a frame while the package downloads.
    using onDownloadProgressEvent = std::function<void(float progress)>;
    using onNotifyDownloadStatus = std::function<void(bool downloadStatus)>;

    /// A failure that the package system reports to nobody in particular.
    struct ContentFailure {
        std::string text;
        bool invalidKey = false;
    };

    /// Any may be empty.
    void SetCallback(onDownloadCompleteEvent completed, onDownloadFailure failed, onDownloadProgressEvent progressed,
                     onNotifyDownloadStatus notify);
    /// Downloads `RunGameSetting::GameLabel`, and returns at once.
    void StartDownload() { RequestBundleDownload(); }

    Task<> RequestBundleDownload();
    Task<> Get(std::string label);
    Task<bool> IsAddresableAssetKeyExsist(std::string key);
    Task<> CheckCatalog(std::string key);
    Task<> DownloadBundle(std::string key);
    void CheckDownloadState(int64_t size);
    void CompletedBundleDownload(const PackageDownload& download);
    /// Turns such a failure into error 402 or 400, unless it is a harmless one. The launch does not install it.
    void DownloadExceptionHandler(const PackageDownload& download, const ContentFailure& failure);

private:
    void Fail(const std::string& message, int code) const;
    void FailBundle(const std::string& reason) const;

    PackageDownload m_asyncDownload;
    int downloadState = 0;
    onDownloadCompleteEvent m_downloadCompleteEvent;
    onDownloadFailure m_downloadFailureEvent;
    onDownloadProgressEvent m_downloadProgressEvent;
    onNotifyDownloadStatus m_NotifyDownloadStatusEvent;
};

}
