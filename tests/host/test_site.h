#pragma once

#include "engine/json/json.h"
#include "host/library.h"
#include "tests/support/paths.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Quorbel {

/// A content server and a logging service on loopback ports, and a data folder. The content is the template game, under
/// the label of `REQUEST` and `ENTRY`, and under the one that unknown types fall back on.
class TestSite {
public:
    static constexpr const char* REQUEST =
        R"({"GAMETYPE":"FLIPCARD","GAMETOPIC":"NUVADEL","GAMERESOURCEKEY":"DEFAULT"})";
    static constexpr const char* ENTRY = "FlipCardNuvadel";
    /// Nothing listens here.
    static constexpr const char* DEAD_URL = "http://127.0.0.1:1";

    enum class Fault {
        None,
        CatalogStatus,
        CatalogEscapes, ///< Its names try to leave the cache.
        CatalogEmpty,
        CatalogUpdated,  ///< It lists a newer archive, which is nowhere to be had.
        CatalogTrickles, ///< A byte a second, so that it never quite stalls.
        CatalogSlow,     ///< Whole, after 3 s of silence: within its stall timer, past its short deadline.
        PackageTwin,     ///< It lists an archive that holds two entries of one name.
        PackageStatus,
        PackageCutShort,
        PackageAltered,
        PackageStalls, ///< Halfway, until the fault is mended.
        LogSilent,
        LogTrickles, ///< The answer never ends, and never quite stalls.
    };

    TestSite();
    ~TestSite();

    std::atomic<Fault> fault = Fault::None;
    std::atomic<int> packageRequests = 0;
    std::atomic<int> catalogRequests = 0;

    std::string ContentUrl() const;
    /// The logging service's address, which posts go to "/app-logs" of.
    std::string LogUrl(const std::string& prefix = "") const;
    /// The data folder lies inside it, and nothing else should.
    const std::string& Folder() const { return m_folder.Path(); }
    std::string DataFolder() const { return m_folder / "data"; }
    /// In lockstep, on a Korean device, which does not wait for a loading voice.
    LibrarySettings Settings() const;

    struct Post {
        std::string path, contentType, body;

        /// The one record inside the two wrappers.
        Json Record() const { return Json::Parse(Json::Parse(body)["data"].AsText())["log"][0]; }
    };
    size_t PostCount();
    /// Those that have arrived since the last call.
    std::vector<Post> TakePosts();
    /// The same in short: "play_end_raw -1 0", with the values of those keys that a record has.
    std::vector<std::string> TakeRecords(const std::vector<std::string>& keys = {});

private:
    struct Servers;

    Testing::TempDir m_folder;
    std::mutex m_mutex;
    std::vector<Post> m_posts;
    std::unique_ptr<Servers> m_servers;
};

/// A library, and the calls that its host has heard: "started", "loaded True", "replay 3", "404 Adressable bundle error
/// ".
class TestRun {
public:
    explicit TestRun(LibrarySettings settings);

    std::vector<std::string> heard;
    Library library;

    /// Runs frames, in real time unless in lockstep, until the condition holds. False when it never does.
    bool Until(const std::function<bool()>& condition);
    /// Until the host has heard that many calls in all.
    bool UntilHeard(size_t calls);
    void Wait(float seconds);
    /// Presses the middle of the named object of a canvas.
    void Tap(const std::string& path);
    /// Closes, and says whether the library then unloaded.
    bool Close();

private:
    HostCallbacks Callbacks();
};

using Lines = std::vector<std::string>;

}
