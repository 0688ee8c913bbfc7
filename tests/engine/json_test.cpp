/*
 * Parses texts and dumps them again to check that nothing is lost, then feeds in malformed ones,
 * each of which must fail with a message.
 */
#include "engine/json/json.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace Quorbel {

TEST(Json, KeepsOrderKindsAndTextThroughARoundTrip) {
    // The big number is 2^53 + 1, which a double cannot hold, so it survives only if integers are
    // kept as integers.
    const std::string text = R"({"z":1,"a":[true,null,-2.5,"\"한\"\n"],"big":9007199254740993})";
    const Json parsed = Json::Parse(text);
    EXPECT_EQ(parsed.Dump(), text);
    EXPECT_EQ(parsed["big"].AsInteger(), 9007199254740993);
    EXPECT_EQ(parsed["z"].AsNumber(), 1.0);
    EXPECT_TRUE(parsed["missing"]["deeper"][3].IsNull());
    EXPECT_THROW(parsed["z"].AsText(), Error);
    // A repeated key takes the last value but keeps the first one's place.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
    EXPECT_EQ(Json("\xff").Dump(), "\"\xef\xbf\xbd\"");
}

TEST(Json, RefusesWhatIsNotExactlyOneValue) {
    // The explicit length 4 keeps the zero byte and the x behind it in the text.
    const std::string bad[] = {"",
                               "{",
                               "{} {}",
                               "[1,]",
                               "{'a':1}",
                               "1e999",
                               std::string("{}\0x", 4),
                               std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(Json::TryParse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

}
