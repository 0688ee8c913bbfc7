// bench_launcher: starts the library as the desktop host does, with the list of every game in a window, and ends once
// that list has been drawn; tells bench_measure the moment it has been shown and finished.
// bench_launcher still: then leaves it standing for 3 s, and prints the share of a core that the whole process took
// over the next 10 s of real time, and the frames that ran meanwhile.
// bench_launcher still TYPE TOPIC KEY: the same for that game, launched as a host does, left standing for 5 s once it
// is up, with nobody touching it.
// bench_launcher still after ENTRY: the same for the launcher once the game of that entry has been opened by its card,
// left to itself for 5 s and left by a tap on its back button.

#include "bench/shown.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "host/game_listing.h"
#include "host/launcher/game_infos.h"
#include "host/launcher/game_start_mgr.h"
#include "host/library.h"
#include "host/scene_names.h"
#include "tests/support/paths.h"

#include <algorithm>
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

/// Turns the library until `done` holds, for at most 60 s of real time.
template <typename Done>
bool TurnUntil(Quorbel::Library& library, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < end && library.Turn()) {
    }
    return done();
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

/// Taps the middle of the named object of a canvas, as a finger would, and gives the tap two frames.
bool Tap(Quorbel::Library& library, const char* name) {
    using namespace Quorbel;
    const Ref<SceneObject> object = Scenes::Find(name);
    if (!object || !object->Get<UiRect>())
        return false;
    const Vec2 point = object->Get<UiRect>()->ScreenCenter();
    InputFeed::FingerDown(0, point);
    InputFeed::FingerUp(0, point);
    TurnFor(library, 2 / 60.0);
    return true;
}

/// The launcher, standing still again after the game of that entry.
int StillAfter(Quorbel::Library& library, const std::filesystem::path& data, const char* entry) {
    using namespace Quorbel;
    const auto atStart = [] { return Scenes::ActiveName() == SceneNames::START; };
    if (!TurnUntil(library, atStart)) {
        std::fputs("bench_launcher: the launcher did not open\n", stderr);
        return 1;
    }
    const auto game = FindGameInfo(entry);
    const auto cards = Scenes::FindComponents<GameStartMgr>();
    const auto card = std::ranges::find_if(cards, [&](const Ref<GameStartMgr>& card) { return card->m_game == game; });
    if (!game || card == cards.end() || !(*card)->Owner()->Get<Button>()) {
        std::fprintf(stderr, "bench_launcher: no card opens %s\n", entry);
        return 1;
    }
    (*card)->Owner()->Get<Button>()->onClick();
    if (!TurnUntil(library, [&] { return !atStart() && Scenes::Find("BtnBack").IsSet(); })) {
        std::fprintf(stderr, "bench_launcher: %s did not open\n", entry);
        return 1;
    }
    TurnFor(library, 5);
    if (!Tap(library, "BtnBack") || !TurnUntil(library, atStart)) {
        std::fprintf(stderr, "bench_launcher: %s did not go back to the launcher (%s)\n", entry,
                     std::string(Scenes::ActiveName()).c_str());
        return 1;
    }
    TurnFor(library, 3);
    MeasureStill(library, data);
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
        if (still && argc == 4 && std::strcmp(argv[2], "after") == 0)
            return StillAfter(library, data.Path(), argv[3]);
        // A turn draws what its frame has made.
        for (int frame = 0; frame < 600; ++frame) {
            if (!library.Turn())
                break;
            if (Scenes::ActiveName() == SceneNames::START && still) {
                TurnFor(library, 3);
                MeasureStill(library, data.Path());
            }
            if (Scenes::ActiveName() == SceneNames::START) {
                // The frame is shown once the device has drawn it, which is the moment measured, as the bare window's.
                // Ends here, without the unloading.
                Display::Finish();
                Bench::TellShown();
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
