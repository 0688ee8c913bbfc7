/*
 * Starts a program with posix_spawnp and talks to it line by line through two pipes. Say writes to
 * its input, ReadLine takes its replies, and Wait collects the exit code. ReadLine and Wait give
 * up after a limit, so a silent child cannot hang a test for good.
 */
#pragma once

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Quorbel {

/// A program run with pipes on its input and output. It is killed when this goes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments) {
        int input[2], output[2];
        // O_CLOEXEC keeps the pipe ends out of the child, apart from the copies dup2 makes, which
        // stay open across exec.
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawnp(&m_id, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(input[0]);
        // If this copy stayed open, reading would never reach the end of the output.
        close(output[1]);
        m_input = input[1];
        m_output = output[0];
    }
    ~ChildProcess() {
        Signal(SIGKILL);
        Wait();
        EndInput();
        close(m_output);
    }
    ChildProcess(const ChildProcess&) = delete;

    bool Say(const std::string& line) const { return write(m_input, (line + "\n").data(), line.size() + 1) > 0; }
    // The descriptor becomes -1, so the destructor's call cannot close a number that has been
    // given out again.
    void EndInput() { close(std::exchange(m_input, -1)); }
    pid_t Id() const { return m_id; }
    void Signal(int signal) const {
        if (m_id > 0)
            kill(m_id, signal);
    }

    /// Empty at the end of the output.
    std::string ReadLine() const {
        std::string line;
        pollfd output = {m_output, POLLIN, 0};
        // The limit holds for a single byte, not for the line. Reading one at a time leaves what
        // follows the newline to the next call.
        for (char letter; poll(&output, 1, PATIENCE_MS) > 0 && read(m_output, &letter, 1) == 1 && letter != '\n';)
            line += letter;
        return line;
    }

    /// The exit code; -1 when it was killed, or does not end.
    int Wait() {
        for (int waited = 0, status = 0; m_id > 0 && waited < PATIENCE_MS; waited += 5) {
            if (waitpid(m_id, &status, WNOHANG) == m_id) {
                // Forgotten once reaped, because the system may reuse the number; a second Wait
                // gives -1 at once.
                m_id = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(5000);
        }
        return -1;
    }

private:
    static constexpr int PATIENCE_MS = 60'000;

    pid_t m_id = 0;
    int m_input = -1;
    int m_output = -1;
};

}
