/*
 * Checks the way of a table from plain text to enciphered bytes and back: Cipher::Derive turns key
 * material into a key and iv, Encipher and Decipher use them, and EncipheredText::Read opens an
 * asset with the key that the engine was started with. A table that cannot be opened reads as
 * empty text and leaves one error that names it, while a missing key is told once for the whole
 * run. The tests of the Tables fixture also check that the log never shows the key material.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/enciphered_text.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

// Made for these tests alone.
constexpr const char* MATERIAL = "0f1e2d3c4b5a69788796a5b4c3d2e1f0:00112233445566778899aabbccddeeff:a1b2c3d4e5f60718";
// Differs from MATERIAL in its first digit alone, which changes the derived key and leaves the iv
// as it was.
constexpr const char* OTHER = "ff1e2d3c4b5a69788796a5b4c3d2e1f0:00112233445566778899aabbccddeeff:a1b2c3d4e5f60718";
// Has line ends of two characters and a letter outside ASCII, so a read that touched either would
// not compare equal.
constexpr std::string_view TABLE = "id,iconInfo,resInfo\r\n1,balloon_red,Balloon_01\r\n2,ballón,Balloon_02\r\n";

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

Ref<TextAsset> Enciphered(std::string_view text, const char* material = MATERIAL) {
    const Ref<TextAsset> asset = Make<TextAsset>();
    // The result of Derive is used unchecked, so material must be well formed here.
    asset->bytes = Blob(Cipher::Encipher(Bytes(text), *Cipher::Derive(material)));
    return asset;
}

TEST(Cipher, KeyMaterialIsThreeRunsOfHexDigits) {
    const std::optional<Cipher::Key> key = Cipher::Derive(MATERIAL);
    ASSERT_TRUE(key);
    EXPECT_EQ(Cipher::Derive(MATERIAL)->key, key->key);
    EXPECT_NE(Cipher::Derive(OTHER)->key, key->key);
    EXPECT_EQ(Cipher::Derive(OTHER)->iv, key->iv);
    // In turn: nothing, one run without the others, three runs that are too short, a g among the
    // hex digits, and a last run of 14 digits where 16 are wanted.
    for (std::string_view bad : {"", "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "0f1e:0011:a1b2",
                                 "0f1e2d3c4b5a69788796a5b4c3d2e1fg:00112233445566778899aabbccddeeff:a1b2c3d4e5f60718",
                                 "0f1e2d3c4b5a69788796a5b4c3d2e1f0:00112233445566778899aabbccddeeff:a1b2c3d4e5f607"})
        EXPECT_FALSE(Cipher::Derive(bad)) << bad;
}

TEST(Cipher, BlocksArePaddedAndComeBackTheSame) {
    const Cipher::Key key = *Cipher::Derive(MATERIAL);
    for (std::size_t size : {0, 1, 15, 16, 17, 1000}) {
        const std::vector<std::uint8_t> plain(size, 'x');
        const std::vector<std::uint8_t> enciphered = Cipher::Encipher(plain, key);
        // Padding is added even to whole blocks: 0 and 15 bytes give 16, 16 and 17 give 32, and
        // 1000 give 1008.
        EXPECT_EQ(enciphered.size(), size / 16 * 16 + 16);
        EXPECT_EQ(Cipher::Encipher(plain, key), enciphered);
        EXPECT_EQ(Cipher::Decipher(enciphered, key), plain);
    }
}

struct Tables : testing::Test {
    Engine engine{EngineSettings{.tableKey = MATERIAL}};
    LogCapture log;

    // Runs after the body of each test, while log is still alive, so whatever a test made the
    // engine say is searched.
    ~Tables() override {
        for (const LogCapture::Line& line : log.Lines()) {
            EXPECT_EQ(line.text.find(MATERIAL), std::string::npos) << line.text;
            // Starts 34 characters in, past the first run, its colon and one more digit, to catch
            // a line that shows the later part without the beginning.
            EXPECT_EQ(line.text.find(MATERIAL + 34), std::string::npos) << line.text;
        }
    }
};

TEST_F(Tables, ATableComesBackWithTheKeyOfTheSettings) {
    EXPECT_EQ(EncipheredText::Read(*Enciphered(TABLE), "CSV/CSVBalloonData"), TABLE);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Tables, AWrongKeyAShortOrAnAlteredTableReadsAsEmptyWithOneLine) {
    const Ref<TextAsset> table = Enciphered(TABLE);
    const std::vector<std::uint8_t> whole(table->bytes.Bytes().begin(), table->bytes.Bytes().end());
    // Another key, no bytes at all, less than one block, the last block cut off, and the first
    // block cut off.
    std::vector<std::vector<std::uint8_t>> broken = {
        Bytes(Enciphered(TABLE, OTHER)->bytes.Text()),
        {},
        {whole.begin(), whole.begin() + 5},
        {whole.begin(), whole.end() - 16},
        {whole.begin() + 16, whole.end()},
    };
    // One flipped bit near the start, in the second block, near the end and in the last byte.
    for (std::size_t at : {std::size_t(3), std::size_t(20), whole.size() - 20, whole.size() - 1}) {
        broken.push_back(whole);
        broken.back()[at] ^= 0x40;
    }
    for (std::size_t index = 0; index < broken.size(); ++index) {
        // Cleared on each turn, so the count below is of this table's errors alone.
        log.Clear();
        const Ref<TextAsset> asset = Make<TextAsset>();
        asset->bytes = Blob(broken[index]);
        EXPECT_EQ(EncipheredText::Read(*asset, "CSV/CSVCakeData"), "") << index;
        ASSERT_EQ(log.Errors().size(), 1) << index;
        EXPECT_NE(log.Errors()[0].find("CSV/CSVCakeData"), std::string::npos);
    }
}

TEST(TablesWithoutKey, ReadAsEmptyAfterOneLine) {
    Engine engine;
    LogCapture log;
    EXPECT_EQ(EncipheredText::Read(*Enciphered(TABLE), "CSV/CSVBalloonData"), "");
    EXPECT_EQ(EncipheredText::Read(*Enciphered(TABLE), "CSV/CSVCakeData"), "");
    // The two reads name different tables, yet the second adds no line.
    EXPECT_EQ(log.Lines().size(), 1);
}

}
}
