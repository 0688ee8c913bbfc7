/*
 * Runs an HTTP or HTTPS server on a thread of the test's own process. Start picks the port, so Url
 * is only useful after it.
 */
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace Quorbel {

/// An HTTP server on a loopback port. Add the routes, then call `Start`.
template <class Base>
class LoopbackServer : public Base {
public:
    using Base::Base;

    ~LoopbackServer() override {
        // Makes the listening loop return; otherwise the join would wait forever.
        this->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Start() {
        this->new_task_queue = [] { return new httplib::ThreadPool(2); };
        m_port = this->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { this->listen_after_bind(); });
        // Lets a test send requests as soon as Start returns. A failed bind gives -1, which skips
        // the wait.
        while (m_port > 0 && !this->is_running())
            std::this_thread::yield();
    }

    std::string Url(const std::string& path) const {
        const std::string scheme = std::is_same_v<Base, httplib::Server> ? "http" : "https";
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    int m_port = 0;
    std::thread m_thread;
};

using WebServer = LoopbackServer<httplib::Server>;

}
