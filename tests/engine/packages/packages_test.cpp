/*
 * Runs the package calls of the engine against a local web server that hands out a temporary
 * content folder. A shared fixture publishes one package, counts the requests and can take the
 * server offline or restart the engine on the same data folder. Content flows from the published
 * folder over HTTP into the disk cache, and from there into loaded assets. The tests disturb one
 * stage of that path, such as the catalogue, an archive or the cache folder, and then check what
 * still loads, what is left on disk and what was logged.
 */
#include "engine/packages/packages.h"

#include "tests/support/paths.h"
#include "tests/support/test_content.h"
#include "tests/support/web_server.h"

#include <gmock/gmock.h>

#include <atomic>

namespace Quorbel::PackagesTest {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds no fields of its own, so the tests tell one published content from another by the asset's
// name alone.
struct Note : Asset {
    CONTENT_FIELDS(Note)
};

Ref<Object> NoteNamed(const std::string& name) {
    auto note = Make<Note>();
    note->name = name;
    return note;
}

// Member order matters: the engine is declared after the server and so is destroyed before it, and
// the server goes before the content, flag and counter that its handler reads. The flag and the
// counter are atomic because requests are answered while the test goes on.
class PackageService : public testing::Test {
protected:
    PackageService() {
        // A request counts even when it fails. Offline and a missing file look the same to the
        // engine: status 503 with an empty body.
        server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            requests++;
            auto bytes = online ? Files::Read(content.PathOf(request.matches[1])) : std::nullopt;
            response.status = bytes ? 200 : 503;
            response.body = bytes.value_or("");
        });
        server.Start();
        // The engine may start before anything is published, because the catalogue is not
        // requested until a call needs it.
        Restart();
        first = content.Publish("lb_a", {{"note", NoteNamed("first")}, {"toy", SceneObject::CreateInert("toy")}});
    }

    void Restart(bool lockstep = true) {
        // The old engine is gone before its successor opens the same data folder. What was in
        // memory is lost, and what was cached on disk stays.
        engine.reset();
        engine.emplace(EngineSettings{.lockstep = lockstep, .dataDir = folder / "data", .contentUrl = server.Url("")});
    }
    std::string LoadNote() { return Finish(Packages::Load<Note>("note"))->name; }
    std::string DownloadError() {
        return ErrorOf([] { Finish(Packages::Download("lb_a").Completion()); });
    }
    // Leaves out the catalogue, so any stray file beside the archives shows up in the result. The
    // content folder must exist, or the iterator throws. The order of the names is unspecified, so
    // only a single name can be compared in order.
    std::vector<std::string> CachedFiles() {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "data/content")) {
            if (file.is_regular_file() && file.path().filename() != Catalog::FILE_NAME)
                names.push_back(file.path().filename());
        }
        return names;
    }

    LogCapture log;
    TempDir folder;
    ContentFolder content{folder / "server"};
    std::atomic<bool> online = true;
    std::atomic<int> requests = 0;
    WebServer server;
    std::optional<Engine> engine;
    // Describes the first content of lb_a, and stays so when a test publishes that label again.
    CatalogEntry first;
};

