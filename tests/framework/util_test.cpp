/*
 * Checks the text, time, random, colour, texture and rectangle helpers against worked values. The
 * fixture's engine has a fixed seed and moves in lockstep, so time passes through Step and results
 * repeat from run to run. Many helpers answer bad input with a fallback value rather than an
 * exception, and the captured log tells whether an error was reported as well.
 */
#include "engine/core/frame.h"
#include "engine/store/files.h"
#include "framework/util/assist_util.h"
#include "framework/util/common_mathematics.h"
#include "framework/util/date_time_utils.h"
#include "framework/util/enumerable_util.h"
#include "framework/util/string_utils.h"
#include "framework/util/ui_util.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

struct Utilities : testing::Test {
    Engine engine{{.seed = 1, .lockstep = true}};
    LogCapture log;
};

TEST_F(Utilities, JoiningKeepsEmptyParts) {
    EXPECT_EQ(StringUtils::CombinStringSplitToken('_', {"talking", "", "3"}), "talking__3");
    EXPECT_EQ(StringUtils::CombinStringSplitToken(u'→', {"a", "b", "c"}), "a→b→c");
    EXPECT_EQ(StringUtils::CombinStringWithNewline({"alone"}), "alone");
    EXPECT_EQ(StringUtils::CombinStringSplitToken('_', {}), "");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[Exception] params null or empty"});
}

