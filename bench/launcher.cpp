// bench_launcher: starts the library as the desktop host does, with the list of every game in a window, and ends once
// that list has been drawn.
// bench_launcher still: then leaves it standing for 3 s, and prints the share of a core that the whole process took
// over the next 10 s of real time, and the frames that ran meanwhile.
// bench_launcher still TYPE TOPIC KEY: the same for that game, launched as a host does, left standing for 5 s once it
// is up, with nobody touching it.

#include "engine/core/frame.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "host/game_listing.h"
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

/// The frames that ran: over a rest the clock counts those that it let pass too.
int ranFrames = 0;
const Quorbel::FrameHook countFrames(Quorbel::Phase::Late, [] { ++ranFrames; });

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

/// Prints what the process took of a core over 10 s of turns, and the frames that ran, and ends it.
[[noreturn]] void MeasureStill(Quorbel::Library& library, const std::filesystem::path& data) {
    const double before = ProcessSeconds();
    const int frame = ranFrames;
    TurnFor(library, 10);
    std::printf("%.4f %d\n", (ProcessSeconds() - before) / 10, ranFrames - frame);
    std::fflush(stdout);
    std::filesystem::remove_all(data);
    std::_Exit(0);
}

/// The game of that request, up in a window and left standing.
int StillGame(const char* type, const char* topic, const char* key) {
    using namespace Quorbel;
    const Testing::TempDir data;
    LibrarySettings settings;
    settings.engine = {.dataDir = data.Path(),
                       .contentUrl = "file://" + Testing::BuildDir() + "/content",
                       .builtinPath = Testing::BuildDir() + "/builtin.zip"};
    bool up = false;
    std::string request = LaunchRequestFor(type, topic, key);
    HostCallbacks callbacks;
    callbacks.notifyZentroDownloadStatus = [&](bool) { up = true; };
    callbacks.occurredErrorGame = [](const std::string& message, int code) {
        std::fprintf(stderr, "bench_launcher: error %d: %s\n", code, message.c_str());
        std::_Exit(1);
    };
    Library library(settings, callbacks);
    Display::OpenWindow("Quorbel");
    library.Launch(request);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!up && std::chrono::steady_clock::now() < end && library.Turn()) {
    }
    if (!up) {
        std::fputs("bench_launcher: the game did not open\n", stderr);
        return 1;
    }
    TurnFor(library, 5);
    MeasureStill(library, data.Path());
}

}

int main(int argc, char** argv) {
    using namespace Quorbel;
    const bool still = argc > 1 && std::strcmp(argv[1], "still") == 0;
    try {
        if (still && argc == 5)
            return StillGame(argv[2], argv[3], argv[4]);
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
                MeasureStill(library, data.Path());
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
