/*
 * Every handle is a view of one shared DownloadState, which it reads but changes only to add
 * listeners. Waiting is done either by a listener or by a routine that looks at the state once a
 * frame.
 */
#include "engine/packages/package_download.h"

#include "engine/core/log.h"
#include "engine/packages/download_state.h"
#include "engine/routine/routine.h"

namespace Quorbel {
namespace {

// Takes the state by value, so the routine keeps it alive even when the handle that started it is
// gone.
Task<> CompletionOf(std::shared_ptr<DownloadState> state) {
    while (!state->done)
        co_await NextFrame();
    if (!state->failure.empty())
        throw Error(state->failure);
}

}

PackageDownload::PackageDownload() : m_state(std::make_shared<DownloadState>(true, "No download was started")) {}

PackageDownload::PackageDownload(std::shared_ptr<DownloadState> state) : m_state(std::move(state)) {}

bool PackageDownload::IsDone() const {
    return m_state->done;
}

bool PackageDownload::Succeeded() const {
    return m_state->done && m_state->failure.empty();
}

const std::string& PackageDownload::Failure() const {
    return m_state->failure;
}

float PackageDownload::Progress() const {
    return m_state->progress;
}

void PackageDownload::OnCompleted(std::function<void(const PackageDownload&)> listener) const {
    // A listener added after the end would not be reached by waiting, so it is called here.
    if (m_state->done)
        listener(*this);
    else
        m_state->listeners.push_back(std::move(listener));
}

Task<> PackageDownload::Completion() const {
    return CompletionOf(m_state);
}

}
