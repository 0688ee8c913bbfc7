#pragma once

#include "engine/json/json.h"
#include "tests/support/runner/options.h"

namespace Quorbel::Testing {

/// Plays one game in this process, and gives its line of the report. `heartbeat` is called after every frame.
Json PlayOnce(const std::string& name, const RunnerOptions& options, void (*heartbeat)());
/// Launches the game `options.launches` times in this process, each time for half a second of play, drawn with
/// `options.draw`, and tells how much memory the process holds after each one, once the allocator has given back its
/// free pages, and how much of the heap is in use.
Json LaunchRepeatedly(const std::string& name, const RunnerOptions& options, void (*heartbeat)());
/// The line for a play that gave none.
Json BrokenPlay(const std::string& name, const std::string& problem);

}
