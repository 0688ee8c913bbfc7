#include "engine/ui/fonts/typeface.h"

#include <gtest/gtest.h>

#include <link.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quorbel {
namespace {

/// The file names of the libraries that are in this process's memory.
std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* names) {
            const std::string path = info->dlpi_name ? info->dlpi_name : "";
            static_cast<std::vector<std::string>*>(names)->push_back(path.substr(path.rfind('/') + 1));
            return 0;
        },
        &names);
    return names;
}

bool IsAmong(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// Before main, before any test has used anything: what the program loads as it starts.
const std::vector<std::string> atStart = LoadedLibraries();

// Each of them, linked by a call of its own, would be loaded with every program and slow its start, and the graphics
// driver's too, which looks its symbols up through every library loaded before it.
TEST(LateLibraries, NoneIsLoadedWithTheProgram) {
    ASSERT_TRUE(IsAmong(atStart, "libc.so.6"));
    for (const char* late : {QUORBEL_LATE_FONTS, QUORBEL_LATE_PICTURES, QUORBEL_LATE_CURL, QUORBEL_LATE_SETTINGS,
                             QUORBEL_LATE_SPEAKER, QUORBEL_LATE_FOURIER})
        EXPECT_FALSE(IsAmong(atStart, late)) << late;
}

TEST(LateLibraries, TheFirstTextLoadsTheLettering) {
    EXPECT_GT(Typeface::Advance(U'A', false), 0.3f);
    EXPECT_TRUE(IsAmong(LoadedLibraries(), QUORBEL_LATE_FONTS));
    EXPECT_FALSE(Typeface::Rasterise(U'A', true, 40, 0).coverage.empty());
}

}
}
