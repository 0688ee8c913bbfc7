#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Quorbel {

/// A date and a time of day, in no particular zone.
///
/// Patterns know yyyy and yy, M to MMMM, d to dddd, H, h, m and s (doubled for two digits), f to fff, t and tt.
/// Quotes and a backslash make letters literal. Names of months and days are English.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    auto operator<=>(const DateTime&) const = default;

    static DateTime UtcNow();
    static int DaysInMonth(int year, int month);

    /// Throws `Error` for a text that doesn't fit the pattern or names no real date. A pattern without a date reads
    /// as today.
    static DateTime Parse(std::string_view text, std::string_view pattern);
    /// Throws `Error` for a malformed pattern or an impossible date.
    std::string ToText(std::string_view pattern) const;
};

}
