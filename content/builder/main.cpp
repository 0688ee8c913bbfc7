// build_content CONTENT_FOLDER BUILTIN_ARCHIVE [OBJECT_LIST]: runs every recipe that is linked in. Given the list of
// the program's objects by family, a recipe whose code is as it was gives what it gave before without running.

#include "content/builder/code_digests.h"
#include "content/builder/content_builder.h"
#include "content/kit/cache.h"
#include "content/kit/pack.h"
#include "engine/core/log.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

using namespace Quorbel;

namespace {

/// What the caches that grow with each change of code may hold: the results of some tens of builds, so that going back
/// to a recent version, or building it in another folder, still finds them.
constexpr std::uintmax_t RESULTS_KEPT = std::uintmax_t{256} << 20, FILMS_KEPT = std::uintmax_t{128} << 20;

Builder::Job JobOf(const Kit::Recipe& recipe, const Builder::CodeDigests* code) {
    auto make = [&recipe] {
        Kit::Pack pack(recipe.label);
        recipe.build(pack);
        return std::map<std::string, Ref<Object>>(pack.Entries().begin(), pack.Entries().end());
    };
    return {recipe.label, Format("{} ({})", recipe.label, recipe.file), make, code ? code->Of(recipe.file) : ""};
}

}

int main(int count, char** arguments) {
    if (count != 3 && count != 4) {
        std::fputs("usage: build_content CONTENT_FOLDER BUILTIN_ARCHIVE [OBJECT_LIST]\n", stderr);
        return 2;
    }

    std::optional<Builder::CodeDigests> code;
    if (count == 4 && !Guard([&] { code.emplace(arguments[3], std::filesystem::last_write_time("/proc/self/exe")); }))
        return 1;
    std::vector<Builder::Job> jobs;
    for (const Kit::Recipe& recipe : Kit::Recipe::All())
        jobs.push_back(JobOf(recipe, code ? &*code : nullptr));

    Builder::Options options{arguments[1], arguments[2], std::max<int>(std::thread::hardware_concurrency(), 1)};
    options.onProgress = [](const std::string& line) {
        std::puts(line.c_str());
        std::fflush(stdout);
    };

    std::vector<std::string> failures;
    if (!Guard([&] { failures = Builder::BuildContent(std::move(jobs), options); }))
        return 1;
    // Each change of code leaves results and films that the code as it is now will not ask for again.
    Kit::Prune("recipe-results", RESULTS_KEPT);
    Kit::Prune("films", FILMS_KEPT);
    for (const std::string& failure : failures)
        std::fprintf(stderr, "error: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
}
