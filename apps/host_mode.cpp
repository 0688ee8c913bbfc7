#include "apps/modes.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace Quorbel::Desktop {
namespace {

void PrintCall(const char* name, const std::string& arguments = {}) {
    std::printf("{\"call\":\"%s\",\"args\":[%s]}\n", name, arguments.c_str());
    std::fflush(stdout);
}

constexpr quorbel_host PRINTING_HOST = {
    .started = [](quorbel*, void*) { PrintCall("startedZentro"); },
    .game_loaded = [](quorbel*, void*, bool next) { PrintCall("notifyZentroDownloadStatus", next ? "true" : "false"); },
    .popup_status = [](quorbel*, void*, int status) { PrintCall("notifyZentroPopupStatus", std::to_string(status)); },
    .replay_clicked = [](quorbel*, void*, int action) { PrintCall("clickedReplayAction", std::to_string(action)); },
    .error = [](quorbel*, void*, const char* message,
                int code) { PrintCall("occurredErrorGame", Quoted(message) + "," + std::to_string(code)); },
};

/// `OPERATION [ARGUMENT]`, `pause` or `resume`.
void Obey(quorbel* library, std::string line) {
    if (line.ends_with('\r'))
        line.pop_back();
    const size_t blank = line.find(' ');
    const std::string operation = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (operation == "pause")
        quorbel_pause(library);
    else if (operation == "resume")
        quorbel_resume(library);
    else if (!operation.empty())
        quorbel_send(library, QUORBEL_HOST_OBJECT, operation.c_str(), argument.c_str());
}

/// Takes what standard input has, without ever keeping a frame waiting.
class InputLines {
public:
    void PassOn(quorbel* library) {
        pollfd input = {STDIN_FILENO, POLLIN, 0};
        if (m_ended || poll(&input, 1, 0) <= 0)
            return;
        char bytes[1 << 16];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        m_ended = count <= 0;
        for (const char letter : m_ended ? std::string_view("\n") : std::string_view(bytes, count)) {
            if (letter == '\n')
                Obey(library, std::exchange(m_line, {}));
            else
                m_line += letter;
        }
        if (m_ended)
            quorbel_close(library);
    }

private:
    std::string m_line;
    bool m_ended = false;
};

}

int RunHostMode(const Options& options) {
    std::signal(SIGPIPE, SIG_IGN); // a host that has stopped listening still gets its last record sent
    InputLines input;
    return RunLibrary(options, PRINTING_HOST, [&input](quorbel* library) { input.PassOn(library); }) ? 0 : 1;
}

}
