#pragma once

#include <functional>
#include <string>

namespace Quorbel::Builder {

/// How a job ended: what it returned, or why it failed.
struct JobResult {
    bool succeeded = false;
    std::string text;
};

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own and `workers` at a time, so that none sees what
/// another left behind and a crash fails one job alone. `onDone` is called in this process as each ends.
void RunInProcesses(int count, int workers, const std::function<std::string(int)>& job,
                    const std::function<void(int, JobResult)>& onDone);

}
