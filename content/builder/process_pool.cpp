/*
 * Forks a process for each job and collects over a pipe the text that the job returned, or the
 * message of what it threw. The parent polls the pipes of all running workers. When one closes, it
 * waits for that process, reads the outcome from the exit status, and has room to start the next
 * job.
 */
#include "content/builder/process_pool.h"

#include "engine/core/log.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Quorbel::Builder {
namespace {

/// No job comes near this; one that never ends must not hold the build up for good.
constexpr unsigned JOB_SECONDS = 900;
/// The exit status of a job that threw. The sanitizers end a process with 1.
constexpr int THREW = 3;

struct Worker {
    int index;
    pid_t process;
    int pipe;
    std::string received;
};

[[noreturn]] void Work(const std::function<std::string(int)>& job, int index, int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(JOB_SECONDS);

    std::string text;
    int status = 0;
    try {
        text = job(index);
    } catch (const std::exception& error) {
        text = error.what();
        status = THREW;
    }
    FILE* parent = fdopen(pipe, "wb");
    bool sent = parent && std::fwrite(text.data(), 1, text.size(), parent) == text.size();
    // A plain exit would also run the exit handlers and static destructors copied from the parent.
    // A job that could not send its whole text ends with 1, so that a cut result does not pass for
    // a success.
    _exit(std::fflush(nullptr) == 0 && sent ? status : 1);
}

Worker Start(const std::function<std::string(int)>& job, int index) {
    // Text still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    int ends[2];
    pid_t process = pipe(ends) == 0 ? fork() : -1;
    if (process < 0)
        throw Error(Format("No process can be started: {}", std::strerror(errno)));
    if (process == 0) {
        close(ends[0]);
        Work(job, index, ends[1]);
    }
    // The pipe ends only when no process holds its writing end. Closing it here also keeps it out
    // of the workers forked later.
    close(ends[1]);
    return {index, process, ends[0], {}};
}

/// False once the worker has closed its end.
bool Receive(Worker& worker) {
    char piece[1 << 16];
    ssize_t count = read(worker.pipe, piece, sizeof piece);
    if (count > 0)
        worker.received.append(piece, count);
    return count > 0 || (count < 0 && errno == EINTR);
}

JobResult Finish(Worker& worker) {
    close(worker.pipe);
    int status = 0;
    while (waitpid(worker.process, &status, 0) < 0 && errno == EINTR) {
    }

    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return {false, Format("it did not end in {} seconds", JOB_SECONDS)};
    if (WIFSIGNALED(status))
        return {false, Format("it crashed ({})", strsignal(WTERMSIG(status)))};
    if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != THREW)
        return {false, Format("it ended with status {}", WEXITSTATUS(status))};
    return {WEXITSTATUS(status) == 0, std::move(worker.received)};
}

}

void RunInProcesses(int count, int workers, const std::function<std::string(int)>& job,
                    const std::function<void(int, JobResult)>& onDone) {
    std::vector<Worker> running;
    // `workers` must be at least 1, or the poll would wait for good on no pipes.
    for (int next = 0; next < count || !running.empty();) {
        while (next < count && std::ssize(running) < workers)
            running.push_back(Start(job, next++));

        std::vector<pollfd> pipes;
        for (const Worker& worker : running)
            pipes.push_back({worker.pipe, POLLIN, 0});
        poll(pipes.data(), pipes.size(), -1);

        // Goes backwards, since erasing a worker moves those behind it: the places still to visit
        // keep matching `pipes`.
        for (size_t place = running.size(); place-- > 0;) {
            // A closed pipe may be reported as POLLHUP without POLLIN, so any event leads to a
            // read.
            if (pipes[place].revents == 0 || Receive(running[place]))
                continue;
            onDone(running[place].index, Finish(running[place]));
            running.erase(running.begin() + place);
        }
    }
}

}
