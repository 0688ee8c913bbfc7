/*
 * Drives each test from one table that pairs a settings key with its range and with the game
 * function that reads it. A test writes the keys through one engine, lets that engine end, then
 * opens another on the same data folder and calls the table's readers, so values pass through the
 * file and the games' own checks. Engines follow one another within a process, and log captures
 * are made before the engine they listen to.
 */
#include "engine/store/files.h"
#include "engine/store/store.h"
#include "games/body/shared/sc_scene_manager.h"
#include "games/dessert/shared/dessert_constants.h"
#include "games/dessert/shared/dessert_utilities.h"
#include "games/makeover/princess/princess_frog_prince_game.h"
#include "tests/support/killed_saver.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <unistd.h>

// The whole numbers that the families keep in the settings store, each read as its game reads it: after a restart it
// reads as written; damaged or edited by hand, it reads as its default after one warning; a kill while saving leaves
// all of them as they were or all as they became.

namespace Quorbel::Testing {
namespace {

using Key = Dessert::PlayerPrefsKey;
using Dessert::GameUtilities;
using MyBody::Sc_SceneManager;

struct SavedKey {
    std::string key;
    /// The values the game writes: its default first, and the most it counts to.
    int lowest, highest;
    // Calls the game's own reader, not the store, so its range check and fallback to the default
    // are tested too.
    std::function<int()> read;
};

// Flags and stickers are read as bools and cast to int, so one comparison of whole numbers serves
// every row.
std::vector<SavedKey> FamiliesKeys() {
    std::vector<SavedKey> keys;
    for (int number = 0; number < Sc_SceneManager::STICKER_COUNT; ++number)
        keys.push_back(
            {Sc_SceneManager::StickerKey(number), 0, 1, [=] { return int(Sc_SceneManager::IsCollected(number)); }});
    keys.push_back(
        {Sc_SceneManager::STICKER_COUNT_KEY, 0, Sc_SceneManager::STICKER_COUNT, Sc_SceneManager::StickersLeft});
    // The lambda copies the pointer, not the characters, so these key texts must outlive the
    // table.
    for (const char* hint :
         {Key::CUP_TUTORIAL_STEP3, Key::CUP_TUTORIAL_STEP3_OK, Key::CUP_TUTORIAL_STEP4, Key::CUP_TUTORIAL_STEP4_OK,
          Key::CUP_TUTORIAL_STEP5_OK, Key::ICE_TUTORIAL_STEP1_2, Key::ICE_TUTORIAL_STEP2, Key::ICE_TUTORIAL_STEP3_cone,
          Key::ICE_TUTORIAL_STEP3_cup, Key::ICE_TUTORIAL_STEP4_cone, Key::ICE_TUTORIAL_STEP4_CUP,
          Key::ICE_TUTORIAL_STEP4_1_CUP, Key::JUICE_TUTORIAL_LEVER})
        keys.push_back({hint, 0, GameUtilities::HINT_SHOWINGS, [=] { return GameUtilities::HintsShown(hint); }});
    for (const char* flag :
         {Key::CUP_TUTORIAL_DECO, Key::ICE_TUTORIAL_DECO, Key::JUICE_TUTORIAL_BTN, Key::JUICE_TUTORIAL_DECO})
        keys.push_back({flag, 0, 1, [=] { return int(GameUtilities::WasShown(flag)); }});
    keys.push_back({FrogPrince::PrincessFrogPrinceGame::TUTORIAL_KEY, 0,
                    FrogPrince::PrincessFrogPrinceGame::TUTORIAL_SHOWINGS,
                    FrogPrince::PrincessFrogPrinceGame::TutorialShown});
    return keys;
}

class FamiliesSavedKeys : public testing::Test {
protected:
    // Declared first because the settings and the file path are built from it; it is also
    // destroyed last.
    TempDir folder;
    const EngineSettings settings{.dataDir = folder / "data"};
    const std::string file = folder / "data/settings.db";
    const std::vector<SavedKey> keys = FamiliesKeys();