TEST_F(PackageService, DownloadsOnceAndThenPlaysOffline) {
    EXPECT_FALSE(Packages::IsDownloading());
    const Task<List<std::string>> located = Packages::Locate("note");
    EXPECT_TRUE(Packages::IsDownloading()) << "the catalogue is on its way";
    EXPECT_THAT(Finish(located), ElementsAre("lb_a"));
    EXPECT_FALSE(Packages::IsDownloading());
    // A key that no package has gives an empty list here, whereas loading one throws.
    EXPECT_THAT(Finish(Packages::Locate("lb_none")), ElementsAre());
    EXPECT_THAT(Finish(Packages::KeysOf("lb_a")), ElementsAre("note", "toy"));
    EXPECT_EQ(Finish(Packages::DownloadSize("lb_a")), first.size);

    int completions = 0;
    PackageDownload download = Packages::Download("lb_a");
    // Adds 1 only for a success, so a total of 1 means the callback ran once and the download had
    // succeeded.
    download.OnCompleted([&](const PackageDownload& ended) { completions += ended.Succeeded(); });
    Engine::Step();
    EXPECT_TRUE(Packages::IsDownloading());
    EXPECT_EQ(LoadNote(), "first");
    Finish(download.Completion());
    EXPECT_FALSE(Packages::IsDownloading());
    EXPECT_EQ(completions, 1);
    // One request for the catalogue and one for the archive.
    EXPECT_EQ(requests, 2) << "the load shares the download";

    online = false;
    // With the server answering 503, the new engine has only the disk cache for both catalogue and
    // archive. The failed check must come back as false and log no error.
    Restart();
    EXPECT_FALSE(Finish(Packages::CheckForUpdate()));
    Finish(Packages::UpdateCatalog());
    EXPECT_EQ(Finish(Packages::DownloadSize("lb_a")), 0);
    EXPECT_EQ(LoadNote(), "first");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PackageService, LoadsAreTypedSharedLateAndReleased) {
    LoadHandle handle(Finish(Packages::Load<Note>("note")));
    Weak<Note> note;
    {
        auto again = Packages::Load<Note>("note");
        // Even an asset that is already loaded arrives with the next step, not inside the call.
        EXPECT_FALSE(again.IsDone());
        Engine::Step();
        note = again.Result();
    }
    // The second load is out of scope by now, so only the handle keeps the asset alive.
    Engine::Step();
    EXPECT_TRUE(note);
    Ref<Note> kept = note.Lock();
    handle.Release();
    EXPECT_TRUE(note && kept) << "an asset stays while something refers to it";
    kept = nullptr;
    EXPECT_FALSE(note);

    // The error has to name both the key and the type that was really found.
    EXPECT_THAT(ErrorOf([] { Finish(Packages::Load<Note>("toy")); }),
                AllOf(HasSubstr("\"toy\""), HasSubstr("SceneObject")));
    EXPECT_THROW(Finish(Packages::Load<Note>("../catalog.json")), UnknownKeyError);

    auto toy = Finish(Packages::Instantiate("toy"));
    EXPECT_TRUE(toy->IsActive());
    Finish(Packages::ClearCache("lb_a"));
    // Clearing the cache while an instance is alive still removes the archive: the full size is to
    // be fetched again.
    EXPECT_EQ(Packages::DownloadSizeNow("lb_a"), first.size);
    Packages::ReleaseInstance(toy);
    Engine::Step();
    EXPECT_FALSE(toy);
}

TEST_F(PackageService, OfTwoPackagesWithAKeyTheOneLastDownloadedIsUsed) {
    content.Publish("lb_b", {{"note", NoteNamed("other")}});
    // The last round asks for lb_b again, although its archive is already cached. That must still
    // put its note ahead of the one in lb_a.
    for (auto [label, name] : {std::pair("lb_b", "other"), std::pair("lb_a", "first"), std::pair("lb_b", "other")}) {
        Finish(Packages::Download(label).Completion());
        EXPECT_EQ(LoadNote(), name);
    }
}

TEST_F(PackageService, ALabelThatLeavesTheCatalogueTakesItsArchiveAlong) {
    content.Publish("lb_b", {{"other", NoteNamed("other")}});
    for (const char* label : {"lb_a", "lb_b"})
        Finish(Packages::Download(label).Completion());
    EXPECT_EQ(CachedFiles().size(), 2u);

    // Rewrites only the catalogue, without lb_b, whose archive stays on the server.
    Files::Write(content.PathOf(Catalog::FILE_NAME), Catalog{{first}}.Dump());
    EXPECT_TRUE(Finish(Packages::CheckForUpdate()));
    EXPECT_EQ(CachedFiles().size(), 2u) << "only the catalogue that is put in use counts";
    Finish(Packages::UpdateCatalog());
    EXPECT_THAT(CachedFiles(), ElementsAre(first.sha256 + ".zip"));
    EXPECT_EQ(LoadNote(), "first");
    EXPECT_THROW(Finish(Packages::Load<Note>("other")), UnknownKeyError);
}

