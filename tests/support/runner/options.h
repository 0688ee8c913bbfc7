#pragma once

#include <cstdint>
#include <string>

namespace Quorbel::Testing {

/// The runner's command line, but for the names.
struct RunnerOptions {
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string language = "en";
    float roughSeconds = 0;
    bool draw = false;
    /// With `draw`: each frame is handed over as a game's loop hands it, without waiting for the device, and timed
    /// from the end of one frame's hand-over to the end of the next one's.
    bool loop = false;
    /// With `draw`: in a window, as the desktop host draws, which the device copies each frame into and presents.
    bool window = false;
    /// Draws every frame whole as well, and tells where the picture drawn in part differs.
    bool compareWhole = false;
    bool figures = false; ///< Adds what the budgets measure to each line; the line is otherwise the same.
    int jobs = 0;
    int launches = 0; ///< Above 0, each name is launched that often in one process and not played.
    bool verbose = false;
    std::string shotsDir;
    std::string soundsDir;
};

}
