/*
 * Runs the built desktop program as a child process against a test site and judges it by its
 * output lines, exit codes and the records the site receives. Start launches it with the fixture's
 * folders and addresses, so two starts in one test share their saved data. Eventually waits for
 * what happens in the other process, and site.fault makes the service stall or fall silent on
 * purpose.
 */
#include "engine/store/files.h"
#include "tests/host/child_process.h"
#include "tests/host/test_site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace Quorbel {
namespace {

const std::string STARTED = R"({"call":"startedZentro","args":[]})";
const std::string LOADED = R"({"call":"notifyZentroDownloadStatus","args":[true]})";
const std::string SETUP = std::string("SetupForZentroLibrary ") + TestSite::REQUEST;

class DesktopHost : public testing::Test {
protected:
    /// `rest` is the end of a shell command.
    ChildProcess Start(const std::string& rest) {
        const std::string config = site.Folder() + "/options.toml";
        Files::Write(config, "lang = \"ko\"\nlog-url = \"" + site.LogUrl() + "\"\n");
        // The arguments after the script become $0 to $3, which keeps paths with blanks whole,
        // while rest is read as shell text and may redirect. exec puts the program in the shell's
        // place, so Id and Signal reach it and not the shell.
        return ChildProcess({"sh", "-c",
                             "exec \"$0\" --headless --config \"$1\" --data-dir \"$2\" --content-url \"$3\" " + rest,
                             Testing::BuildDir() + "/quorbel", config, site.DataFolder(), site.ContentUrl()});
    }