TEST_F(PackageService, AFailedUpdateLeavesTheOldArchiveAndAGoodOneRemovesIt) {
    EXPECT_EQ(LoadNote(), "first");
    CatalogEntry second = content.Publish("lb_a", {{"note", NoteNamed("second")}});
    EXPECT_TRUE(Finish(Packages::CheckForUpdate()));
    Finish(Packages::UpdateCatalog());

    std::string path = content.PathOf(second.Path()), good = *Files::Read(path), altered = good;
    // Flipping one bit keeps the length, so a comparison of sizes would not notice it. The other
    // two cases are cut to 100 bytes and lengthened by 4.
    altered[40] ^= 1;
    for (const std::string& bad : {altered, good.substr(0, 100), good + "more"}) {
        Files::Write(path, bad);
        const int asked = requests;
        EXPECT_EQ(DownloadError(), "no error") << "the last good content is there to play";
        EXPECT_TRUE(log.Has("The package \"lb_a\" (" + second.Path() + ") can't be downloaded"));
        EXPECT_THAT(CachedFiles(), ElementsAre(first.sha256 + ".zip"));
        EXPECT_EQ(LoadNote(), "first");
        // The one request is that of the explicit download; the load after it adds none.
        EXPECT_EQ(requests, asked + 1) << "a load does not ask again for what failed";
    }

    // With nothing to fall back on, the same fault fails the download.
    Restart();
    // Removes the first archive, which until now was the fallback.
    Finish(Packages::ClearCache("lb_a"));
    Files::Write(path, altered);
    EXPECT_THAT(DownloadError(), HasSubstr("\"lb_a\""));
    EXPECT_THAT(CachedFiles(), IsEmpty());

    Files::Write(path, good);
    // With nothing cached, a load fetches the archive by itself, even after a failed download.
    EXPECT_EQ(LoadNote(), "second");
    EXPECT_THAT(CachedFiles(), ElementsAre(second.sha256 + ".zip"));
}

TEST_F(PackageService, AnArchiveDamagedInTheCacheIsFetchedAgain) {
    LoadNote();
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "data")) {
        // The junk has exactly the expected size, so only a look at the content can reveal the
        // damage.
        if (file.path().extension() == ".zip")
            Files::Write(file.path(), std::string(first.size, 'x'));
    }
    Restart();
    EXPECT_EQ(Finish(Packages::DownloadSize("lb_a")), first.size);
    EXPECT_EQ(LoadNote(), "first");
}

