/*
 * Drives one run of the library from start to stop, and holds the interrupt flag and the JSON
 * quoting that the modes share. The signal handler does nothing but set the flag; the frame loop
 * sees it before its next frame and closes the library from ordinary code.
 */
#include "apps/modes.h"

#include <csignal>
#include <cstdio>

namespace Quorbel::Desktop {
namespace {

volatile std::sig_atomic_t s_interrupted = 0;

void CatchInterrupts() {
    struct sigaction action = {};
    action.sa_handler = [](int) { s_interrupted = 1; };
    action.sa_flags = SA_RESETHAND | SA_RESTART; // a second one ends the program at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}

bool RunLibrary(const Options& options, const quorbel_host& host, const std::function<void(quorbel*)>& beforeFrame) {
    CatchInterrupts();
    const quorbel_settings settings = options.Settings();
    quorbel* library = quorbel_start(&settings, &host);
    if (!library) {
        std::fprintf(stderr, "quorbel: %s\n", quorbel_start_failure());
        return false;
    }
    do {
        // Once interrupted, this asks again before each further frame, and beforeFrame is no
        // longer called.
        if (WasInterrupted())
            quorbel_close(library);
        else if (beforeFrame)
            beforeFrame(library);
    } while (quorbel_run_frame(library));
    quorbel_stop(library);
    return true;
}

bool WasInterrupted() {
    return s_interrupted != 0;
}

std::string Quoted(std::string_view text) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\')
            quoted += {'\\', letter};
        else if (static_cast<unsigned char>(letter) < ' ')
            quoted += {'\\', 'u', '0', '0', HEX[letter >> 4], HEX[letter & 15]};
        else
            quoted += letter;
    }
    return quoted + '"';
}

}
