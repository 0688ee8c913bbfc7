/*
 * Fetches remote files to disk through `Net::Start`, which returns a `Transfer` to watch.
 * `DownloadFile` awaits an FTP transfer and gives back its status line. `Download` and
 * `CoDownload` share `FileRequest`, accept web and FTP addresses, and report through callbacks
 * that may be empty.
 */
#include "framework/util/assist_util.h"

#include "engine/core/log.h"
#include "engine/store/files.h"

#include <cctype>

namespace Quorbel {
namespace {

/// Enough for a long video.
constexpr std::int64_t MAX_FILE_BYTES = std::int64_t{8} << 30;

NetRequest FileRequest(const std::string& url, const std::string& output, const std::string& id,
                       const std::string& pw) {
    NetRequest request{
        .url = url, .schemes = Schemes::Web | Schemes::Ftp, .outputPath = output, .maxBytes = MAX_FILE_BYTES};
    // A login is sent when both halves are given; a name without a password goes out as no login.
    if (!id.empty() && !pw.empty()) {
        request.user = id;
        request.password = pw;
    }
    return request;
}

int PercentOf(const Transfer& transfer) {
    // The cast cuts the fraction off: a progress of 0.756 gives 75.
    return static_cast<int>(transfer.Progress() * 100);
}

/// A file's path as part of an address.
std::string Escaped(std::string_view path) {
    std::string escaped;
    // `unsigned char` matters: `std::isalnum` is undefined for negative values, which bytes of
    // UTF-8 text can be.
    for (unsigned char character : path) {
        // The slash stays plain so that folders survive: "a/my file" becomes "a/my%20file".
        const bool plain = std::isalnum(character) || std::string_view("/.-_~").find(character) != path.npos;
        escaped += plain ? std::string(1, character) : Format("%{:02X}", static_cast<int>(character));
    }
    return escaped;
}

}

// The texts are taken by value because the coroutine still uses them after it has been suspended.
// A failed transfer gives the empty text.
Task<std::string> AssistUtil::DownloadFile(std::string ftpPath, std::string FileNameToDownload, std::string userName,
                                           std::string password, std::string tempDirPath) {
    const std::string url = Format("{0}/{1}", ftpPath, Escaped(FileNameToDownload));
    const Transfer transfer = Net::Start({.url = url,
                                          .schemes = Schemes::Ftp,
                                          .user = userName,
                                          .password = password,
                                          .outputPath = Files::Join(tempDirPath, Files::NameOf(FileNameToDownload)),
                                          .maxBytes = MAX_FILE_BYTES,
                                          .useProxy = false});
    co_await Until([transfer] { return transfer.IsDone(); });
    if (transfer.Succeeded())
        co_return transfer.Response().statusLine;
    Log::Info("{}: {}", Net::WithoutLogin(url), transfer.Response().error);
    co_return std::string();
}

void AssistUtil::Download(const std::string& url, const std::string& output, std::function<void(int)> callbackProgress,
                          const std::string& id, const std::string& pw) {
    Net::Start(FileRequest(url, output, id, pw), {}, [callbackProgress](const Transfer& transfer) {
        if (callbackProgress)
            callbackProgress(PercentOf(transfer));
    });
}

Routine AssistUtil::CoDownload(std::string url, std::string output, ProgressCallback callbackProgress,
                               CompleteCallback callbackComplete, std::string id, std::string pw) {
    // The folder has to exist before the transfer writes into it.
    Files::MakeFolder(Files::FolderOf(output));
    const Transfer client = Net::Start(FileRequest(url, output, id, pw), [callbackComplete](const Transfer& done) {
        if (callbackComplete)
            callbackComplete(done, done.Succeeded(), done.Response().error);
    });
    // Ends once the transfer is done, so the end is told by `callbackComplete`, not by a last
    // percentage.
    while (!client.IsDone()) {
        if (callbackProgress)
            callbackProgress(client, PercentOf(client));
        co_await NextFrame();
    }
}

}
