/*
 * Launches games through the library as a host app does, against the local servers of a TestSite,
 * and checks what the host hears, which records reach the log service and what is left on disk. A
 * test picks a fault, launches, lets frames pass and closes, then reads run.heard, the posted
 * records and the log. Content stays in the site's data folder between runs, so a first Play fills
 * it and later runs show how kept content is used. Runs are in lockstep except where a slow or
 * stalled server is met in real time.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/store/files.h"
#include "engine/store/store.h"
#include "framework/game/run_game_setting.h"
#include "host/launch/sdk_manager.h"
#include "host/loading/loading_manager.h"
#include "tests/host/test_site.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

namespace Quorbel {
namespace {

using Fault = TestSite::Fault;

// What the host hears when a launch goes well: the start call, then one loaded call with a true
// flag.
const Lines LAUNCHED = {"started", "loaded True"};

// The runs are locals of the tests, so a library is gone before the site takes down its servers.
class LaunchRoad : public testing::Test {
protected:
    /// A whole run; gives what the host heard after "started".
    Lines Play(LibrarySettings settings, const std::string& request = TestSite::REQUEST) {
        // The library goes when Play returns, so a second Play starts anew, but on the same data
        // folder.
        TestRun run(std::move(settings));
        run.library.Launch(request);
        run.Wait(3);
        EXPECT_TRUE(run.Close());
        // at() throws on an empty list, so a launch that told the host nothing fails here, before
        // begin() + 1 is formed.
        EXPECT_EQ(run.heard.at(0), "started");
        return {run.heard.begin() + 1, run.heard.end()};
    }
    Lines Play() { return Play(site.Settings()); }

    // Without lockstep, Until drives the library with Turn instead of Step, as the tests of slow
    // and stalled servers need.
    LibrarySettings InRealTime() {
        LibrarySettings settings = site.Settings();
        settings.engine.lockstep = false;
        return settings;
    }

    TestSite site;
    LogCapture log;
};

// Compares the posted bodies as exact text, so the order of the fields and the type of each value
// count: SUBSCRIBED 1 becomes the text "1", while the null COUNTRY stays null.
TEST_F(LaunchRoad, RecordsArriveInTheWireFormat) {
    LibrarySettings settings = site.Settings();
    settings.host.packageName = "com.example.amazon";
    settings.host.amazonAppId = "app";
    settings.host.amazonCmsId = "cms";
    settings.host.testLogUrl = site.LogUrl("/test/");
    settings.host.testContentUrl = TestSite::DEAD_URL; // a test launch still downloads from production
    TestRun run(settings);
    // Set before the launch, so that the records are built from these facts: "Maker Tab 8" gives
    // the model "Tab8", and "Linux 6.1 x86" gives the os "linux" and the os_ver "6.1".
    Device::Facts() = {.operatingSystem = "Linux 6.1 x86", .model = "Maker Tab 8", .standardUtcOffset = 3600};
    run.library.Launch(R"({"GAMETYPE":"FLIPCARD","GAMETOPIC":"NUVADEL","GAMERESOURCEKEY":"DEFAULT","TESTMODE":true,
        "UIACTION":2,"APP_VERSION":"9.1","COUNTRY":null,"SUBSCRIBED":1,"SIGNIN":"yes","RAW_ID":"r\"7","DEVICE":"태블릿","DEVICE_ID":"d1"})");
    run.Wait(5.5f);
    ASSERT_TRUE(run.Close());
    EXPECT_EQ(run.heard, LAUNCHED);
    EXPECT_EQ(log.Errors(), Lines());

    // The record is JSON held as a string inside the outer JSON, so each quote and backslash in it
    // gets one more backslash: r\"7 in the inner text travels as r\\\"7.
    const auto body = [](const std::string& own, const std::string& event) {
        const std::string data =
            R"({"app_ver":"9.1","country":null,"cms_id":"cms","app_id":"app","os":"linux","variant":"tablet","lang":"ko",)"
            R"("os_ver":"6.1","timezone":3600,"device":"태블릿","id":"d1","log":[{"subscribed":"1","signin":"yes",)"
            R"("raw_id":"r\"7","raw_code":"R01","from":"zentro",)" +
            own + R"(,"game_key":"flipcard_nuvadel_default","model":"Tab8","event":")" + event +
            R"(","log_ver":"v2"}]})";
        return R"({"data":")" + std::regex_replace(data, std::regex(R"(["\\])"), R"(\$&)") + R"("})";
    };
    const auto posts = site.TakePosts();
    ASSERT_EQ(posts.size(), 2u);
    // The download time differs from run to run, so it is read from the post, checked to be above
    // zero and put into the expected text.
    const std::string seconds = posts[0].Record()["download_time"].AsText();
    EXPECT_GT(std::stof(seconds), 0);
    EXPECT_EQ(posts[0].body,
              body(R"("source_action":"prev","download_time":")" + seconds + R"(","download_state":"success")",
                   "play_start_raw"));
    // The run lasts 330 frames, 5.5 seconds in all, and the play time is told in whole seconds.
    EXPECT_EQ(posts[1].body, body(R"("play_time":"5","game_over":"0")", "play_end_raw"));
    EXPECT_EQ(posts[1].path, "/test/app-logs");
    EXPECT_EQ(posts[1].contentType, "application/json");
}

// Three runs share one data folder: the first downloads, the second finds the archive there, and
// the third can reach neither the content nor the log server.
TEST_F(LaunchRoad, ASecondRunIsFreshDownloadsNothingAndPlaysOffline) {
    EXPECT_EQ(Play(), Lines{"loaded True"});
    // Closing has to clear the statics that a run filled, or the next run in this process would
    // begin with the old manager and label.
    EXPECT_FALSE(SDKManager::Instance);
    EXPECT_EQ(*RunGameSetting::GameLabel, "");
    // Drops the first run's posts, so the records read further down belong to the second run
    // alone.
    site.TakePosts();

    LibrarySettings english = site.Settings();
    english.engine.language = "en";
    {
        TestRun run(english);
        run.library.Launch(TestSite::REQUEST);
        run.library.Send(Library::HOST_OBJECT, "SetupForZentroLibrary", ""); // only the first counts
        // The content is already on disk, so it is the voice that holds the loading screen: 252
        // frames are too few for it, 36 more are enough.
        run.Wait(4.2f);
        EXPECT_EQ(Scenes::ActiveName(), "EntryScene") << "the loading voice has not finished";
        run.Wait(0.6f);
        EXPECT_EQ(run.heard, LAUNCHED);
        EXPECT_TRUE(run.Close());
    }
    EXPECT_EQ(site.packageRequests, 1);
    EXPECT_EQ(site.TakeRecords(), (Lines{"play_start_raw", "play_end_raw"}));

    LibrarySettings offline = site.Settings();
    offline.engine.contentUrl = offline.host.logUrl = TestSite::DEAD_URL;
    EXPECT_EQ(Play(offline), Lines{"loaded True"});
}

// The catalogue then names a hash that no archive on the server has. The second launch falls back
// on the archive of the first, and the package count stays at 1.
TEST_F(LaunchRoad, AnUpdateThatCanNotBeHadLeavesTheLastGoodContentToPlay) {
    EXPECT_EQ(Play(), Lines{"loaded True"});
    site.fault = Fault::CatalogUpdated;
    EXPECT_EQ(Play(), Lines{"loaded True"});
    EXPECT_TRUE(log.Has("the last good one is used"));
    EXPECT_EQ(site.packageRequests, 1);
}

// The catalogue comes in one byte at a time, so data keeps arriving and only a limit on the whole
// transfer can end the wait. The run is in real time because the test measures that wait.
TEST_F(LaunchRoad, ACatalogueThatTricklesInIsGivenUpForTheLastGoodOne) {
    EXPECT_EQ(Play(), Lines{"loaded True"});
    site.TakePosts();
    site.fault = Fault::CatalogTrickles;
    // Counts from zero, so that the one request expected below is that of the second launch.
    site.catalogRequests = 0;
    TestRun run(InRealTime());
    const auto asked = std::chrono::steady_clock::now();
    run.library.Launch(TestSite::REQUEST);
    ASSERT_TRUE(run.UntilHeard(2));
    // No longer than the loading screen would show for a cached game with its voice: one wait for the catalogue, not
    // one for each look at it.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(4300));
    EXPECT_EQ(run.heard, LAUNCHED) << "as with the server down";
    EXPECT_EQ(site.catalogRequests, 1);
    EXPECT_TRUE(log.Has("the last good one is used"));
    EXPECT_TRUE(run.Close());
    EXPECT_EQ(site.TakeRecords(), (Lines{"play_start_raw", "play_end_raw"}));
}

TEST_F(LaunchRoad, ADamagedLastCatalogueGivesTheServerTheLongerDeadline) {
    EXPECT_EQ(Play(), Lines{"loaded True"});
    site.TakePosts();
    // A lone brace does not parse, so there is no catalogue to fall back on, and the answer that
    // the server gives after 3 seconds has to be waited for.
    Files::Write(site.DataFolder() + "/content/catalog.json", "{");
    site.fault = Fault::CatalogSlow; // slower than the short deadline, which only a sound last catalogue would justify
    TestRun run(InRealTime());
    run.library.Launch(TestSite::REQUEST);
    ASSERT_TRUE(run.UntilHeard(2));
    EXPECT_EQ(run.heard, LAUNCHED);
    EXPECT_TRUE(run.Close());
}

TEST_F(LaunchRoad, ABurstOfRequestsForOneGameIsOneDownloadAndOneAnswer) {
    TestRun run(site.Settings());
    run.library.OpenEntryScene();
    run.Wait(0.1f);
    // No frame is run between the thousand sends, so they have to share one download and one
    // loaded call.
    for (int request = 0; request < 1000; ++request)
        run.library.Send(Library::HOST_OBJECT, "CheckDownloadStatus", TestSite::REQUEST);
    run.Wait(2);
    EXPECT_EQ(run.heard, LAUNCHED);
    EXPECT_LE(site.catalogRequests, 2) << "the first look and the check for an update";
    EXPECT_EQ(site.packageRequests, 1);

    // Once the game is up, it is opened again.
    run.library.Send(Library::HOST_OBJECT, "CheckDownloadStatus", TestSite::REQUEST);
    run.Wait(2);
    EXPECT_EQ(run.heard, (Lines{"started", "loaded True", "loaded True"}));
    EXPECT_TRUE(run.Close());
}

// Spoils the folder between two runs: something sits where the archive was, the settings can't be
// read, the name for their damaged copy is taken, and half a picture is left over. The next launch
// has to mend this and still play.
TEST_F(LaunchRoad, ADataFolderLeftInDisorderIsMendedAndWhatHasANameKeepsIt) {
    namespace fs = std::filesystem;
    EXPECT_EQ(Play(), Lines{"loaded True"});
    const fs::path data = site.DataFolder();
    fs::path archive;
    // Keeps the path of the zip, whatever other files the walk meets after it.
    for (const auto& file : fs::recursive_directory_iterator(data / "content"))
        archive = file.path().extension() == ".zip" ? file.path() : archive;
    fs::remove(archive);
    // Writing below the removed archive's path makes a folder of that name, so the new download
    // finds its place taken.
    Files::Write(archive / "in the way", "x");
    Files::Write(data / "settings.db", "damaged");
    // With this name taken by a folder, the damaged settings have to move to settings.db.damaged2,
    // and the kept file must stay as it is.
    Files::Write(data / "settings.db.damaged/kept", "kept");
    const fs::path draft = data / "pictures/picture.png.part-Zz9Yy8";
    Files::Write(draft, "half a picture");
    // Dates the draft an hour back, so that it counts as left over and not as a picture still
    // being written.
    fs::last_write_time(draft, fs::file_time_type::clock::now() - std::chrono::hours(1));
    site.TakePosts();

    {
        TestRun run(site.Settings());
        run.library.Launch(TestSite::REQUEST);
        run.Wait(3);
        Store::SetInt("score", 4);
        EXPECT_TRUE(run.Close());
        EXPECT_EQ(run.heard, LAUNCHED);
    }
    // One download in the first run and one to replace the lost archive.
    EXPECT_EQ(site.packageRequests, 2);
    EXPECT_TRUE(fs::is_regular_file(archive));
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_EQ(Files::Read(data / "settings.db.damaged2"), "damaged");
    EXPECT_EQ(Files::Read(data / "settings.db.damaged/kept"), "kept");
    // The block above has ended the run, so this engine opens the folder afresh and the score can
    // only come from disk.
    const Engine again({.dataDir = data});
    EXPECT_EQ(Store::GetInt("score"), 4);
}

// The twin archive is listed with its own hash and size, so the download itself is sound and the
// refusal comes from reading its entries.
TEST_F(LaunchRoad, AnArchiveWithTwoEntriesOfOneNameIsRefusedAsDamaged) {
    site.fault = Fault::PackageTwin;
    EXPECT_EQ(Play(), Lines{"300 There is no game resource"});
    EXPECT_TRUE(log.Has("two entries named \"documents/0/0\""));
}

TEST_F(LaunchRoad, PauseResumeReplayAndClose) {
    TestRun run(site.Settings());
    run.library.Pause(); // before there is anything to tell of
    run.library.Resume();
    run.library.Launch(TestSite::REQUEST);
    run.Wait(2.5f);
    run.library.Pause();
    run.Wait(1);
    run.library.Resume();
    run.Tap("BtnGameEnd");
    ASSERT_TRUE(run.Until([] { return Scenes::Find("ReplayButton").IsSet(); }));
    run.Wait(3);
    run.Tap("ReplayButton");
    EXPECT_EQ(run.heard, (Lines{"started", "loaded True", "replay 3"}));

    run.library.Pause();
    EXPECT_TRUE(run.Close()) << "while paused";
    // A pause ends a stretch of play and a resume starts another. The first end tells 2 whole
    // seconds of the 2.5 and no game over; those after the game was ended tell -1 and 1.
    EXPECT_EQ(
        site.TakeRecords({"play_time", "game_over"}),
        (Lines{"play_start_raw", "play_end_raw 2 0", "play_start_raw", "play_end_raw -1 1", "play_end_raw -1 1"}));
}

TEST_F(LaunchRoad, RefusedRequestsAreAnsweredAndStillUnload) {
    const std::string unreadable = "101 Json Parsing failure", noGame = "100 There is no game in this version";
    const Lines abandoned = {"download_fail_raw -1 True"};
    // Text that can't be read leaves no record at all, while a known game that the catalogue lacks
    // is still recorded as started and ended, next to its error 300.
    const std::tuple<std::string, std::string, Lines> cases[] = {
        {"", unreadable, {}},
        {"{oops", unreadable, {}},
        {R"({"GAMECODE":"seven"})", unreadable, {}},
        {"{}", noGame, abandoned},
        {R"({"GAMETYPE":"FLIPCARD","GAMETOPIC":null})", noGame, abandoned},
        {R"({"GAMETYPE":"../../etc","APP_VERSION":null})", noGame, {}},
        {LaunchRequestFor("FEED", "DINO", "DEFAULT"),
         "300 There is no game resource",
         {"play_start_raw", "play_end_raw"}},
        {LaunchRequestFor("DRIVE", "VEHICLE", "DEFAULT"),
         "300 There is no game resource",
         {"play_start_raw", "play_end_raw"}},
        {LaunchRequestFor("RUN_OBS", "GVT", "DEFAULT"),
         "300 There is no game resource",
         {"play_start_raw", "play_end_raw"}},
    };
    for (const auto& [request, error, records] : cases) {
        EXPECT_EQ(Play(site.Settings(), request), Lines{error}) << request;
        // A value is added only where the record has the key: a failed download reads
        // "download_fail_raw -1 True", a play record just its name. The call also empties the site
        // for the next case.
        EXPECT_EQ(site.TakeRecords({"download_value", "user_cancelled_download"}), records) << request;
    }
}

// Goes through the entry scene instead of a launch; on this road no record is posted, not even for
// the game that loads.
TEST_F(LaunchRoad, CheckDownloadStatusTakesTextsOnlyAsKeys) {
    TestRun run(site.Settings());
    run.library.OpenEntryScene();
    // Names that climb out of a folder are only looked up as a key, which the catalogue does not
    // have, so the answer is 300.
    const std::string climbing = LaunchRequestFor("../Ending/Ending_01/..", "../..", "DEFAULT");
    for (const std::string& request : {std::string("{oops"), climbing, std::string(TestSite::REQUEST)}) {
        run.library.Send(Library::HOST_OBJECT, "CheckDownloadStatus", request);
        // A second after each request lets its answer come before the next one is sent, which
        // fixes the order checked below.
        run.Wait(1);
    }
    EXPECT_TRUE(run.Close());
    EXPECT_EQ(run.heard,
              (Lines{"started", "101 Json Parsing failure", "300 There is no game resource", "loaded True"}));
    EXPECT_EQ(site.TakeRecords(), Lines());
}

TEST_F(LaunchRoad, EachServerFaultIsToldAndLeavesTheNextLaunchSound) {
    const std::string common = "400 Adressable commonError ", bundle = "404 Adressable bundle error ";
    const std::pair<Fault, std::string> cases[] = {
        {Fault::None, common}, // with the server down
        {Fault::CatalogStatus, common},
        {Fault::CatalogEscapes, common},
        {Fault::CatalogEmpty, "402 There is no adressable key"},
        {Fault::PackageStatus, bundle},
        {Fault::PackageCutShort, bundle},
        {Fault::PackageAltered, bundle},
    };
    for (const auto& [fault, error] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Without a last good catalogue or archive to fall back on, the fault has to reach the
        // host as an error.
        std::filesystem::remove_all(site.DataFolder());
        LibrarySettings settings = site.Settings();
        if (fault == Fault::None)
            settings.engine.contentUrl = TestSite::DEAD_URL;
        site.fault = fault;
        EXPECT_EQ(Play(settings), Lines{error});
        // The failure itself is recorded with the cancel flag False, the close that follows with
        // True.
        EXPECT_EQ(site.TakeRecords({"user_cancelled_download"}),
                  (Lines{"download_fail_raw False", "download_fail_raw True"}));

        site.fault = Fault::None;
        EXPECT_EQ(Play(), Lines{"loaded True"});
        site.TakePosts();
        // The data folder has to be the only thing here: a catalogue label such as ../../../out
        // must not have made a file beside it.
        for (const auto& entry : std::filesystem::directory_iterator(site.Folder()))
            EXPECT_EQ(entry.path(), site.DataFolder());
    }

    site.fault = Fault::CatalogEscapes; // now there is a last good one to go on with
    EXPECT_EQ(Play(), (Lines{"403 Adressable catalog error ", "loaded True"}));
    EXPECT_EQ(site.TakeRecords(), (Lines{"download_fail_raw", "play_start_raw", "play_end_raw"}));
}

// The server sends half of the archive and then holds the connection until the fault is changed.
TEST_F(LaunchRoad, AStalledDownloadTimesOutOnceBehindTheLoadingScreenAndGoesOn) {
    site.fault = Fault::PackageStalls;
    TestRun run(InRealTime());
    run.library.Launch(TestSite::REQUEST);
    ASSERT_TRUE(run.UntilHeard(1));
    const Ref<LoadingManager> screen = Scenes::FindComponent<LoadingManager>();
    // Half of the archive arrives before the stall, which is enough to take the bar past 0.4.
    ASSERT_TRUE(run.Until([&] { return screen->loadingBar->Value() > 0.4f; }));
    EXPECT_TRUE(screen->loadingBar->IsActive() && screen->loadingText->IsActive());
    EXPECT_TRUE(log.Has("[LoadingText] " + screen->loadingText->text));
    EXPECT_EQ(
        std::ranges::count_if(screen->loadingMotionParent->Children(), [](auto& shown) { return shown->IsActive(); }),
        1);

    // Wait counts frames, so these are 2400 of them, and the host has still been told nothing but
    // the start.
    run.Wait(40);
    EXPECT_EQ(run.heard.size(), 1u);
    run.Wait(100);
    ASSERT_TRUE(run.Until([&] { return site.PostCount() == 1; }));
    // Clearing the fault lets the server answer again, and the library goes on by itself: no
    // second launch is sent before "loaded True".
    site.fault = Fault::None;
    ASSERT_TRUE(run.Until([&] { return run.heard.size() == 3 && site.PostCount() == 2; }));
    EXPECT_EQ(run.heard, (Lines{"started", "405 The game bundle download failed because the connection timed out",
                                "loaded True"}));
    EXPECT_EQ(site.TakeRecords({"user_cancelled_download"}), (Lines{"download_fail_raw False", "play_start_raw"}));
}

TEST_F(LaunchRoad, ADownloadThatEndsDuringTheCloseOpensNoGameAndASilentServiceIsNotWaitedFor) {
    for (const Fault logFault : {Fault::LogSilent, Fault::LogTrickles}) {
        std::filesystem::remove_all(site.DataFolder());
        site.fault = Fault::PackageStalls;
        site.packageRequests = 0;
        TestRun run(InRealTime());
        run.library.Launch(TestSite::REQUEST);
        // Once the server has the package request, the close is sure to fall into the download.
        ASSERT_TRUE(run.Until([&] { return site.packageRequests == 1; }));

        run.library.Close();
        run.library.Pause(); // too late to matter
        // One assignment does two things: it ends the stall, so the download can finish while the
        // library closes, and it makes the log service hold back or drag out its answer.
        site.fault = logFault;
        const auto closed = std::chrono::steady_clock::now();
        EXPECT_TRUE(run.Close());
        EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(10));
        EXPECT_EQ(run.heard, Lines{"started"});
        // The record counts although its answer never came in full, because the server stores a
        // post before it starts to delay.
        EXPECT_EQ(site.TakeRecords({"user_cancelled_download"}), Lines{"download_fail_raw True"});
    }
}

}
}
