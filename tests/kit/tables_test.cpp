/*
 * Checks that an enciphered table survives the whole way from pack through content build and zip
 * file to a running engine, and that it can be read only with the key it was written with. The
 * writing key comes from a file named by an environment variable, the reading key from the
 * engine's options, so the two can be made to differ.
 */
#include "content/builder/content_builder.h"
#include "content/kit/pack.h"
#include "engine/crypto/enciphered_text.h"
#include "engine/packages/built_in.h"
#include "engine/store/files.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorbel::Kit {
namespace {

using namespace Testing;

// Made for this test alone.
constexpr const char* MATERIAL = "2b7e151628aed2a6abf7158809cf4f3c:3243f6a8885a308d313198a2e0370734:0123456789abcdef";
constexpr std::string_view ROWS =
    "id,iconInfo,colorCode,skipped,sort,visible\n1,syrup_red,#FF2030,,1,1\n2,syrup_rainbow,,,2,1\n";

/// Builds the built-in package with one enciphered table, and reads it back as the library does.
std::string RoundTrip(const TempDir& folder, const std::string& readingKey) {
    Builder::Job job{Pack::BUILT_IN, "tables", [] {
                         Pack pack(Pack::BUILT_IN);
                         pack.EncipheredText("CSV/CSVHalloweenCandySyrupData", ROWS);
                         // The entries are copied out because the pack is local to this callback
                         // and ends with it.
                         return std::map<std::string, Ref<Object>>(pack.Entries().begin(), pack.Entries().end());
                     }};
    EXPECT_TRUE(Builder::BuildContent({job}, {folder / "content", folder / "builtin.zip", 1}).empty());
    const Engine engine({.builtinPath = folder / "builtin.zip", .tableKey = readingKey});
    const Ref<TextAsset> table = BuiltIn::Load<TextAsset>("CSV/CSVHalloweenCandySyrupData");
    EXPECT_TRUE(table);
    // The word stands in both rows, so finding it in the stored bytes would mean that the table
    // was packed as plain text.
    EXPECT_EQ(table->bytes.Text().find("syrup"), std::string::npos);
    return table ? EncipheredText::Read(*table, "CSV/CSVHalloweenCandySyrupData") : "";
}

TEST(EncipheredTables, TheKitsTablesComeBackWithTheSameKeyAndNotWithAnother) {
    const TempDir folder;
    // The file ends in a newline that TableKey() must strip to match.
    ASSERT_TRUE(Files::Write(folder / "table.key", std::string(MATERIAL) + "\n"));
    setenv("QUORBEL_TABLE_KEY_FILE", (folder / "table.key").c_str(), 1);
    EXPECT_EQ(Pack::TableKey(), MATERIAL);
    EXPECT_EQ(RoundTrip(folder, MATERIAL), ROWS);
    // Capturing starts after the good round trip, so the single error counted below belongs to the
    // wrong key, which differs in one digit.
    LogCapture log;
    EXPECT_EQ(RoundTrip(folder, "2b7e151628aed2a6abf7158809cf4f3d:3243f6a8885a308d313198a2e0370734:0123456789abcdef"),
              "");
    EXPECT_EQ(log.Errors().size(), 1);

    // With the variable gone there is no key to write with, and packing must throw.
    unsetenv("QUORBEL_TABLE_KEY_FILE");
    Pack pack(Pack::BUILT_IN);
    EXPECT_THROW(pack.EncipheredText("CSV/CSVVideoData", ROWS), Error);
}

}
}
