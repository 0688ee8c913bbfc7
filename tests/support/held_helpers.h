#pragma once

#include "engine/core/helper_threads.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Quorbel {

/// Keeps every helper thread at a job of its own until let go of, so that a test sees what is done while no helper
/// can begin anything more. Five seconds at most, so that a wait for work queued behind it ends the test rather than
/// hangs it; `RanOut` says whether it came to that.
class HeldHelpers {
public:
    HeldHelpers() {
        HelperThreads::Start(
            [this] {
                ++m_holding;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (!m_letGo && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (!m_letGo)
                    m_ranOut = true;
            },
            m_busy);
        while (m_holding < int(m_busy.size()))
            std::this_thread::yield();
    }
    HeldHelpers(const HeldHelpers&) = delete;
    HeldHelpers& operator=(const HeldHelpers&) = delete;
    ~HeldHelpers() { LetGo(); }

    bool RanOut() const { return m_ranOut; }

    /// Lets the helpers go, and waits for them to end the jobs that held them.
    void LetGo() {
        m_letGo = true;
        HelperThreads::Withdraw(m_busy);
    }

private:
    std::atomic<bool> m_letGo = false, m_ranOut = false;
    std::atomic<int> m_holding = 0;
    HelperThreads::Started m_busy;
};

}
