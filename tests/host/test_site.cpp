/*
 * Runs a content server and a log server for the host tests and drives the library against them.
 * The handlers look at site.fault while they answer, so a test can break, slow down or release a
 * server in the middle of a transfer. Posted records are kept under a mutex until TakePosts or
 * TakeRecords empties them. TestRun notes each host callback as a line in heard and moves the
 * library on by frames.
 */
#include "tests/host/test_site.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "games/demo/game_demo.h"
#include "tests/support/test_content.h"
#include "tests/support/web_server.h"

#include <chrono>

namespace Quorbel {
namespace {

using namespace std::chrono_literals;

constexpr const char* CONTROLLER_KEY = "gamecontroller_lb_flipcard";

/// The template game with no more than it needs; with `twin`, its archive holds two entries of one name.
std::string PackTemplateGame(bool twin = false) {
    const Engine engine;
    const Ref<SceneObject> root = SceneObject::CreateInert("Demo");
    root->Add<Demo::GameDemo>();
    const Ref<SceneObject> canvas = UiRect::Of(SceneObject::Create("Canvas", root))->Owner();
    canvas->Add<Canvas>();
    // The text takes no pointer hits, so it can't catch a tap meant for the button.
    UiRect::Of(SceneObject::Create("CurrentStateTxt", canvas))->Owner()->Add<Text>()->raycastTarget = false;
    const Ref<SceneObject> button = UiRect::Of(SceneObject::Create("BtnGameEnd", canvas))->Owner();
    button->Add<Image>();
    button->Add<Button>();
    return twin ? Testing::ArchiveWithTwinOf({{CONTROLLER_KEY, root}}) : Testing::ArchiveOf({{CONTROLLER_KEY, root}});
}

}

// The servers are declared last and therefore go first: their handlers use the archives, which
// have to be there until the servers have stopped.
struct TestSite::Servers {
    explicit Servers(TestSite& site) : site(site) {
        content.Get("/catalog.json", [this](auto&, auto& response) { ServeCatalog(response); });
        content.Get("/" + entry.Path(), [this](auto&, auto& response) { ServePackage(response, archive); });
        content.Get("/" + twinEntry.Path(), [this](auto&, auto& response) { ServePackage(response, twinArchive); });
        // Records posted anywhere else are lost.
        log.Post("(/[^/]+)*/app-logs", [this](auto& request, auto& response) { TakeRecord(request, response); });
        content.Start();
        log.Start();
    }

    void ServeCatalog(httplib::Response& response) const {
        ++site.catalogRequests;
        // Both labels share one hash and size, but lb_running has no keys. PackageTwin replaces
        // only the first entry.
        Catalog catalog{
            {site.fault == Fault::PackageTwin ? twinEntry : entry, {"lb_running", entry.sha256, entry.size, {}}}};
        // Only the status changes; the catalogue is still sent as the body.
        if (site.fault == Fault::CatalogStatus)
            response.status = 503;
        if (site.fault == Fault::CatalogEmpty)
            catalog.entries.clear();
        if (site.fault == Fault::CatalogUpdated)
            catalog.entries[0].sha256 = Sha256("a newer archive");
        // One entry climbs out of the folder by its hash, the other by its label.
        if (site.fault == Fault::CatalogEscapes)
            catalog.entries = {{entry.label, "../../../../escaped", entry.size, entry.keys},
                               {"../../../out", entry.sha256, entry.size}};
        if (site.fault == Fault::CatalogSlow)
            std::this_thread::sleep_for(3s);
        if (site.fault != Fault::CatalogTrickles)
            return response.set_content(catalog.Dump(), "application/json");
        // The provider is called again until the full length is sent, one byte a call and up to
        // 500 times 2 ms, a second, before each: 200 bytes would take over three minutes. Once the
        // fault changes, the rest goes without waiting. The text is copied, since it is needed
        // after this method returns.
        response.set_content_provider(catalog.Dump().size(), "application/json",
                                      [this, text = catalog.Dump()](size_t offset, size_t, httplib::DataSink& sink) {
                                          for (int wait = 0; wait < 500 && site.fault == Fault::CatalogTrickles; ++wait)
                                              std::this_thread::sleep_for(2ms);
                                          return sink.write(text.data() + offset, 1);
                                      });
    }

    void ServePackage(httplib::Response& response, const std::string& archive) const {
        ++site.packageRequests;
        if (site.fault == Fault::PackageStatus) {
            response.status = 500;
            return;
        }
        // The full length is announced first, then the archive goes in two halves with the stall
        // between them.
        response.set_content_provider(
            archive.size(), "application/zip", [this, &archive](size_t, size_t, httplib::DataSink& sink) {
                const size_t half = archive.size() / 2;
                sink.write(archive.data(), half);
                WaitOut(Fault::PackageStalls);
                std::string rest = archive.substr(half);
                // Flips one bit and keeps the length, so only the hash can show the damage.
                if (site.fault == Fault::PackageAltered)
                    rest[0] ^= 1;
                // Giving false breaks the connection off, with half of the announced length sent.
                return site.fault != Fault::PackageCutShort && sink.write(rest.data(), rest.size());
            });
    }

