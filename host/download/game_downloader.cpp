/*
 * Downloads the package behind one label and reports to up to four callbacks. Get runs the steps
 * in order: initialize the package system, make sure that the label exists, update the catalog,
 * then fetch the bundle. Each awaited step may suspend, so the object holds references to itself
 * meanwhile. Failures become a message and a code in Fail, while success is reported from the
 * completion handler of the download, not from the end of Get.
 */
#include "host/download/game_downloader.h"

#include "engine/packages/packages.h"
#include "framework/game/run_game_setting.h"
#include "host/download/addressable_wrapper.h"
#include "host/launch/error_constant.h"
#include "host/launch/launch_constants.h"

namespace Quorbel {

using Message = ErrorConstant::ErrorMessage;
using ErrorCode = ErrorConstant::ErrorCode;

// Replaces all four callbacks at once. Each is tested before it is called, so an empty one is
// simply skipped.
void GameDownloader::SetCallback(onDownloadCompleteEvent completed, onDownloadFailure failed,
                                 onDownloadProgressEvent progressed, onNotifyDownloadStatus notify) {
    m_downloadCompleteEvent = std::move(completed);
    m_downloadFailureEvent = std::move(failed);
    m_downloadProgressEvent = std::move(progressed);
    m_NotifyDownloadStatusEvent = std::move(notify);
}

Task<> GameDownloader::RequestBundleDownload() {
    // StartDownload drops the task, so this reference keeps the object alive until the last step
    // has ended.
    const Ref<GameDownloader> keptAlive = this;
    co_await Get(RunGameSetting::GameLabel);
}

Task<> GameDownloader::Get(std::string label) {
    Log::Info("[Debug] Get");
    // Cleared before the first wait, so that the package system gets the normal content address if
    // it asks for the path during initialization.
    AddressableWrapper::isTest = false;
    try {
        co_await Packages::Initialize();
        Log::Info("[Debug] init addresable with label {}", label);
        if (!co_await IsAddresableAssetKeyExsist(label)) {
            Log::Warning("[Addressable] Not exists key:{}", label);
            Fail(Message::GAME_DOWNLOAD_ADRESSABLE_NO_KEY, ErrorCode::GAME_DOWNLOAD_ADRESSABLE_NO_KEY);
            co_return;
        }
        // CheckCatalog catches and reports its own failure and then returns normally, so the
        // bundle download follows even when the update failed.
        co_await CheckCatalog(label);
        co_await DownloadBundle(label);
    } catch (const std::exception& error) {
        Log::Warning("[Exception] {}", error.what());
        Fail(Message::GAME_DOWNLOAD_COMMONERROR, ErrorCode::GAME_DOWNLOAD_COMMONERROR);
    }
}

// A key exists if the package system finds at least one location for it.
Task<bool> GameDownloader::IsAddresableAssetKeyExsist(std::string key) {
    co_return !(co_await Packages::Locate(key)).Empty();
}

Task<> GameDownloader::CheckCatalog(std::string key) {
    Log::Info("[Debug] check update catalog start");
    try {
        // The catalog is updated whatever the check answers; the answer only selects the log
        // lines.
        if (co_await Packages::CheckForUpdate()) {
            // The label's cached archive stays until the one that supersedes it has arrived whole, which then takes
            // its place: an update that fails leaves the last good content to play.
            co_await Packages::UpdateCatalog();
            Log::Info("[Debug] end update catalog addresable");
        } else {
            Log::Info("[Debug] updateHandle start");
            co_await Packages::UpdateCatalog();
            Log::Info("[Debug] updateHandle end");
        }
    } catch (const std::exception& error) {
        Log::Warning("[Exception] check catalog : {}", error.what());
        Fail(Message::GAME_DOWNLOAD_ADRESSABLE_CATALOG, ErrorCode::GAME_DOWNLOAD_ADRESSABLE_CATALOG);
    }
}

Task<> GameDownloader::DownloadBundle(std::string key) {
    try {
        const int64_t size = co_await Packages::DownloadSize(key);
        Log::Info("Bundle Size:{}", size);
        // Must come before the download starts, because the completion handler passes on the state
        // set here. A size of 0 means that nothing is left to fetch, which counts as
        // ALREADY_DOWNLOADED.
        CheckDownloadState(size);
        m_asyncDownload = Packages::Download(key);
        // The handler holds a counted reference, so the object is still there when the download
        // completes.
        m_asyncDownload.OnCompleted(
            [self = Ref(this)](const PackageDownload& done) { self->CompletedBundleDownload(done); });
        // Progress is reported after each frame's wait, so the last report can come once the
        // download is done. A download that is done at once reports none.
        while (!m_asyncDownload.IsDone()) {
            co_await NextFrame();
            if (m_downloadProgressEvent)
                m_downloadProgressEvent(m_asyncDownload.Progress());
            Log::Info("Downloading{}", FlagText(m_asyncDownload.IsDone()));
        }
        // Sent when the download has ended, whether it succeeded or not; the result itself travels
        // through CompletedBundleDownload.
        if (m_NotifyDownloadStatusEvent)
            m_NotifyDownloadStatusEvent(false);
    } catch (const std::exception& error) {
        FailBundle(error.what());
    }
}

void GameDownloader::CheckDownloadState(int64_t size) {
    downloadState = size == 0 ? CommonConstant::ALREADY_DOWNLOADED : CommonConstant::NEW_DOWNLOADED;
}

void GameDownloader::CompletedBundleDownload(const PackageDownload& download) {
    Log::Info(download.Succeeded() ? "Succeeded" : "Failed");
    if (!download.Succeeded())
        FailBundle(download.Failure());
    else if (m_downloadCompleteEvent)
        m_downloadCompleteEvent(downloadState);
}

void GameDownloader::DownloadExceptionHandler(const PackageDownload&, const ContentFailure& failure) {
    // The flag is tested before the text, so an invalid key is reported even if its text contains
    // a harmless message.
    if (failure.invalidKey) {
        Log::Warning("[Addressable] Not exists key");
        return Fail(Message::GAME_DOWNLOAD_ADRESSABLE_NO_KEY, ErrorCode::GAME_DOWNLOAD_ADRESSABLE_NO_KEY);
    }
    Log::Warning("[Exception] {}", failure.text);
    for (const char* harmless : {Message::GAME_DOWNLOAD_ADRESSABLE_UPDATE_NOT_AVAILABLE,
                                 Message::GAME_DOWNLOAD_ADRESSABLE_CHAINOPERATION_FAILED}) {
        // The message may stand anywhere in the text. Such a failure is logged but not passed to
        // the callback.
        if (failure.text.find(harmless) != std::string::npos)
            return;
    }
    Fail(Format("{} : {}", Message::GAME_DOWNLOAD_COMMONERROR, failure.text), ErrorCode::GAME_DOWNLOAD_COMMONERROR);
}

void GameDownloader::Fail(const std::string& message, int code) const {
    if (m_downloadFailureEvent)
        m_downloadFailureEvent(message, code);
}

void GameDownloader::FailBundle(const std::string& reason) const {
    // The reason goes only to the log; the callback gets the fixed bundle message and code.
    Log::Warning("[Exception] download bundle : {}", reason);
    Fail(Message::GAME_DOWNLOAD_ADRESSABLE_BUNDLE, ErrorCode::GAME_DOWNLOAD_ADRESSABLE_BUNDLE);
}

}
