/*
 * Checks that saved settings survive restarts, hand edits, damage, failed saves and kills, and
 * that half-written files and the device id are handled per data folder. A test usually runs one
 * engine in an inner scope, changes the files between runs, then starts a second engine on the
 * same folder to see what it reads. The scopes matter: ending an engine writes values that are not
 * saved yet, so the first must be gone before the second starts.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/store/files.h"
#include "engine/store/store.h"
#include "tests/support/killed_saver.h"
#include "tests/support/no_files.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Quorbel {
namespace {

class SavedState : public testing::Test {
protected:
    Testing::TempDir folder;
    const EngineSettings settings{.dataDir = folder / "data"};
    const std::string file = folder / "data/settings.db";
    LogCapture log;
};

TEST_F(SavedState, OutlivesTheRunWithItsTypesAndDeletions) {
    // The length is given because the text holds a zero byte, where a plain string would end: 1 +
    // 1 + 3 bytes for the Korean letter make 5. The key's quote and semicolon must be stored as
    // mere text.
    const std::string oddKey = "'; DROP TABLE settings; --", oddText("a\0한", 5);
    {
        Engine engine(settings);
        Store::SetInt("early", 1);
        Store::Save();
        Store::DeleteAll();
        Store::SetInt("score", -7);
        Store::SetFloat("whole", 2);
        Store::SetString(oddKey, oddText);
        Store::SetInt("gone", 1);
        Store::Save();
        // Deleted after the last explicit save, so only the end of the run can write this down.
        Store::DeleteKey("gone");
    }
    Engine engine(settings);
    EXPECT_EQ(Store::GetInt("score"), -7);
    EXPECT_EQ(Store::GetFloat("whole"), 2);
    // A float is not read as an integer even when it is whole, so the default comes back.
    EXPECT_EQ(Store::GetInt("whole", 9), 9);
    EXPECT_EQ(Store::GetString(oddKey), oddText);
    EXPECT_FALSE(Store::HasKey("gone") || Store::HasKey("early"));
}

TEST_F(SavedState, AValueEditedByHandOfAnotherTypeOrTooLargeReadsAsTheDefaultAfterOneWarning) {
    {
        Engine engine(settings);
        Store::SetInt("flag", 1);
        // Creates the file and its table, which the script below inserts into.
        ASSERT_TRUE(Store::Save());
    }
    // As another program would write them.
    const std::string edit = "/usr/bin/python3 -c \"import sqlite3, sys; d = sqlite3.connect(sys.argv[1]); "
                             "d.executemany('INSERT OR REPLACE INTO settings VALUES (?, ?)', [('flag', 4294967297), "
                             "('score', -4294967296), ('name', b'\\xff\\x00'), ('count', '3')]); d.commit()\" " +
                             file;
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would read as 1, the very value saved before, so
    // the default of 7 shows that it was refused and not cut.
    ASSERT_EQ(std::system(edit.c_str()), 0);
    Engine engine(settings);
    for (const char* key : {"flag", "count"}) {
        EXPECT_EQ(Store::GetInt(key, 7), 7) << key;
        EXPECT_EQ(Store::GetInt(key, 7), 7) << key;
    }
    EXPECT_EQ(Store::GetFloat("score"), -4294967296.0f) << "as a number, it is whole";
    EXPECT_EQ(Store::GetString("name"), std::string("\xff\0", 2));
    EXPECT_EQ(Store::GetInt("name", 7), 7);
    const auto lines = log.Lines();
    // One each for "flag", "count" and "name". Repeated reads add none, nor do reading the whole
    // number as a float or the raw bytes as a string.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines)
        EXPECT_EQ(line.level, LogLevel::Warning) << line.text;
    EXPECT_EQ(lines[0].text, "The saved \"flag\" is a number where a whole number belongs, and reads as its default");
}

TEST_F(SavedState, ADamagedFileIsSetAsideAndPlayGoesOn) {
    // Whatever has a name already keeps it, a folder too.
    std::filesystem::create_directories(file + ".damaged/inside");
    for (const std::string aside : {".damaged2", ".damaged3"}) {
        const std::string rubbish = "not a database" + aside + std::string(500, '!');
        Files::Write(file, rubbish);
        {
            Engine engine(settings);
            EXPECT_EQ(Store::GetInt("score", 3), 3);
            Store::SetInt("score", 4);
        }
        // The damaged bytes are kept unchanged under the new name, while the value set in that run
        // went into a new file.
        EXPECT_EQ(Files::Read(file + aside), rubbish);
        Engine engine(settings);
        EXPECT_EQ(Store::GetInt("score"), 4);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SavedState, WithoutItsLibraryTheFileIsLeftAndPlayGoesOnInMemoryAfterOneWarning) {
    // Runs the child as a fresh process, so a library loaded by an earlier test is not already in
    // memory there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutTheLibrary = [&] {
        const std::string kept = "kept for a later run";
        Files::Write(file, kept);
        bool defaults = false, unsaved = false;
        {
            const Engine engine(settings);
            // Called after the engine has started but before the store is first used, so that it
            // is the store's library that fails to load.
            Testing::OpenNoFiles();
            defaults = Store::GetInt("score", 3) == 3;
            Store::SetInt("score", 4);
            unsaved = !Store::Save() && !Store::Save() && Store::GetInt("score") == 4;
        }
        const auto lines = log.Lines();
        const bool told = lines.size() == 1 && lines[0].level == LogLevel::Warning &&
                          lines[0].text.starts_with("The settings file " + file + " can't be used: ") &&
                          lines[0].text.find("could not be loaded") != std::string::npos;
        // The size stands in for the contents, as the file can't be opened any more.
        const bool left = std::filesystem::file_size(file) == kept.size() && !Files::IsFile(file + ".damaged");
        // No folder can be listed now, so the temporary one is emptied by name.
        std::filesystem::remove(file);
        std::filesystem::remove(settings.dataDir);
        std::filesystem::remove(folder.Path());
        // Carries the verdict out as the exit code. It skips destructors, so the folder's own
        // cleanup would not run.
        std::_Exit(defaults && unsaved && told && left ? 0 : 1);
    };
    EXPECT_EXIT(withoutTheLibrary(), testing::ExitedWithCode(0), "");
}

TEST_F(SavedState, AFailedSaveSaysSoAndIsMadeUpFor) {
    Files::Write(settings.dataDir, "a file where the folder belongs");
    {
        Engine engine(settings);
        Store::SetInt("score", 5);
        EXPECT_FALSE(Store::Save());
        // Clears the way before the engine ends, whose closing save then succeeds.
        Files::Remove(settings.dataDir);
    }
    Engine engine(settings);
    EXPECT_EQ(Store::GetInt("score"), 5);
}

TEST_F(SavedState, AKillDuringASaveLeavesTheOldOrTheNewValues) {
    constexpr int KEYS = 40;
    for (int round = 0; round < 12; ++round) {
        // The first argument differs in each round, from 300 up to 4370, and the same file is
        // carried through all twelve.
        Testing::KillWhileSaving(300 + round * 370, [&](const auto& ready) {
            Engine engine(settings);
            for (int generation = 0;; ++generation) {
                for (int key = 0; key < KEYS; ++key)
                    Store::SetString(std::to_string(key), std::string(3000, char('a' + generation % 26)));
                if (!Store::Save())
                    _exit(1);
                ready();
            }
        });

        Engine engine(settings);
        ASSERT_EQ(Store::GetString("0").size(), 3000u);
        // Compared inside `ASSERT_TRUE`, so a failure prints the key and not two texts of 3000
        // letters.
        for (int key = 1; key < KEYS; ++key)
            ASSERT_TRUE(Store::GetString(std::to_string(key)) == Store::GetString("0")) << key;
    }
}

TEST_F(SavedState, HalfWrittenFilesOfAKilledRunGoAtTheNextStart) {
    namespace fs = std::filesystem;
    const fs::path album = folder / "data/pictures";
    Testing::KillWhileSaving(0, [&](const auto& ready) {
        Files::Draft picture(album / "picture.png");
        if (picture.Append("half a picture")) {
            ready();
            // Waits to be killed, so the draft is never committed or cleaned up by its own
            // process.
            pause();
        }
    });

    Files::Draft live(album / "live.png");
    live.Append("still being written");
    Files::Write(album / "notes.part-1", "not a draft");
    Files::Write(album / "picture.png", "a whole picture");
    const auto names = [&] { return Files::NamesIn(album); };
    // The abandoned draft, the live one, the lookalike and the finished picture.
    ASSERT_EQ(names().size(), 4u);
    // Makes all four old, so age alone can't explain what is spared. The file written next must
    // come after this loop to stay young.
    for (const std::string& name : names())
        fs::last_write_time(album / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // One just made may not have been locked yet.
    Files::Write(album / "just.png.part-a1B2c3", "");

    Engine engine({.lockstep = true, .dataDir = settings.dataDir});
    Engine::Step();
    const std::vector<std::string> left = names();
    // Five files went in and only the abandoned draft is gone. The dot at the end of the prefix
    // below keeps the finished picture out of the count.
    EXPECT_EQ(left.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(left, [](const std::string& name) { return name.starts_with("picture.png."); }), 0);
    EXPECT_TRUE(live.Commit());
}

TEST_F(SavedState, TheDeviceIdStaysWithItsDataFolder) {
    const auto idIn = [](const std::string& dataDir) {
        // Both folders run with the same seed, so different ids can't come from the random stream.
        Engine engine({.seed = 1, .dataDir = dataDir});
        return Device::UniqueId();
    };
    EXPECT_EQ(idIn(folder / "a"), idIn(folder / "a"));
    EXPECT_NE(idIn(folder / "a"), idIn(folder / "b"));
}

}
}
