/*
 * Converts durations and dates to and from text, and replaces the date or the time of day in a
 * `DateTime`. Pattern work is left to `DateTime`, whose errors are logged here and replaced by a
 * fallback value. `ConvertTextToTimeSeconds` instead lets its error reach the caller.
 */
#include "framework/util/date_time_utils.h"

#include "engine/core/log.h"
#include "framework/util/text.h"

#include <algorithm>

namespace Quorbel {

std::string DateTimeUtils::ConvertTimeSecondsToText(int timeSeconds) {
    const std::string belowHour = Format("{:02}:{:02}", timeSeconds / 60 % 60, timeSeconds % 60);
    // Hours don't wrap at a day: 360000 seconds give "100:00:00".
    return timeSeconds < 3600 ? belowHour : Format("{:02}:{}", timeSeconds / 3600, belowHour);
}

int DateTimeUtils::ConvertTextToTimeSeconds(std::string_view timeText) {
    const std::vector<std::string> parts = SplitText(timeText, ':');
    if (parts.size() < 2)
        return -1;
    std::int64_t seconds = 0;
    for (int i = 0; i < (parts.size() == 3 ? 3 : 2); ++i) {
        const std::optional<int> part = ParseInt(parts[i]);
        if (!part)
            throw Error(Format("\"{}\" is not a time", timeText));
        // Each part shifts the earlier ones up by sixty: "1:02:03" runs through 1, 62 and 3723.
        seconds = seconds * 60 + *part;
    }
    return static_cast<int>(seconds);
}

std::string DateTimeUtils::ConvertDateTimeToText(const DateTime& dateTime, std::string_view format) {
    try {
        return dateTime.ToText(format);
    } catch (const Error& failure) {
        Log::Info("[Exception] ConvertDateTimeToText :{}", failure.what());
        return {};
    }
}

DateTime DateTimeUtils::ConvertTextToDateTime(std::string_view txtDateTime, std::string_view format) {
    try {
        return DateTime::Parse(txtDateTime, format);
    } catch (const Error& failure) {
        Log::Info("[Exception] ConvertTextToDateTime :{}", failure.what());
        return DateTime::UtcNow();
    }
}

DateTime DateTimeUtils::SetYMDDateTime(const DateTime& standardTime, int year, int month, int day) {
    year = std::clamp(year, 1000, 9999);
    month = std::clamp(month, 1, 12);
    // Clamped last, as the limit depends on the year and month: 31 February 2023 becomes the 28th.
    day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
    // Milliseconds are not carried over and stay 0.
    return {year, month, day, standardTime.hour, standardTime.minute, standardTime.second};
}

DateTime DateTimeUtils::SetHWSDateTime(const DateTime& standardTime, int hour, int min, int sec) {
    try {
        // Clamping and padding keep the text at the fourteen digits the pattern expects: second 61
        // becomes "59". `ToText` throws here if `standardTime` itself is impossible.
        const std::string text = Format("{}{:02}{:02}{:02}", standardTime.ToText("yyyyMMdd"), std::clamp(hour, 0, 23),
                                        std::clamp(min, 0, 59), std::clamp(sec, 0, 59));
        return ConvertTextToDateTime(text, "yyyyMMddHHmmss");
    } catch (const Error& failure) {
        Log::Info("[Exception] SetHWSDateTime :{}", failure.what());
        return DateTime::UtcNow();
    }
}

}
