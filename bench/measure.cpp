// bench_measure FILE COMMAND...   runs the command, and appends its real seconds and peak MiB to FILE as one line

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

int main(int count, char** arguments) {
    if (count < 3) {
        std::fputs("usage: bench_measure FILE COMMAND...\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(arguments[2], arguments + 2);
        std::perror(arguments[2]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
        std::perror("bench_measure");
        return 1;
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::ofstream(arguments[1], std::ios::app) << seconds.count() << ' ' << usage.ru_maxrss / 1024 << '\n';
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
