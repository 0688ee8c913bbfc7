#pragma once

#include "framework/util/date_time.h"

namespace Quorbel {

class DateTimeUtils {
public:
    /// "05:09", or from an hour on "01:02:03".
    static std::string ConvertTimeSecondsToText(int timeSeconds);
    /// Reads "h:m:s" or "m:s"; -1 for a text without a colon. Throws when a part is not a number.
    static int ConvertTextToTimeSeconds(std::string_view timeText);

    /// A failure is logged and gives the empty text.
    static std::string ConvertDateTimeToText(const DateTime& dateTime, std::string_view format);
    /// A failure is logged and gives the current UTC time.
    static DateTime ConvertTextToDateTime(std::string_view txtDateTime, std::string_view format);

    /// The time of day of `standardTime` on another date, clamped to a real one.
    static DateTime SetYMDDateTime(const DateTime& standardTime, int year, int month, int day);
    /// The date of `standardTime` at another time of day, clamped likewise.
    static DateTime SetHWSDateTime(const DateTime& standardTime, int hour, int min, int sec);
};

}
