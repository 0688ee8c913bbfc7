// Tells bench_measure the moment a frame is on screen, where it asked for it: bench_measure gives the process a pipe
// in QUORBEL_SHOWN_FD, and takes the time written there, rather than the process's end, as the end of its measure.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Bench {

/// Writes the monotonic clock's nanoseconds, which every process on the machine reads alike, to the pipe, once: a later
/// call writes nothing.
inline void TellShown() {
    const char* descriptor = std::getenv("QUORBEL_SHOWN_FD");
    if (!descriptor || !*descriptor)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + (long long)now.tv_nsec);
    const int fd = std::atoi(descriptor);
    // Told once: the number may belong to another file once the pipe is closed.
    unsetenv("QUORBEL_SHOWN_FD");
    if (length > 0 && write(fd, line, size_t(length)) == length)
        close(fd);
}

}
