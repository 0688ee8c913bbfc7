#include "content/kit/cache.h"

#include <gtest/gtest.h>

namespace Quorbel::Kit {
namespace {

TEST(KitCache, TheCodeDigestIsTheProgramsOrTheOneGiven) {
    const std::string own = CodeDigest();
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