TEST_F(PackageService, WhatStandsInTheCachesWayIsRemovedAndNothingOutsideIt) {
    namespace fs = std::filesystem;
    LoadNote();
    const fs::path cache = folder / "data/content", outside = folder / "outside";
    fs::path archive;
    for (const auto& file : fs::recursive_directory_iterator(cache))
        archive = file.path().extension() == ".zip" ? file.path() : archive;
    // Has the archive's own file name, so a cache that followed a link out of its folder would
    // find or overwrite this file.
    Files::Write(outside / archive.filename(), "not to be touched");
    const auto inTheWay = [](const fs::path& path, const std::function<void()>& put) {
        // Removes a link itself and not its target, so a link left over from an earlier case does
        // no harm outside.
        fs::remove_all(path);
        put();
    };
    // In order: a folder in place of the archive, a file in place of its parent folder, links in
    // place of the archives folder, the parent and the archive, a folder in place of the
    // catalogue, and a file in place of the whole cache. Each case relies on the load of the round
    // before having restored the cache.
    const std::function<void()> DISORDERS[] = {
        [&] { inTheWay(archive, [&] { Files::Write(archive / "inside", "x"); }); },
        [&] { inTheWay(archive.parent_path(), [&] { Files::Write(archive.parent_path(), "x"); }); },
        [&] { inTheWay(cache / "archives", [&] { fs::create_directory_symlink(outside, cache / "archives"); }); },
        [&] { inTheWay(archive.parent_path(), [&] { fs::create_directory_symlink(outside, archive.parent_path()); }); },
        [&] { inTheWay(archive, [&] { fs::create_symlink(outside / archive.filename(), archive); }); },
        [&] { inTheWay(cache / Catalog::FILE_NAME, [&] { fs::create_directory(cache / Catalog::FILE_NAME); }); },
        [&] { inTheWay(cache, [&] { Files::Write(cache, "x"); }); },
    };
    for (size_t disorder = 0; disorder < std::size(DISORDERS); ++disorder) {
        engine.reset();
        DISORDERS[disorder]();
        Restart();
        EXPECT_EQ(LoadNote(), "first") << disorder;
        // The link's own status is asked for, as a link to a good file would otherwise pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(archive))) << disorder;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache / Catalog::FILE_NAME))) << disorder;
        EXPECT_EQ(Files::Read(outside / archive.filename()), "not to be touched") << disorder;
        // Counts the entries outside: 1 means nothing was added next to the untouched file.
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(outside), {}), 1) << disorder;
    }
    EXPECT_TRUE(log.Has("stood in the way in the cache and has been removed"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PackageService, AnUnsoundCatalogueIsAnErrorAndTheLastGoodOneStays) {
    std::string path = content.PathOf(Catalog::FILE_NAME), good = *Files::Read(path);
    CatalogEntry escaping = first, huge = first;
    // Swaps six characters for the six of "../../", so the hash keeps its length and only its
    // characters are wrong.
    escaping.sha256 = "../../" + first.sha256.substr(6);
    huge.size = int64_t{1} << 40;
    // Half a catalogue, JSON of the wrong shape, a good one followed by 3,145,728 spaces, a hash
    // that climbs out of the folder, a size of 2 to the power of 40 bytes, and the same label
    // twice.
    const std::string BAD[] = {good.substr(0, good.size() / 2),  "[]",
                               good + std::string(3 << 20, ' '), Catalog{{escaping}}.Dump(),
                               Catalog{{huge}}.Dump(),           Catalog{{first, first}}.Dump()};

    for (const std::string& bad : BAD) {
        Files::Write(path, bad);
        EXPECT_THAT(ErrorOf([] { Finish(Packages::Initialize()); }), HasSubstr("catalog.json"));
    }
    Files::Write(path, good);
    // Stores a good catalogue and archive, which the second loop falls back on. The first loop ran
    // with none, so there initializing itself had to fail.
    LoadNote();
    for (const std::string& bad : BAD) {
        Files::Write(path, bad);
        Restart();
        EXPECT_THAT(ErrorOf([] { Finish(Packages::CheckForUpdate()); }), HasSubstr("catalog.json"));
        EXPECT_THAT(ErrorOf([] { Finish(Packages::UpdateCatalog()); }), HasSubstr("catalog.json"));
        EXPECT_EQ(LoadNote(), "first");
    }
}

TEST_F(PackageService, ProgressRisesAsTheBytesArrive) {
    std::string archive = *Files::Read(content.PathOf(first.Path()));
    std::atomic<bool> halfSeen = false;
    WebServer slow;
    slow.Get("/packages/.*", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            archive.size(), "application/zip", [&](size_t offset, size_t, httplib::DataSink& sink) {
                // The first call, at offset 0, sends half at once. The next one holds back the
                // rest until the test has seen the halfway mark, or for about ten seconds, so a
                // failure can't hang the test. Of 1001 bytes, 500 go first and then 501.
                for (int wait = 0; offset > 0 && !halfSeen && wait < 10'000; wait++)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return sink.write(archive.data() + offset, offset > 0 ? archive.size() - offset : archive.size() / 2);
            });
    });
    slow.Start();

    Restart(false);
    // Fetches the catalogue from the ordinary server before the address changes, since the slow
    // one serves only packages.
    Finish(Packages::Initialize());
    Packages::SetAddressSource([&] { return slow.Url("/"); });
    PackageDownload download = Packages::Download("lb_a");
    while (!download.IsDone()) {
        Engine::Step();
        // Stays true once set, and lets the server go on.
        halfSeen = halfSeen || (download.Progress() > 0.4f && download.Progress() < 0.6f);
    }
    EXPECT_TRUE(halfSeen);
    EXPECT_EQ(download.Progress(), 1);
}

}
