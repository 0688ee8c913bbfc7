#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quorbel::Builder {

/// One recipe. Those of one label make one package together.
struct Job {
    std::string label;
    std::string name; ///< For messages, and for the order within a package.
    std::function<std::map<std::string, Ref<Object>>()> make;
    /// A digest of everything that `make` can run. Where it is given, what the job gave before from the same code is
    /// taken again instead of running it; where it is empty, the job always runs.
    std::string code;
};

struct Options {
    std::string contentFolder; ///< Receives catalog.json and packages/.
    std::string builtinPath;
    int workers = 1;
    std::function<void(const std::string&)> onProgress = [](const std::string&) {};
};

/// Runs each job in a fresh engine in a process of its own, unless its code gave its result before, writes the archives
/// that have changed and the catalogue, and removes the archives that it no longer lists. Returns a line for each
/// failure; after any, the catalogue and the archives that it lists stay as they were.
std::vector<std::string> BuildContent(std::vector<Job> jobs, const Options& options);

}
