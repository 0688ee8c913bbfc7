// bench_launcher: starts the library as the desktop host does, with the list of every game in a window, and ends once
// that list has been drawn.
// bench_launcher still: then leaves it standing for 3 s, and prints the share of a core that the whole process took
// over the next 10 s of real time, the frames that ran and the pictures shown meanwhile.

#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "host/library.h"
#include "host/scene_names.h"
#include "tests/support/paths.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

double ProcessSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

/// Turns the library for this long of real time.
void TurnFor(Quorbel::Library& library, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && library.Turn()) {
    }
}

}

int main(int argc, char** argv) {
    using namespace Quorbel;
    const bool still = argc > 1 && std::strcmp(argv[1], "still") == 0;
    try {
        const Testing::TempDir data;
        LibrarySettings settings;
        settings.engine = {.dataDir = data.Path(),
                           .contentUrl = "file://" + Testing::BuildDir() + "/content",
                           .builtinPath = Testing::BuildDir() + "/builtin.zip"};
        Library library(settings);
        Display::OpenWindow("Quorbel");
        library.OpenLauncher();
        // A turn draws what its frame has made.
        for (int frame = 0; frame < 600; ++frame) {
            if (!library.Turn())
                break;
            if (Scenes::ActiveName() == SceneNames::START && still) {
                TurnFor(library, 3);
                const double before = ProcessSeconds();
                const int frame = Time::FrameCount();
                TurnFor(library, 10);
                std::printf("%.4f %d\n", (ProcessSeconds() - before) / 10, Time::FrameCount() - frame);
                std::fflush(stdout);
                std::filesystem::remove_all(data.Path());
                std::_Exit(0);
            }
            if (Scenes::ActiveName() == SceneNames::START) {
                // Ends here, as the bare window does, without the unloading.
                std::filesystem::remove_all(data.Path());
                std::_Exit(0);
            }
        }
        std::fputs("bench_launcher: the launcher did not open\n", stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_launcher: %s\n", error.what());
    }
    return 1;
}
