// bench_measure FILE COMMAND...   runs the command, and appends its real seconds and peak MiB to FILE as one line, and
// after them the seconds to the process's end
// The seconds run from just before the process is started to its end, or, where the command tells the moment its frame
// is on screen (bench/shown.h), to that moment: the process's end is then not counted.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + (long long)now.tv_nsec;
}

/// The moment that the command wrote to the pipe, or 0 where it wrote none. Never waits: what the command's own
/// children may still hold open is not waited for.
long long ShownAt(int pipe) {
    fcntl(pipe, F_SETFL, fcntl(pipe, F_GETFL) | O_NONBLOCK);
    char line[32] = {};
    const ssize_t length = read(pipe, line, sizeof line - 1);
    return length > 0 ? std::atoll(line) : 0;
}

}

int main(int count, char** arguments) {
    if (count < 3) {
        std::fputs("usage: bench_measure FILE COMMAND...\n", stderr);
        return 2;
    }
    int shown[2];
    if (pipe2(shown, O_CLOEXEC) != 0) {
        std::perror("bench_measure");
        return 1;
    }
    const long long start = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        // Only the write end goes on to the command.
        const int descriptor = dup(shown[1]);
        if (descriptor >= 0)
            setenv("QUORBEL_SHOWN_FD", std::to_string(descriptor).c_str(), 1);
        execvp(arguments[2], arguments + 2);
        std::perror(arguments[2]);
        _exit(127);
    }
    close(shown[1]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
        std::perror("bench_measure");
        return 1;
    }
    const long long end = MonotonicNanoseconds();
    const long long at = ShownAt(shown[0]);
    const double seconds = double((at > start ? at : end) - start) / 1e9;
    std::ofstream(arguments[1], std::ios::app)
        << seconds << ' ' << usage.ru_maxrss / 1024 << ' ' << double(end - start) / 1e9 << '\n';
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