TEST_F(Utilities, TimeTexts) {
    // Hours appear from 3600 seconds on and do not wrap at a day: 100 * 3600 + 2 * 60 + 3 =
    // 360123.
    for (auto [seconds, text] : {std::pair{59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {360123, "100:02:03"}}) {
        EXPECT_EQ(DateTimeUtils::ConvertTimeSecondsToText(seconds), text);
        EXPECT_EQ(DateTimeUtils::ConvertTextToTimeSeconds(text), seconds);
    }
    // With four parts only the first two count: 2 * 60 + 30. A text without a colon gives -1,
    // while an empty part throws.
    EXPECT_EQ(DateTimeUtils::ConvertTextToTimeSeconds("2:30:1:1"), 150);
    EXPECT_EQ(DateTimeUtils::ConvertTextToTimeSeconds("230"), -1);
    EXPECT_THROW(DateTimeUtils::ConvertTextToTimeSeconds("2:"), Error);
}

TEST_F(Utilities, DatesAreWrittenReadAndClamped) {
    const DateTime time{2024, 2, 29, 13, 5, 9};
    for (auto [pattern, text] : {std::pair{"yyyyMMddHHmmss", "20240229130509"},
                                 {"dddd, d MMM yy 'at' h:m:ss.ff tt", "Thursday, 29 Feb 24 at 1:5:09.00 PM"}}) {
        EXPECT_EQ(DateTimeUtils::ConvertDateTimeToText(time, pattern), text);
        // The second pattern writes the hour 13 as 1, so the PM is needed to read the same time
        // back.
        EXPECT_EQ(DateTimeUtils::ConvertTextToDateTime(text, pattern), time);
    }
    EXPECT_EQ(DateTimeUtils::SetYMDDateTime(time, 2023, 2, 31), (DateTime{2023, 2, 28, 13, 5, 9}));
    EXPECT_EQ(DateTimeUtils::SetYMDDateTime(time, 999, 13, 0), (DateTime{1000, 12, 1, 13, 5, 9}));
    EXPECT_EQ(DateTimeUtils::SetHWSDateTime(time, 25, 61, -4), (DateTime{2024, 2, 29, 23, 59, 0}));
    EXPECT_TRUE(log.Errors().empty());

    // No such day, a digit short, a digit over, and empty: each falls back to the current time and
    // logs one error. The comparison with UtcNow() holds because the clock stands still between
    // steps.
    for (const char* text : {"20230229", "2023011", "202301011", ""})
        EXPECT_EQ(DateTimeUtils::ConvertTextToDateTime(text, "yyyyMMdd"), DateTime::UtcNow()) << text;
    EXPECT_EQ(DateTimeUtils::ConvertDateTimeToText(time, "'open"), "");
    EXPECT_EQ(log.Errors().size(), 5u);
}

TEST_F(Utilities, OnlyTheEnumerableShuffleRepeatsWithinASecond) {
    const List<int> items{0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto shuffles = [&] {
        // RandomSort comes first and seeds the draws that ShuffleArray then goes on with, so their
        // order matters to the checks below. ShuffleList does not follow that seed.
        List<List<int>> results{IEnumerableUtil::RandomSort(items), items, items};
        CommonMathematics::ShuffleArray(results[1]);
        AssistUtil::ShuffleList(results[2]);
        return results;
    };
    const List<List<int>> first = shuffles();
    Engine::Step(50);
    const List<List<int>> sameSecond = shuffles();
    Engine::Step(20);
    EXPECT_EQ(sameSecond[0], first[0]);
    EXPECT_EQ(sameSecond[1], first[1]) << "later draws go on from the same seed";
    EXPECT_NE(sameSecond[2], first[2]);
    EXPECT_NE(shuffles()[0], first[0]);
    for (List<int> shuffled : first) {
        EXPECT_NE(shuffled, items);
        // The items are in order to begin with, so sorting a shuffle must give them back, the
        // doubled 1 included.
        shuffled.Sort();
        EXPECT_EQ(shuffled, items);
    }
}

TEST_F(Utilities, ColoursAndPairs) {
    const Color white{1, 1, 1, 1};
    const std::pair<const char*, Color> colours[] = {{"#0EA5E7", Color::Hex(0x0ea5e7)},
                                                     {"#0ea5e700", Color::Hex(0x0ea5e7, 0)},
                                                     {"#f80", Color::Hex(0xff8800)},
                                                     {"Red", Color::Hex(0xff0000)},
                                                     {"0EA5E7", white},
                                                     {"#0EA5E", white},
                                                     {"#0EA5EG", white},
                                                     {"", white}};
    for (const auto& [text, colour] : colours)
        EXPECT_EQ(AssistUtil::GetColorFromHexColorCode(text), colour) << text;
    // An unreadable number becomes 0, but a wrong count of parts gives back the whole fallback.
    for (auto [text, x, y] : {std::tuple{"3_-4", 3, -4}, {"3_4x", 3, 0}, {"3", 7, 7}, {"1_2_3", 7, 7}})
        EXPECT_EQ(AssistUtil::ParseVector2Int(text, {7, 7}), (Vec2Int{x, y})) << text;
}

TEST_F(Utilities, TexturesAreScaledAndLoaded) {
    const Ref<Texture> source = Texture::Create(101, 51, {1, 0, 0, 1});
    for (int x = 0; x < 101; ++x)
        source->SetPixel(x, 0, {0, 0, 1, 1});
    EXPECT_EQ(AssistUtil::ScaleTexture(source, 1), source);
    EXPECT_EQ(AssistUtil::ScaleTexture(source, 0), Texture::Black());
    const Ref<Texture> half = AssistUtil::ScaleTexture(source, 0.5f);
    // Halves round to the even number: 50.5 to 50 and 25.5 to 26.
    EXPECT_EQ(half->Size(), Vec2(50, 26));

    const std::string path = testing::TempDir() + "quorbel_util_" + std::to_string(getpid()) + ".png";
    EXPECT_FALSE(AssistUtil::LoadPngToTexture(path));
    Files::Write(path, half->EncodePng().Text());
    const Ref<Texture> loaded = AssistUtil::LoadPngToTexture(path);
    // Row 0 is still the blue one, so neither the scaling nor the PNG turned the picture over.
    EXPECT_EQ(loaded->GetPixel(9, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(loaded->GetPixel(9, 9), Color(1, 0, 0, 1));
    Files::Write(path, "no picture");
    EXPECT_FALSE(AssistUtil::LoadPngToTexture(path));
    Files::Remove(path);
}

TEST_F(Utilities, ANewPivotLeavesTheRectangleWhereItIs) {
    const Ref<UiRect> rect = UiRect::Of(SceneObject::Create("rect"));
    rect->SetSize({200, 100});
    const auto corners = rect->WorldCorners();
    UIUtil::SetPivot(rect, {0, 0});
    // The pivot goes from the middle to the lower left corner, so the position moves by half of
    // 200 and half of 100.
    EXPECT_EQ(rect->LocalPosition(), Vec3(-100, -50, 0));
    EXPECT_EQ(rect->WorldCorners(), corners);
}

}
}
