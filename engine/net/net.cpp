/*
 * Runs each transfer on its own thread and shows the outcome to the main thread only in a frame
 * hook. Starting one adds it to a per-run list; the hook then copies the job's atomics into the
 * state that its handles share, and moves the response over once the job has finished. Handles
 * read only that shared state, so they need no lock. In lockstep the thread is started and joined
 * inside the hook, which pins the outcome to a fixed frame.
 */
#include "engine/net/net.h"

#include "engine/core/background.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/rest.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/net/job.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace Quorbel {

/// What the main thread knows of a transfer.
struct TransferState {
    NetResponse response;
    int64_t received = 0;
    int64_t total = 0;
    // Set through a handle; the job learns of it at the next report.
    bool cancelAsked = false;
};

namespace {

/// A transfer that has not been reported as done. Destroying it stops its thread.
class Running {
public:
    Running(NetRequest request, Transfer handle, TransferState& state, Net::Callback onDone, Net::Callback onProgress)
        : m_job(std::move(request)), m_handle(std::move(handle)), m_state(state), m_onDone(std::move(onDone)),
          m_onProgress(std::move(onProgress)), m_frameAsked(Time::FrameCount()) {
        // In lockstep the work waits for the next frame, so that a cancel can't race with it.
        if (!Engine::Settings().lockstep)
            Launch();
    }

    // The flag goes up before the join, and the join must come before the members go, since the
    // thread uses `m_job`. A transfer not yet reported then reads as cancelled, without a
    // callback.
    ~Running() {
        m_job.cancelled = true;
        Wait();
        if (!m_handle.IsDone())
            m_state.response = Transfer().Response();
    }

    bool IsDone() const { return m_handle.IsDone(); }

    void Report() {
        // A transfer started by a callback is reached by the same pass of the hook, and must show
        // nothing until the next frame.
        if (m_frameAsked == Time::FrameCount())
            return;
        // Passed on before a lockstep launch, so a cancel from the frame of the request is already
        // there when the job runs.
        m_job.cancelled = m_state.cancelAsked;
        if (!m_launched) {
            const auto start = std::chrono::steady_clock::now();
            Launch();
            Wait();
            Background::AddLockstepWait(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // Read before the byte counts: were it read after them, a job ending in between would be
        // reported as done with its last progress missed.
        const bool finished = m_job.finished;
        const int64_t before = std::exchange(m_state.received, m_job.received);
        m_state.total = m_job.total;
        if (m_state.received != before)
            Notify(m_onProgress);
        if (finished) {
            // Moved before the callback, which thus finds the handle done and the response
            // complete.
            m_state.response = std::move(m_job.response);
            Notify(m_onDone);
        }
    }

private:
    void Launch() {
        m_launched = true;
        m_thread = std::thread([this] {
            // Writing to a connection that the peer has closed must not end the host's process.
            sigset_t brokenPipe;
            // The mask holds for this thread alone; such a write then fails with an error instead
            // of raising the signal.
            sigemptyset(&brokenPipe);
            sigaddset(&brokenPipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
            m_job.Run();
        });
    }

    void Wait() {
        if (m_thread.joinable())
            m_thread.join();
    }

    void Notify(const Net::Callback& callback) const {
        if (callback)
            Guard([&] { callback(m_handle); });
    }

    NetJob m_job;
    Transfer m_handle;
    // Kept alive by `m_handle`, which shares its ownership.
    TransferState& m_state;
    Net::Callback m_onDone;
    Net::Callback m_onProgress;
    int64_t m_frameAsked;
    bool m_launched = false;
    std::thread m_thread;
};

// Held by pointer, so a transfer stays in place while its thread runs and while a callback makes
// the vector grow.
PerRun<std::vector<std::unique_ptr<Running>>> running;

const FrameHook reportTransfers(Phase::Messages, [] {
    // By index, since a callback may start another transfer.
    for (size_t i = 0; i < running->size(); ++i)
        (*running)[i]->Report();
    std::erase_if(*running, [](const auto& transfer) { return transfer->IsDone(); });
    if (!running->empty())
        Rest::Busy();
});

}

const char* NameOf(NetResult result) {
    // In the order of `NetResult`, whose values are the indices; a new enumerator needs its name
    // at the same place.
    constexpr const char* NAMES[] = {"Pending",  "Success",       "Cancelled", "BadRequest", "ConnectionError",
                                     "TimedOut", "ProtocolError", "TooLarge",  "WriteError"};
    return NAMES[static_cast<int>(result)];
}

Transfer::Transfer() : m_state(std::make_shared<TransferState>()) {
    m_state->response.result = NetResult::Cancelled;
    m_state->response.error = "The transfer was cancelled";
}

bool Transfer::IsDone() const {
    return m_state->response.result != NetResult::Pending;
}

const NetResponse& Transfer::Response() const {
    return m_state->response;
}

int64_t Transfer::ReceivedBytes() const {
    return m_state->received;
}

int64_t Transfer::TotalBytes() const {
    return m_state->total;
}

float Transfer::Progress() const {
    if (Succeeded())
        return 1;
    // 50 of 200 bytes give 0.25; more bytes than announced still give 1.
    return TotalBytes() > 0 ? std::min(1.0f, static_cast<float>(ReceivedBytes()) / static_cast<float>(TotalBytes()))
                            : 0;
}

void Transfer::Cancel() const {
    m_state->cancelAsked = true;
}

Transfer Net::Start(NetRequest request, Callback onDone, Callback onProgress) {
    Transfer transfer;
    // A new handle reads as cancelled, so it is set back to pending here.
    transfer.m_state->response = {};
    running->push_back(std::make_unique<Running>(std::move(request), transfer, *transfer.m_state, std::move(onDone),
                                                 std::move(onProgress)));
    return transfer;
}

Transfer Net::Get(std::string url, Schemes schemes) {
    NetRequest request;
    request.url = std::move(url);
    request.schemes = schemes;
    return Start(std::move(request));
}

Transfer Net::Post(std::string url, std::string body, std::string contentType) {
    NetRequest request;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    return Start(std::move(request));
}

std::string Net::FileUrl(const std::string& path) {
    constexpr const char* HEX_DIGITS = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : Files::Absolute(path)) {
        if (c > ' ' && c < 127 && c != '%' && c != '?' && c != '#')
            url += static_cast<char>(c);
        else
            url += {'%', HEX_DIGITS[c >> 4], HEX_DIGITS[c & 15]};
    }
    return url;
}

std::string Net::WithoutLogin(std::string_view url) {
    const size_t slashes = url.find("://");
    const size_t host = slashes == std::string_view::npos ? 0 : slashes + 3;
    const size_t at = url.substr(0, url.find('/', host)).rfind('@');
    if (at == std::string_view::npos || at < host)
        return std::string(url);
    return std::string(url.substr(0, host)).append(url.substr(at + 1));
}

}
