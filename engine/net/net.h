#pragma once

#include "engine/net/request.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Quorbel {

struct TransferState;

/// A handle to one transfer; copies share it, and dropping them all does not stop it. What it reports changes only at
/// the start of a frame, and never in the frame that began it.
///
///     Transfer transfer = Net::Get(url);
///     co_await Until([transfer] { return transfer.IsDone(); });
class Transfer {
public:
    /// No transfer: it reads as done and cancelled.
    Transfer();

    bool IsDone() const;
    /// `Pending` until done.
    const NetResponse& Response() const;
    bool Succeeded() const { return Response().Succeeded(); }

    int64_t ReceivedBytes() const;
    /// The size that the server announced; 0 while unknown.
    int64_t TotalBytes() const;
    /// 0 to 1; 0 while the size is unknown, 1 after a success.
    float Progress() const;

    /// Asks it to stop. It ends soon after as `Cancelled`, unless it had finished already.
    void Cancel() const;

private:
    friend class Net;

    std::shared_ptr<TransferState> m_state;
};

/// HTTP, FTP and file transfers that never block a frame and always end. In lockstep the frame after the request waits
/// for the answer, so replays are exact. Unloading the engine cancels what still runs, without calling back.
class Net {
public:
    using Callback = std::function<void(const Transfer&)>;

    /// The callbacks run on the main thread at the start of a frame: `onProgress` when more has arrived, `onDone` once.
    static Transfer Start(NetRequest request, Callback onDone = {}, Callback onProgress = {});
    static Transfer Get(std::string url, Schemes schemes = Schemes::Web);
    static Transfer Post(std::string url, std::string body, std::string contentType);

    /// The "file://" address of a path.
    static std::string FileUrl(const std::string& path);
    /// The address without any user name and password in it, fit for the log.
    static std::string WithoutLogin(std::string_view url);
};

}