    // The engine ends on return, so the caller can open its own and read what was saved. A failed
    // save marks the test as failed but leaves only this function.
    void WriteAll(const std::function<void(const SavedKey&)>& write) const {
        Engine engine(settings);
        for (const SavedKey& saved : keys)
            write(saved);
        ASSERT_TRUE(Store::Save());
    }
};

// The quotes around the key keep a key from matching a longer one that begins with it. Each
// comparison adds 0 or 1.
int WarningsAbout(const LogCapture& log, const std::string& key) {
    int count = 0;
    for (const auto& line : log.Lines())
        count += line.level == LogLevel::Warning && line.text.find('"' + key + '"') != std::string::npos;
    return count;
}

TEST_F(FamiliesSavedKeys, ReadBackAtTheNextLaunchAsWritten) {
    // The second round writes 1 for every key; since the defaults are 0, a reader that fell back
    // to its default would be caught.
    for (const bool most : {true, false}) {
        WriteAll([&](const SavedKey& saved) { Store::SetInt(saved.key, most ? saved.highest : saved.lowest + 1); });
        // Made before the engine, so that anything logged while the settings open is captured as
        // well.
        LogCapture log;
        Engine engine(settings);
        for (const SavedKey& saved : keys)
            EXPECT_EQ(saved.read(), most ? saved.highest : saved.lowest + 1) << saved.key;
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(FamiliesSavedKeys, ADamagedOrHandEditedValueReadsAsItsDefaultAfterOneWarning) {
    struct Damage {
        const char* what;
        std::function<void(const SavedKey&)> write;
    };
    // The text and the whole number hold the right amount in the wrong type, and must still be
    // refused. The next two lie just outside the range: for a flag of 0 to 1 they are -1 and 2.
    const Damage damages[] = {
        {"a text", [](const SavedKey& saved) { Store::SetString(saved.key, std::to_string(saved.highest)); }},
        {"a number with a fraction", [](const SavedKey& saved) { Store::SetFloat(saved.key, 1.5f); }},
        {"a whole number", [](const SavedKey& saved) { Store::SetFloat(saved.key, float(saved.highest)); }},
        {"one below", [](const SavedKey& saved) { Store::SetInt(saved.key, saved.lowest - 1); }},
        {"one above", [](const SavedKey& saved) { Store::SetInt(saved.key, saved.highest + 1); }},
        {"the least", [](const SavedKey& saved) { Store::SetInt(saved.key, INT_MIN); }},
        {"the most", [](const SavedKey& saved) { Store::SetInt(saved.key, INT_MAX); }},
    };
    for (const Damage& damage : damages) {
        WriteAll(damage.write);
        // A new capture for each kind of damage starts the warning counts at zero again.
        LogCapture log;
        Engine engine(settings);
        for (const SavedKey& saved : keys) {
            EXPECT_EQ(saved.read(), saved.lowest) << saved.key << " holding " << damage.what;
            EXPECT_EQ(saved.read(), saved.lowest) << saved.key << " read again";
            // Checked after both reads, so it also shows that the second read added no warning.
            EXPECT_EQ(WarningsAbout(log, saved.key), 1) << saved.key << " holding " << damage.what;
        }
        EXPECT_TRUE(log.Errors().empty());
        // Written anew by the game, it holds again.
        Store::SetInt(keys[0].key, keys[0].highest);
        EXPECT_EQ(keys[0].read(), keys[0].highest);
    }
}

TEST_F(FamiliesSavedKeys, ATruncatedOrGarbledFileGivesEveryDefaultAfterOneWarningAndIsWrittenAfresh) {
    const auto cut = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    // Inverts every 97th byte from offset 100 on, leaving the bytes before it whole. In a file of
    // 1000 bytes that changes ten, at 100, 197 and so on to 973.
    const auto garble = [](std::string bytes) {
        for (size_t at = 100; at < bytes.size(); at += 97)
            bytes[at] = char(~bytes[at]);
        return bytes;
    };
    for (const std::function<std::string(const std::string&)>& damage :
         std::vector<std::function<std::string(const std::string&)>>{cut, garble}) {
        // Each kind of damage starts from a newly written file, not from the one that the round
        // before repaired.
        std::filesystem::remove_all(settings.dataDir);
        WriteAll([](const SavedKey& saved) { Store::SetInt(saved.key, saved.highest); });
        ASSERT_TRUE(Files::Write(file, damage(Files::Read(file).value())));
        {
            LogCapture log;
            Engine engine(settings);
            for (const SavedKey& saved : keys)
                EXPECT_EQ(saved.read(), saved.lowest) << saved.key;
            const auto lines = log.Lines();
            // One line stands for the whole file, not one for each key. This must be an ASSERT,
            // because the next lines index the first entry.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].level, LogLevel::Warning);
            EXPECT_TRUE(lines[0].text.starts_with("The settings file is damaged")) << lines[0].text;
            // There is no explicit save here: the value has to reach the file by the time this
            // block ends the engine, as the next engine must find it.
            Store::SetInt(keys.back().key, keys.back().highest);
        }
        Engine engine(settings);
        EXPECT_EQ(keys.back().read(), keys.back().highest);
        // This key was saved at its highest before the damage, so reading the lowest shows that
        // the old value did not come back.
        EXPECT_EQ(keys.front().read(), keys.front().lowest);
    }
}

TEST_F(FamiliesSavedKeys, AKillWhileSavingLeavesAllAsTheyWereOrAllAsTheyBecame) {
    // The delays run from 200 to 3350 microseconds, in steps of 450, so that kills fall at
    // different moments of a save.
    for (int round = 0; round < 8; ++round) {
        std::filesystem::remove_all(settings.dataDir);
        KillWhileSaving(200 + round * 450, [&](const auto& ready) {
            Engine engine(settings);
            // Even generations write every lowest value and odd ones every highest, so a half-done
            // save would show as a mixture.
            for (int generation = 0;; ++generation) {
                for (const SavedKey& key : keys)
                    Store::SetInt(key.key, generation % 2 ? key.highest : key.lowest);
                // If this happens before the saver is ready, the pipe closes without its byte and
                // the parent's read expectation fails.
                if (!Store::Save())
                    _exit(1);
                // By now both sets have been saved once, and the highest values are the ones on
                // disk when the countdown to the kill begins.
                if (generation == 1)
                    ready();
            }
        });

        Engine engine(settings);
        // Either generation may have survived, so the first key decides which one the others must
        // match.
        const bool most = keys[0].read() == keys[0].highest;
        for (const SavedKey& key : keys)
            ASSERT_EQ(key.read(), most ? key.highest : key.lowest) << key.key << " in round " << round;
    }
}

}
}
