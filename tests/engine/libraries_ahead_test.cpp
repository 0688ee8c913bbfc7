#include "engine/scene/libraries_ahead.h"

#include "engine/core/bitmap.h"
#include "engine/render/png.h"
#include "engine/store/sqlite/settings_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace Quorbel {
namespace {

// A fork in the middle of the loading would leave the child the loader's lock, or a library's table half made, and it
// would wait for them forever on its first picture or setting.
TEST(LibrariesAhead, AProcessForkedWhileTheyLoadFindsThemWhole) {
    LoadLibrariesAhead();
    // Within the loading, which takes milliseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);
        const Bitmap pixel(1, 1);
        const bool encoded = EncodePng(pixel).Size() > 0;
        SettingsFile::LoadFileLibrary();
        _exit(encoded ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "the picture was not encoded");
}

}
}
