/*
 * Carries one request to its result on the thread that calls Run. Fetch checks the address, opens
 * a draft if the answer goes to a file, and reads a local file or lets Curl::Perform do the
 * transfer. Both ways hand their bytes to Announce and Receive, which keep the size limit. Fail
 * records only the first failure, so a result still pending at the end means success.
 */
#include "engine/net/job.h"

#include "engine/net/curl/curl_transfer.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace Quorbel {
namespace {

constexpr size_t FILE_BLOCK = size_t{64} << 10;

// The length of 3 is given because the text holds a zero byte, at which the view would otherwise
// end.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Text that could end its line would let a caller's data add commands or headers.
bool CouldInject(const NetRequest& request) {
    return HasLineBreak(request.url) || HasLineBreak(request.user) || HasLineBreak(request.password) ||
           std::ranges::any_of(request.headers,
                               [](const auto& header) { return HasLineBreak(header.first + header.second); });
}

}

void NetJob::Run() {
    try {
        Fetch();
    } catch (const std::exception& failure) {
        Fail(NetResult::WriteError, failure.what());
    }
    // Asked before the commit, so that a cancelled transfer leaves its draft uncommitted. A
    // failure recorded earlier stays.
    if (cancelled)
        Fail(NetResult::Cancelled, "The transfer was cancelled");
    if (response.result == NetResult::Pending && m_output && !m_output->Commit())
        Fail(NetResult::WriteError, "Cannot write " + request.outputPath);
    m_output.reset();
    if (response.result == NetResult::Pending)
        response.result = NetResult::Success;
    else
        response.body = {};
    // Set last, when the response no longer changes and the draft is gone.
    finished = true;
}

void NetJob::Fetch() {
    const std::optional<Curl::Address> address = CouldInject(request) ? std::nullopt : Curl::ReadAddress(request.url);
    if (!address)
        return Fail(NetResult::BadRequest, "Malformed address or header");
    if (!Includes(request.schemes, address->scheme) || (request.body && address->scheme != Schemes::Web))
        return Fail(NetResult::BadRequest, "This kind of address is not allowed here");
    if (!request.outputPath.empty())
        m_output = std::make_unique<Files::Draft>(request.outputPath);
    if (address->scheme == Schemes::File)
        ReadLocalFile(address->path);
    else
        Curl::Perform(*this, *address);
}

void NetJob::ReadLocalFile(const std::string& path) {
    // Only a regular file has a size; a pipe or a device might never end.
    const std::optional<int64_t> size = Files::SizeOf(path);
    // Without a size the file isn't even opened: opening a pipe could block.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(size ? std::fopen(path.c_str(), "rbe") : nullptr, std::fclose);
    if (!file)
        return Fail(NetResult::ProtocolError, "Cannot open " + path);
    if (!Announce(*size))
        return;
    std::string block(FILE_BLOCK, '\0');
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        if (cancelled || !Receive({block.data(), count}))
            return;
    // fread gives 0 both at the end and on an error; only this tells them apart.
    if (std::ferror(file.get()))
        Fail(NetResult::ProtocolError, "Cannot read " + path);
}

// False tells the sender to stop, with the reason already recorded. The limit is checked before
// anything is stored: with maxBytes 100 and 80 received, a block of 20 is taken, while one of 21
// fails and leaves the count at 80.
bool NetJob::Receive(std::string_view bytes) {
    const auto count = static_cast<int64_t>(bytes.size());
    if (!IsWithinLimit(received + count))
        return false;
    if (!m_output) {
        response.body += bytes;
    } else if (!m_output->Append(bytes)) {
        Fail(NetResult::WriteError, "Cannot write " + request.outputPath);
        return false;
    }
    received += count;
    return true;
}

bool NetJob::Announce(int64_t size) {
    total = size;
    return IsWithinLimit(size);
}

bool NetJob::IsWithinLimit(int64_t size) {
    if (size > request.maxBytes)
        Fail(NetResult::TooLarge, "The answer is larger than " + std::to_string(request.maxBytes) + " bytes");
    return size <= request.maxBytes;
}

// Later failures are often only results of the first. When an answer is too large, libcurl then
// reports a write error, but TooLarge stays.
void NetJob::Fail(NetResult result, std::string error) {
    if (response.result != NetResult::Pending)
        return;
    response.result = result;
    response.error = std::move(error);
}

}
