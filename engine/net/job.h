#pragma once

#include "engine/net/request.h"
#include "engine/store/files.h"

#include <atomic>
#include <memory>
#include <string_view>

namespace Quorbel {

/// One transfer as its own thread sees it. The main thread touches only the atomics until `finished` is set.
class NetJob {
public:
    explicit NetJob(NetRequest asked) : request(std::move(asked)) {}

    /// Carries the request out, on the calling thread.
    void Run();

    /// For a backend: takes the next bytes of the answer. False means stop: the job has failed.
    bool Receive(std::string_view bytes);
    /// For a backend: false, with the job failed, when the announced size is over the limit.
    bool Announce(int64_t size);
    /// For a backend: the first failure counts.
    void Fail(NetResult result, std::string error);

    const NetRequest request;
    NetResponse response;
    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> total = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> finished = false;

private:
    void Fetch();
    void ReadLocalFile(const std::string& path);
    bool IsWithinLimit(int64_t size);

    std::unique_ptr<Files::Draft> m_output;
};

}
