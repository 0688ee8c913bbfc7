#include "apps/modes.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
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

/// Takes what standard input has, without ever keeping a frame waiting. A line longer than any request could be is
/// refused, and read away without being kept.
class InputLines {
public:
    static constexpr size_t LONGEST_LINE = size_t{1} << 20;
    static constexpr size_t QUOTED_BYTES = 60;
    /// Bytes read in a frame at most, so that a long line is soon read away.
    static constexpr int BLOCKS_A_FRAME = 16;

    void PassOn(quorbel* library) {
        for (int block = 0; block < BLOCKS_A_FRAME && !m_ended && IsWaiting(); ++block) {
            char bytes[1 << 16];
            const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
            if (count < 0 && (errno == EINTR || errno == EAGAIN))
                return;
            m_ended = count <= 0;
            Take(library, m_ended ? std::string_view("\n") : std::string_view(bytes, count));
        }
        if (m_ended)
            quorbel_close(library);
    }

private:
    static bool IsWaiting() {
        pollfd input = {STDIN_FILENO, POLLIN, 0};
        return poll(&input, 1, 0) > 0;
    }

    void Take(quorbel* library, std::string_view bytes) {
        for (size_t end; !bytes.empty(); bytes.remove_prefix(std::min(end + 1, bytes.size()))) {
            end = bytes.find('\n');
            const std::string_view piece = bytes.substr(0, end);
            m_length += piece.size();
            m_line.append(piece.substr(0, LONGEST_LINE - std::min(m_line.size(), LONGEST_LINE)));
            if (end == std::string_view::npos)
                return;
            if (m_length <= LONGEST_LINE)
                Obey(library, std::move(m_line));
            else
                std::fprintf(stderr,
                             "quorbel: A line of %zu bytes is longer than any request, and was refused: %s...\n",
                             m_length, Quoted(std::string_view(m_line).substr(0, QUOTED_BYTES)).c_str());
            m_line = {};
            m_length = 0;
        }
    }

    std::string m_line;
    size_t m_length = 0;
    bool m_ended = false;
};

}

int RunHostMode(const Options& options) {
    std::signal(SIGPIPE, SIG_IGN); // a host that has stopped listening still gets its last record sent
    // A frame takes what the pipe holds, so a larger one reads a long line away sooner. Input that is not a pipe
    // refuses this, and that is no matter.
    fcntl(STDIN_FILENO, F_SETPIPE_SZ, static_cast<int>(InputLines::LONGEST_LINE));
    InputLines input;
    return RunLibrary(options, PRINTING_HOST, [&input](quorbel* library) { input.PassOn(library); }) ? 0 : 1;
}

}
