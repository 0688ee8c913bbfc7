#include "content/kit/cache.h"
#include "engine/core/late_library.h"
#include "engine/packages/backend/sha256.h"
#include "tests/support/kit_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quorbel::Kit {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(KitCache, PrunesWhatWentUnusedLongestAndSparesWhatWasUsedLately) {
    const Testing::OwnKitCache cache;
    int made = 0;
    auto take = [&](const std::string& key) {
        Cached("things", key, [&] { return ++made, std::vector<std::uint8_t>(100, 'x'); });
    };
    auto age = [&](const std::string& key, std::chrono::hours hours) {
        fs::last_write_time(cache / ("things/" + Sha256(key)), fs::file_time_type::clock::now() - hours);
    };
    // Each entry is its hash and its hundred bytes, 164 in all.
    for (const char* key : {"a", "b", "c", "d", "e"})
        take(key);
    age("a", 5h);
    age("b", 3h);
    age("c", 4h);
    age("d", 2h);
    take("a"); // read again now
    ASSERT_EQ(made, 5);

    Prune("things", 500);
    EXPECT_EQ(cache.Count("things"), 3);
    take("a");
    take("d");
    take("e");
    EXPECT_EQ(made, 5);
    take("b");
    EXPECT_EQ(made, 6);

    // What was used within the hour stays, whatever it holds; another kind is left alone.
    take("z");
    Cached("others", "o", [] { return std::vector<std::uint8_t>(100, 'o'); });
    Prune("things", 0);
    EXPECT_EQ(cache.Count("things"), 5);
    age("a", 2h);
    Prune("things", 0);
    EXPECT_EQ(cache.Count("things"), 4);
    EXPECT_EQ(cache.Count("others"), 1);
    Prune("nothing kept", 0);
}

TEST(KitCache, TheCodeDigestIsTheProgramsOrTheOneGiven) {
    const std::string own = CodeDigest();
    // A library loaded later, as the drawing or the encoder loads theirs, leaves it as it was.
    const LateLibrary later("libsqlite3.so.0");
    EXPECT_EQ(CodeDigest(), own);
    SetCodeDigest("objects");
    const std::string given = CodeDigest();
    SetCodeDigest("other objects");
    EXPECT_NE(CodeDigest(), given);
    SetCodeDigest("");
    EXPECT_EQ(CodeDigest(), own);
    EXPECT_NE(given, own);
}

}
}