    void TakeRecord(const httplib::Request& request, httplib::Response& response) const {
        {
            // The post is stored before any delay, so it counts even if the client gives up on the
            // answer. The lock is released before the wait, or TakePosts would hang with it.
            const std::lock_guard lock(site.m_mutex);
            site.m_posts.push_back({request.path, request.get_header_value("Content-Type"), request.body});
        }
        WaitOut(Fault::LogSilent);
        if (site.fault != Fault::LogTrickles)
            return;
        // Sends 8 bytes every 20 ms with no end, until the fault changes.
        response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(20ms);
            return site.fault == Fault::LogTrickles && sink.write("........", 8);
        });
    }

    // Ends only when a test or the destructor sets another fault; with a different fault it
    // returns at once.
    void WaitOut(Fault fault) const {
        while (site.fault == fault)
            std::this_thread::sleep_for(2ms);
    }

    TestSite& site;
    const std::string archive = PackTemplateGame(), twinArchive = PackTemplateGame(true);
    const CatalogEntry entry{"lb_flipcard", Sha256(archive), std::ssize(archive), {CONTROLLER_KEY}};
    const CatalogEntry twinEntry{"lb_flipcard", Sha256(twinArchive), std::ssize(twinArchive), {CONTROLLER_KEY}};
    WebServer content, log;
};

TestSite::TestSite() : m_servers(std::make_unique<Servers>(*this)) {}

TestSite::~TestSite() {
    // Releases the handlers that still wait on a fault, before the servers they run on are taken
    // down.
    fault = Fault::None;
}

std::string TestSite::ContentUrl() const {
    return m_servers->content.Url("");
}

std::string TestSite::LogUrl(const std::string& prefix) const {
    return m_servers->log.Url(prefix);
}

// Every call names the same data folder, so runs that follow each other on one site share their
// content and settings.
LibrarySettings TestSite::Settings() const {
    return {
        .engine = {.seed = 1,
                   .lockstep = true,
                   .dataDir = DataFolder(),
                   .contentUrl = ContentUrl(),
                   .builtinPath = Testing::BuildDir() + "/builtin.zip",
                   .language = "ko"},
        .host = {.logUrl = LogUrl()},
    };
}

size_t TestSite::PostCount() {
    const std::lock_guard lock(m_mutex);
    return m_posts.size();
}

std::vector<TestSite::Post> TestSite::TakePosts() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_posts, {});
}

// Gives a line for each post: its event, then the values of those keys that it has. With play_time
// and game_over an end may read "play_end_raw 2 0", while a start without them is just
// "play_start_raw". The posts are gone afterwards.
Lines TestSite::TakeRecords(const Lines& keys) {
    Lines records;
    for (const Post& post : TakePosts()) {
        const Json record = post.Record();
        records.push_back(record["event"].AsText());
        for (const std::string& key : keys) {
            if (record.Has(key))
                records.back() += " " + record[key].AsText();
        }
    }
    return records;
}

TestRun::TestRun(LibrarySettings settings) : library(std::move(settings), Callbacks()) {}

// An error is noted with the code first, as in "402 There is no adressable key", although the
// callback gets the message first.
HostCallbacks TestRun::Callbacks() {
    return {
        [this] { heard.push_back("started"); },
        [this](bool next) { heard.push_back(Format("loaded {}", FlagText(next))); },
        [this](int status) { heard.push_back(Format("popup {}", status)); },
        [this](int action) { heard.push_back(Format("replay {}", action)); },
        [this](const std::string& message, int code) { heard.push_back(Format("{} {}", code, message)); },
    };
}

// The limit is 30 seconds of real time, also in lockstep. The condition is asked once more at the
// end, so what the last step brought about still counts.
bool TestRun::Until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        Engine::Settings().lockstep ? library.Step() : library.Turn();
    return condition();
}

bool TestRun::UntilHeard(size_t calls) {
    return Until([&] { return heard.size() >= calls; });
}

// Counts frames at 60 a second, not real time: 2.5 seconds are 150 frames, and a part of a frame
// is rounded up to a whole one.
void TestRun::Wait(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame)
        library.Step();
}

// The finger goes down and up with no frame between, then three frames let the tap work. The
// target has to exist already.
void TestRun::Tap(const std::string& path) {
    const Vec2 point = Scenes::Find(path)->Get<UiRect>()->ScreenCenter();
    InputFeed::FingerDown(0, point);
    InputFeed::FingerUp(0, point);
    Wait(0.05f);
}

// Gives false if the library has not unloaded when Until gives up.
bool TestRun::Close() {
    library.Close();
    return Until([this] { return library.HasUnloaded(); });
}

}
