/*
 * Pins down which settings a host's request or a launcher button leads to. Choose and the press
 * lambda make a choice, and Written then flattens the shared current settings into
 * type|topic|label|index|key|loadWay. What a choice gives can depend on the choices before it, so
 * the table test makes a new Engine for each case, while the test after it keeps one Engine to
 * show what carries over.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "host/choice/game_available_list.h"
#include "host/choice/game_chooser.h"
#include "host/choice/version_checker.h"
#include "host/game_listing.h"
#include "host/launcher/game_start_mgr.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

std::string Written(const RunSettings& is = RunSettings::Current()) {
    return Format("{}|{}|{}|{}|{}|{}", is.type, is.topic, is.label, is.index, is.key, is.loadWay);
}

std::string Choose(const char* type, const char* topic, const char* key) {
    EXPECT_TRUE(GameChooser(type, topic, key).CompletedBasicGame());
    return Written();
}

// The chooser's tables and the launcher's are written apart, so each checks the other.
TEST(GameChoice, EveryOfferedRequestLeadsToTheGameOfALauncherEntry) {
    const std::vector<OfferedRequest> requests = OfferedRequests();
    const std::vector<LauncherEntry> entries = LauncherEntries();
    // The sizes are fixed so that an added or lost game is noticed; their sum is the 385 used
    // further down.
    ASSERT_EQ(requests.size(), 164u);
    ASSERT_EQ(entries.size(), 221u);

    const std::map<std::string, std::string> hostsType = {
        {"Motorvale_Wash", "motorvale"}, {"taco", "tacosandwich"}, {"pasta", "pizza"}};
    std::set<std::string> games, unmatched;
    for (const OfferedRequest& request : requests) {
        EXPECT_TRUE(games.insert(Written(request.settings)).second) << Written(request.settings);
        // Takes the entry by value, because the adjustments below must not carry over to the next
        // request.
        const bool matched = std::ranges::any_of(entries, [&](LauncherEntry entry) {
            if (hostsType.contains(entry.settings.type))
                entry.settings.type = hostsType.at(entry.settings.type);
            // Keys are compared only when both sides have one and the request's is not AFTER.
            // Otherwise the entry takes on the request's key and the other fields decide.
            if (entry.settings.key.empty() || request.settings.key.empty() || request.key == "AFTER")
                entry.settings.key = request.settings.key;
            return entry.settings == request.settings;
        });
        if (!matched)
            unmatched.insert(Written(request.settings));
    }
    EXPECT_EQ(unmatched, (std::set<std::string>{"FEED|dino|lb_running|1||0", "DRIVE|car|lb_running|1||0",
                                                "RUN_OBS|GVT|lb_running|1||0"}));

    // The equality works both ways: Lettering and the entries starting with PushPop must lack a
    // label, and the others must have one.
    for (const LauncherEntry& entry : entries)
        EXPECT_EQ(entry.settings.label.empty(), entry.name == "Lettering" || entry.name.starts_with("PushPop"))
            << entry.name;
}

TEST(GameChoice, RequestsOffTheBeatenPath) {
    // The columns are type, topic, key and the expected string. In the first row the key CITY is
    // dropped, which leaves the field between index and loadWay empty. In the third RUNA becomes
    // running, VEHICLE becomes car and the key shape becomes default.
    const char* const cases[][4] = {
        {"TALKING", "GVT", "CITY", "talking|gvt|lb_talking|1||1"},
        {"BUBBLE", "GVT", "DEFAULT", "bubbletap|shark|lb_shark|1||1"},
        {"RUNA", "VEHICLE", "shape", "running|car|lb_running|1|default|1"},
        {"Mybody", "EATFOOD", "DEFAULT", "Mybody|EATFOOD|lb_running|1||0"},
        {"MYBODY", "ramdomcircle", "DEFAULT", "mybody|randomcircle|lb_randomcircle|1|default|1"},
        {"DRIVE", "SHARK", "DEFAULT", "DRIVE|shark|running_shark_1|1||1"},
        {"PUZZLE", "TOY", "BLOCK", "puzzle|toy|lb_puzzle|1|block|0"},
        {"PUZZLE", "SEA", "DEFAULT", "puzzle|sea|lb_puzzle_color|9|default|1"},
        {"PUZZLE", "HIDECHRISTMAS", "WOOD", "puzzle|christmas|lb_puzzle|1|wood|1"},
        {"PUZZLE", "CAKE", "DEFAULT", "puzzle|christmas|lb_puzzle_color|7|11|1"},
        {"PUZZLE", "PIECEPUZZLE", "PIECEVEHICLE", "puzzle|piece|lb_puzzle_piece|0|4|1"},
        {"PUZZLE", "PIECEPUZZLE", "DEFAULT", "puzzle|piece|lb_puzzle|1|default|0"},
        {"PRINCESS", "PRINCESS", "DEFAULT", "princess|PRINCESS|lb_princess|1|default|0"},
        {"COUNTING", "VEHICLE", "SCHOOLBUS", "counting|car|lb_counting|1|schoolbus|1"},
        {"DIGGING", "DINO", "PACHY", "digging|dino|lb_digging|1|pachy|1"},
        {"TRACING", "ALPHABET", "LOWER", "lettering|alphabetlower|lb_lettering|1|LOWER|1"},
        {"PIZZA", "SOUP", "DEFAULT", "pizza|SOUP||1|default|1"},
    };
    for (const auto& [type, topic, key, expected] : cases) {
        const Engine engine;
        EXPECT_EQ(Choose(type, topic, key), expected);
    }
}

TEST(GameChoice, ALaterChoiceStartsFromWhatTheEarlierLeft) {
    const Engine engine;
    Choose("PUZZLE", "BEAR", "DEFAULT");
    EXPECT_EQ(OfferedRequests().size() + LauncherEntries().size(), 385u); // listing disturbs nothing
    EXPECT_EQ(Written(), "puzzle|BEAR|lb_puzzle|1|default|0");
    // The earlier BEAR shows in the label lb_running_bear; in the first test's list FEED with dino
    // has plain lb_running.
    EXPECT_EQ(Choose("FEED", "DINO", "DEFAULT"), "FEED|dino|lb_running_bear|1||0");
    EXPECT_EQ(Choose("NAIL", "PRINCESS", "CITY"), "nail|princess|lb_nail_princess|1|city|0");
    Choose("TEETH", "NUVADEL", "DEFAULT");
    // The key city was left by the NAIL request, and neither TEETH request replaces it.
    EXPECT_EQ(Choose("TEETH", "DINO", "DEFAULT"), "teeth|dino|lb_teeth|1|city|1");

    // The comma operator makes the choice first and then returns the settings it left.
    const auto press = [](GameInfos game) { return GameStartMgr::SettingGame(game), Written(); };
    EXPECT_EQ(press(GameInfos::DrivingFireTruck), "driving|firetruck|lb_driving|1|default|0");
    EXPECT_EQ(press(GameInfos::Dino_DigBrake_Pterano), "dino|digbrakepterano|dino_digbrakepterano_1|1|default|0");
    EXPECT_EQ(press(GameInfos::NormalPuzzle_Cake), "puzzle|christmas|lb_puzzle_color|7|11|0");
    // Only loadWay differs from the line before, 1 instead of 0; the other fields are still those
    // of the cake puzzle.
    EXPECT_EQ(press(GameInfos::PushPopAlphabet), "puzzle|christmas|lb_puzzle_color|7|11|1");
}

TEST(GameChoice, TheVersionCheckForgivesBlanksButNotCase) {
    VantorData data;
    // Before the list is filled in nothing is on offer, so even a request that passes below is
    // refused.
    EXPECT_FALSE(VersionChecker::CheckGameVersion("PUZZLE", "TOY", data, "DEFAULT"));
    data.gameData = GameAvailableList::setupGameDataList();
    EXPECT_TRUE(VersionChecker::CheckGameVersion(" PUZZLE\t", "TOY ", data, "\nDEFAULT"));
    EXPECT_FALSE(VersionChecker::CheckGameVersion("puzzle", "TOY", data, "DEFAULT"));
    EXPECT_FALSE(VersionChecker::CheckGameVersion("PUZZLE", "TOY", data, "LION"));
    EXPECT_TRUE(VersionChecker::CheckGameVersion("DINO", "FEEDPACHY", data, "DEFAULT"));
    EXPECT_FALSE(VersionChecker::CheckGameVersion("dino", "FEEDPACHY", data, "DEFAULT"));
    EXPECT_TRUE(
        GameAvailableList::GetGameListTostring().ends_with(R"("DEFAULT"}]}{"version":"0.0.6","game_num":"16"})"));
}

}
}
