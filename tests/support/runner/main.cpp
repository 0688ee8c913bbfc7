// build/playthrough: plays the games, each in a process of its own, so that a crash fails only that play.

#include "engine/core/log.h"
#include "tests/support/play/player.h"
#include "tests/support/runner/one_play.h"
#include "tests/support/runner/shots.h"

#include <CLI/CLI.hpp>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>

namespace Quorbel::Testing {
namespace {

/// Real seconds without a finished frame, after which the frame counts as endless.
constexpr int PATIENCE_SECONDS = 90;

// An alarm that runs out raises SIGALRM, which kills the process, and Collect reports that as an
// endless frame. Each new alarm replaces the one before. It is set on calls 1, 17, 33 and so on,
// so the 90 seconds run from the latest of those calls.
void Heartbeat() {
    if (static int frames = 0; frames++ % 16 == 0)
        alarm(PATIENCE_SECONDS);
}

// The temporary file is opened before the fork, so the playing process writes to the same open
// file that the parent later reads.
struct Child {
    std::string name;
    std::FILE* report;
};

// Returns only in the parent. The child plays, writes its line and exits here; an exception that
// escapes the play unwinds to main instead, and the child then ends with status 2.
pid_t Begin(const Child& child, const RunnerOptions& options) {
    // Text still buffered at the fork would be copied into the child and printed a second time
    // when it exits.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0)
        throw Error("can't start a process");
    if (id > 0)
        return id;
    // Sets the alarm before the first frame, so that an opening that hangs is ended too.
    Heartbeat();
    const Json line = options.launches > 0 ? LaunchRepeatedly(child.name, options, Heartbeat)
                                           : PlayOnce(child.name, options, Heartbeat);
    std::fputs(line.Dump().c_str(), child.report);
    // Exiting flushes the report to its file and keeps the child out of the parent's loop in
    // PlayAll.
    std::exit(0);
}

// Turns an ended child into its report line. A death by signal is looked at first, since an exit
// status means something only after a normal exit. The child's own line counts only if it parses
// and the status is 0.
Json Collect(const Child& child, int status) {
    std::string text;
    // Parent and child share one file position, which the child's writing has left at the end.
    std::rewind(child.report);
    for (int letter = 0; (letter = std::fgetc(child.report)) != EOF;)
        text += static_cast<char>(letter);
    std::fclose(child.report);

    if (WIFSIGNALED(status))
        return BrokenPlay(child.name, WTERMSIG(status) == SIGALRM ? "an endless frame"
                                                                  : Format("crashed: {}", strsignal(WTERMSIG(status))));
    const std::optional<Json> line = Json::TryParse(text);
    return line && status == 0 ? *line : BrokenPlay(child.name, Format("exited with status {}", WEXITSTATUS(status)));
}

// Counts the cores this process may run on, which can be fewer than the machine has.
std::size_t Cores() {
    cpu_set_t allowed;
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
}

// Fills every free slot before it waits: with 10 names and 4 jobs, four plays start, and each one
// that ends lets the next begin. Lines are therefore printed in the order in which plays end, not
// in that of the names.
int PlayAll(const std::vector<std::string>& names, const RunnerOptions& options, const std::string& program) {
    std::map<pid_t, Child> running;
    int passed = 0, failed = 0;
    for (std::size_t next = 0; next < names.size() || !running.empty();) {
        if (next < names.size() && running.size() < (options.jobs > 0 ? std::size_t(options.jobs) : Cores())) {
            const Child child{names[next++], std::tmpfile()};
            if (!child.report)
                throw Error("can't make a temporary file");
            running.emplace(Begin(child, options), child);
            continue;
        }
        int status = 0;
        // Reached only while a child is running, so there is something to wait for. An interrupted
        // wait gives -1, which is no key in the map, and the loop goes round again.
        const auto done = running.extract(wait(&status));
        if (done.empty())
            continue;
        const Json line = Collect(done.mapped(), status);
        std::puts(line.Dump().c_str());
        ++(line["passed"].AsBool() ? passed : failed);
        if (!line["passed"].AsBool()) {
            // Goes to stderr, apart from the JSON lines on stdout.
            std::fprintf(stderr, "to repeat: %s --seed %ju --size %dx%d --lang %s --rough %g%s %s\n", program.c_str(),
                         std::uintmax_t(options.seed), options.width, options.height, options.language.c_str(),
                         options.roughSeconds, options.draw ? " --draw" : "", done.mapped().name.c_str());
        }
    }
    // By now every child has ended, so no picture is still being written.
    if (!options.shotsDir.empty())
        WriteContactSheet(options.shotsDir, names);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed > 0;
}

int Main(int argc, char** argv) {
    RunnerOptions options;
    std::vector<std::string> names;
    std::string size = "1280x720";
    bool list = false;
    CLI::App app("Plays Quorbel's games through touches alone, and reports one JSON line for each.");
    app.add_flag("--list", list, "Print the names of the plays");
    app.add_option("--seed", options.seed);
    app.add_option("--size", size, "WxH");
    app.add_option("--lang", options.language, "The device's language");
    app.add_option("--rough", options.roughSeconds, "First, that many game seconds of a toddler");
    app.add_flag("--draw", options.draw, "Draw every frame, and report what that costs");
    app.add_flag("--loop", options.loop,
                 "With --draw, hand each frame over as a game's loop does, and report the time from one to the next");
    app.add_flag("--window", options.window, "With --draw, draw in a window, as the desktop host does");
    app.add_flag(
        "--compare-whole", options.compareWhole,
        "Draw every frame whole as well, set it against the frame drawn in part, and report where they differ");
    app.add_flag("--figures", options.figures,
                 "Also report the opening time, the peak memory and, when drawing, the worst frame and redraws");
    app.add_option("--jobs", options.jobs, "Plays at a time; the default is one a core");
    app.add_option("--launches", options.launches, "Launch each game that often in one process, for its memory");
    app.add_option("--shots", options.shotsDir, "A folder for screenshots");
    app.add_option("--sounds", options.soundsDir, "A folder for each play's sound and its levels");
    app.add_flag("--verbose", options.verbose, "Show the log");
    app.add_option("names", names, "host:TYPE/TOPIC/KEY, entry:NAME or extra:NAME; none means all");
    // On --help or a bad argument this macro returns from Main with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    // The comparison is made while drawing, so it needs drawing switched on.
    options.draw |= options.compareWhole;
    // Five digits at most are read for each number, which keeps both within an int.
    if (std::sscanf(size.c_str(), "%5dx%5d", &options.width, &options.height) != 2 || options.width < 16 ||
        options.height < 16)
        throw Error("--size takes WxH, such as 1280x720");

    if (names.empty()) {
        for (const PlaySetup& setup : PlaySetup::All())
            names.push_back(setup.name);
    }
    if (!list)
        return PlayAll(names, options, argv[0]);
    for (const std::string& name : names)
        std::puts(name.c_str());
    return 0;
}

}
}

// Exits with 0 when all plays pass, 1 when one fails, and 2 when an exception ends the run.
int main(int argc, char** argv) {
    try {
        return Quorbel::Testing::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playthrough: %s\n", error.what());
        return 2;
    }
}
