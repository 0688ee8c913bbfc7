#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorbel::Testing {

/// Runs `saver` in a process of its own and kills it `micros` microseconds after it has called `ready`, so that a
/// test sees what a kill in the middle of saving leaves behind. The saver saves over and over, calling `ready` once
/// what it has saved is worth killing; it must not return, and a process whose `ready` can't be told ends at once.
inline void KillWhileSaving(useconds_t micros, const std::function<void(const std::function<void()>& ready)>& saver) {
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(told[0]);
        bool said = false;
        saver([&] {
            if (!said && write(told[1], "!", 1) != 1)
                _exit(1);
            said = true;
        });
        _exit(1);
    }
    close(told[1]);
    char signal = 0;
    EXPECT_EQ(read(told[0], &signal, 1), 1);
    close(told[0]);
    usleep(micros);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}
