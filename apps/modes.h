#pragma once

#include "apps/options.h"

#include <functional>
#include <string_view>

namespace Quorbel::Desktop {

// Each gives the program's exit code.

int RunLaunchMode(const Options& options);
int RunHostMode(const Options& options);

/// Runs the library until it unloads, calling `beforeFrame` all the while. An interrupt closes it in good order. When
/// it can't start, says why and gives false.
bool RunLibrary(const Options& options, const quorbel_host& host,
                const std::function<void(quorbel*)>& beforeFrame = {});
bool WasInterrupted();

/// The text as a JSON string.
std::string Quoted(std::string_view text);

}