    static bool Eventually(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 6000 && !condition(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return condition();
    }

    /// A number from the process's status, such as "Threads" or "VmHWM" (in KiB); -1 when there is none.
    static long StatusOf(pid_t process, const std::string& name) {
        const std::string status = Files::Read("/proc/" + std::to_string(process) + "/status").value_or("");
        // The leading newline ties the name to the start of a line. For Threads the number is
        // sought 9 characters on: 7 for the name and one each for newline and colon. stol skips
        // the blank space before it.
        const size_t at = status.find("\n" + name + ":");
        return at == std::string::npos ? -1 : std::stol(status.substr(at + name.size() + 2));
    }

    static size_t Count(const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    TestSite site;
    const std::string errors = site.Folder() + "/errors";
};

TEST_F(DesktopHost, HostModeSpeaksTheLineProtocolAfterAKillInMidDownload) {
    site.fault = TestSite::Fault::PackageStalls;
    {
        // Leaving this block kills the host while its package is stalled, so the next one starts
        // from the data folder this one left.
        const ChildProcess killed = Start("host");
        killed.Say(SETUP);
        ASSERT_TRUE(Eventually([&] { return site.packageRequests == 1; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    site.fault = TestSite::Fault::None;

    ChildProcess host = Start("host");
    host.Say(SETUP);
    EXPECT_EQ(host.ReadLine(), STARTED);
    EXPECT_EQ(host.ReadLine(), LOADED);
    // The launch, the pause and the resume post one record each. Waiting for each in turn keeps
    // the count exact, ending at 3.
    size_t posts = 1;
    for (const char* line : {"pause", "resume"}) {
        ASSERT_TRUE(Eventually([&] { return site.PostCount() == posts; }));
        host.Say(line);
        ++posts;
    }
    ASSERT_TRUE(Eventually([&] { return site.PostCount() == posts; }));
    // These two lines bring one reply between them: after it the output is at its end.
    host.Say("NoSuchOperation at all");
    host.Say("CheckDownloadStatus");
    EXPECT_EQ(host.ReadLine(), R"({"call":"occurredErrorGame","args":["Json Parsing failure",101]})");
    host.EndInput();
    EXPECT_EQ(host.ReadLine(), "");
    EXPECT_EQ(host.Wait(), 0);
    EXPECT_EQ(site.TakeRecords(), (Lines{"play_start_raw", "play_end_raw", "play_start_raw", "play_end_raw"}));
}

TEST_F(DesktopHost, AStormOfPausesSendsItsRecordsInOrderFromAFewThreads) {
    ChildProcess host = Start("host 2>\"" + errors + "\"");
    host.Say(SETUP);
    EXPECT_EQ(host.ReadLine(), STARTED);
    EXPECT_EQ(host.ReadLine(), LOADED);
    ASSERT_TRUE(Eventually([&] { return site.PostCount() == 1; }));
    const long threadsBefore = StatusOf(host.Id(), "Threads");

    site.fault = TestSite::Fault::LogSilent; // it takes them in, and does not answer
    std::string storm;
    // This makes 65,000 bytes, which with Say's newline still fits the 64 KiB a Linux pipe holds
    // by default, so one write can take the whole storm.
    for (int pair = 0; pair < 5000; ++pair)
        storm += "pause\nresume\n";
    host.Say(storm);
    long mostThreads = 0;
    const auto told = [&] {
        mostThreads = std::max(mostThreads, StatusOf(host.Id(), "Threads"));
        return Count(Files::Read(errors).value_or(""), "give way") > 0;
    };
    ASSERT_TRUE(Eventually(told));
    // The peak may come after the warning, so the threads are sampled 50 times more.
    for (int look = 0; look < 50; ++look, std::this_thread::sleep_for(std::chrono::milliseconds(5)))
        told();
    EXPECT_LE(mostThreads, threadsBefore + 2) << "one for the record on its way";

    // The launch's, the storm's first, the newest of those that waited, and the close's.
    Lines sent = {"play_start_raw", "play_end_raw"};
    // Of the storm's 10,000 records the first is on its way and the newest 32 are kept, so 9,967
    // are dropped. With the launch's and the close's the list has 35 entries, 34 of which must
    // arrive before the input ends.
    for (int pair = 0; pair < 16; ++pair)
        sent.insert(sent.end(), {"play_end_raw", "play_start_raw"});
    sent.push_back("play_end_raw");
    // All but the close's go out once the service answers again, however slowly this build sends them.
    site.fault = TestSite::Fault::None;
    ASSERT_TRUE(Eventually([&] { return site.PostCount() >= sent.size() - 1; }));
    host.EndInput();
    EXPECT_EQ(host.Wait(), 0);
    EXPECT_EQ(site.TakeRecords(), sent);
    EXPECT_EQ(Count(*Files::Read(errors), "give way"), 1u);
}

TEST_F(DesktopHost, AnOverlongLineIsReadAwayWithOneShortWarning) {
    ChildProcess host = Start("host 2>\"" + errors + "\"");
    EXPECT_EQ(host.ReadLine(), STARTED);
    const long memoryBefore = StatusOf(host.Id(), "VmHWM");
    // The braces alone are 8 MiB. VmHWM is the peak in KiB, so growth below 8 << 10, also 8 MiB,
    // means the line was not gathered whole in new memory.
    host.Say("CheckDownloadStatus " + std::string(size_t{8} << 20, '{'));
    ASSERT_TRUE(Eventually([&] { return Count(Files::Read(errors).value_or(""), "was refused") > 0; }));
    EXPECT_LT(StatusOf(host.Id(), "VmHWM") - memoryBefore, 8 << 10);
    host.Say(SETUP);
    EXPECT_EQ(host.ReadLine(), LOADED);
    host.EndInput();
    EXPECT_EQ(host.Wait(), 0);
    const std::string said = *Files::Read(errors);
    EXPECT_EQ(Count(said, "was refused"), 1u);
    EXPECT_LT(said.size(), 4096u) << said.substr(0, 4096);
}

TEST_F(DesktopHost, HostModeEndsWhenToldToCloseWithItsInputStillOpen) {
    ChildProcess host = Start("host");
    host.Say("UnloadWithSendLog");
    EXPECT_EQ(host.ReadLine(), STARTED);
    EXPECT_EQ(host.Wait(), 0);
}

TEST_F(DesktopHost, LaunchModeExplainsAFailureAndClosesAGameInGoodOrder) {
    ChildProcess refused = Start("launch 'NO\"SUCH' GAME HERE 2>&1");
    EXPECT_TRUE(refused.ReadLine().starts_with("quorbel: This version does not offer that game."));
    EXPECT_EQ(refused.Wait(), 1);
    EXPECT_EQ(Start("--size big 2>/dev/null").Wait(), 2);
    // Clears what the refused starts may have posted, so the count of 1 below belongs to the game.
    site.TakePosts();

    ChildProcess game = Start("launch FLIPCARD NUVADEL DEFAULT");
    ASSERT_TRUE(Eventually([&] { return site.PostCount() == 1; }));
    game.Signal(SIGTERM);
    // Zero shows that SIGTERM led to a normal exit; death by the signal would give -1.
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(site.TakeRecords(), (Lines{"play_start_raw", "play_end_raw"}));
}

TEST_F(DesktopHost, TheDocumentedExampleRunsAgainstAnInstalledLibrary) {
    const std::string page = Files::Read(Testing::SourceDir() + "/docs/embedding.md").value();
    // Skips the 5 characters of the opening fence, so the text written out begins with the first
    // line of code.
    const size_t start = page.find("```c\n") + 5;
    Files::Write(site.Folder() + "/host.c", page.substr(start, page.find("```", start) - start));

    const char* script = R"sh(set -e; cd "$0"
        "$1" --install "$2" --component library --prefix "$PWD/installed" > /dev/null
        export PKG_CONFIG_PATH="$(dirname "$(find "$PWD/installed" -name quorbel.pc)")"
        $3 -std=c99 -Wall -Werror host.c $(pkg-config --cflags --libs quorbel) -o host
        export LD_LIBRARY_PATH="$(pkg-config --variable=libdir quorbel)" XDG_DATA_HOME="$PWD" SDL_VIDEODRIVER=offscreen
        exec ./host "$4" 2>&1)sh";
    // These become $0 to $4 in this order; $3 stands unquoted in the script, so a command of
    // several words is split. Installing, compiling and starting share the 60 seconds that
    // ReadLine allows for the first byte.
    ChildProcess host(
        {"sh", "-c", script, site.Folder(), QUORBEL_CMAKE, Testing::BuildDir(), QUORBEL_C_COMMAND, site.ContentUrl()});
    EXPECT_EQ(host.ReadLine(), "The game is up.");
}

}
}
