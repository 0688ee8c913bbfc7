// bench_launcher: starts the library as the desktop host does, with the list of every game in a window, and ends once
// that list has been drawn.

#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "host/library.h"
#include "host/scene_names.h"
#include "tests/support/paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main() {
    using namespace Quorbel;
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
