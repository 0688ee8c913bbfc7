/*
 * Converts dates to and from text by a pattern. `ReadPattern` cuts the pattern into tokens, which
 * both directions walk in order: `Parse` has `Take` remove each token's text from the front, and
 * `ToText` writes what `ValueOf` gives. `Check` guards both, after reading and before writing.
 * Failures are thrown as `Error`.
 */
#include "framework/util/date_time.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <vector>

namespace Quorbel {
namespace {

namespace Chrono = std::chrono;

constexpr std::string_view MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view WEEKDAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view HALVES[] = {"AM", "PM"};
// Milliseconds in one step of "f", "ff" and "fff", indexed by the width less one.
constexpr int FRACTION_UNITS[] = {100, 10, 1};
/// A year of two digits lies in the hundred years that end with this one.
constexpr int LAST_SHORT_YEAR = 2049;

/// A run of one field letter, or with a width of 0 a literal character.
struct Token {
    char letter;
    std::size_t width;

    /// The names that it is written with; none for a number.
    std::span<const std::string_view> Names() const {
        if (letter == 't')
            return HALVES;
        if (width >= 3 && letter == 'M')
            return MONTHS;
        if (width >= 3 && letter == 'd')
            return WEEKDAYS;
        return {};
    }
    // Up to three letters the width is also the length: "MMM" gives "Jan" and "t" gives "A". From
    // four on the name is whole.
    std::string_view Name(int index) const { return Names()[index].substr(0, width <= 3 ? width : std::string::npos); }
};

// "yyyy-MM" becomes {y, 4}, {-, 0}, {M, 2}.
std::vector<Token> ReadPattern(std::string_view pattern) {
    std::vector<Token> tokens;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        // Tested before the quotes, so a backslash also works inside them.
        if (letter == '\\') {
            if (++i == pattern.size())
                throw Error("The pattern ends in a backslash");
            // Inside quotes only the same mark closes, so "'" can stand between double quotes.
            tokens.push_back({pattern[i], 0});
        } else if (quote ? letter == quote : letter == '\'' || letter == '"') {
            quote = quote ? 0 : letter;
        } else if (quote || std::string_view("yMdHhmsft").find(letter) == pattern.npos) {
            tokens.push_back({letter, 0});
        } else {
            // A run that reaches the end of the pattern finds `npos`, which the minimum turns into
            // the size.
            tokens.push_back({letter, std::min(pattern.find_first_not_of(letter, i), pattern.size()) - i});
            // One less than the width, since the loop itself steps once more.
            i += tokens.back().width - 1;
            // The width later indexes `FRACTION_UNITS`, so it must not exceed three.
            if (letter == 'f' && tokens.back().width > std::size(FRACTION_UNITS))
                throw Error("The pattern asks for less than a millisecond");
        }
    }
    if (quote)
        throw Error("The pattern has an unclosed quote");
    return tokens;
}

void Check(const DateTime& time) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The month is tested before the day, because `DaysInMonth` needs a real month.
    if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) ||
        !within(time.day, 1, DateTime::DaysInMonth(time.year, time.month)) || !within(time.hour, 0, 23) ||
        !within(time.minute, 0, 59) || !within(time.second, 0, 59) || !within(time.millisecond, 0, 999))
        throw Error("There is no such date or time");
}

int WeekdayOf(const DateTime& time) {
    // `c_encoding` counts from Sunday as 0, the order of `WEEKDAYS`.
    return static_cast<int>(Chrono::weekday(Chrono::year(time.year) / time.month / time.day).c_encoding());
}

/// The number that a token writes, or the index of its name.
int ValueOf(const DateTime& time, Token token) {
    // clang-format off
    switch (token.letter) {
    case 'y': return token.width <= 2 ? time.year % 100 : time.year;
    // From three letters on this is an index into `MONTHS`, which starts at 0.
    case 'M': return token.width <= 2 ? time.month : time.month - 1;
    case 'd': return token.width <= 2 ? time.day : WeekdayOf(time);
    case 'H': return time.hour;
    // Twelve-hour clock: 0 gives 12, 12 gives 12 and 13 gives 1.
    case 'h': return (time.hour + 11) % 12 + 1;
    case 'm': return time.minute;
    case 's': return time.second;
    // Cut, not rounded: 57 milliseconds with "ff" give 5, which `ToText` pads to "05".
    case 'f': return time.millisecond / FRACTION_UNITS[token.width - 1];
    default: return time.hour / 12;
    }
    // clang-format on
}

/// Takes a token's text off the front and gives its value.
int Take(std::string_view& text, Token token) {
    // A miss leaves the text untouched, so the names can be tried in turn.
    const auto take = [&text](std::string_view expected) {
        const bool found = text.starts_with(expected);
        text.remove_prefix(found ? expected.size() : 0);
        return found;
    };
    if (token.width == 0) {
        if (take({&token.letter, 1}))
            return 0;
    } else if (!token.Names().empty()) {
        for (int i = 0; i < std::ssize(token.Names()); ++i) {
            if (take(token.Name(i)))
                return i;
        }
    } else {
        // A single letter takes one or two digits, so "M" reads "3" and "12". "yyyy" takes exactly
        // four, which lets "yyyyMMdd" read digits without separators. Nine at most keep
        // `std::stoi` within an `int`.
        const std::size_t most = token.letter == 'f' ? token.width : std::clamp<std::size_t>(token.width, 2, 9);
        const std::size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), most});
        if (digits >= token.width) {
            const int value = std::stoi(std::string(text.substr(0, digits)));
            text.remove_prefix(digits);
            return value;
        }
    }
    throw Error("The text does not fit the pattern");
}

}

DateTime DateTime::UtcNow() {
    const Chrono::sys_time<Chrono::milliseconds> now{Chrono::milliseconds(PlayClock::UnixMilliseconds())};
    const auto midnight = Chrono::floor<Chrono::days>(now);
    const Chrono::year_month_day date(midnight);
    // Less than a day of milliseconds, so it fits an `int`. 3723004 splits into 1 hour, 2 minutes,
    // 3 seconds and 4 milliseconds.
    const auto passed = static_cast<int>((now - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            passed / 3600000,
            passed / 60000 % 60,
            passed / 1000 % 60,
            passed % 1000};
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((Chrono::year(year) / month / Chrono::last).day()));
}

DateTime DateTime::Parse(std::string_view text, std::string_view pattern) {
    const std::vector<Token> tokens = ReadPattern(pattern);
    const DateTime now = UtcNow();
    // The width is tested because a literal "d" has the same letter as a day field.
    const bool hasDate = std::ranges::any_of(
        tokens, [](Token token) { return token.width > 0 && std::string_view("yMd").find(token.letter) < 3; });
    // With a date in the pattern, a missing month or day is 1 and a missing year is the current
    // one.
    DateTime time{now.year, hasDate ? 1 : now.month, hasDate ? 1 : now.day};
    int half = -1;
    for (Token token : tokens) {
        const int value = Take(text, token);
        // clang-format off
        switch (token.width == 0 ? 0 : token.letter) {
        // 24 gives 2049 - 2025 % 100 = 2024, 49 gives 2049, and 50 gives 2049 - 1999 % 100 = 1950.
        case 'y': time.year = token.width > 2 ? value : LAST_SHORT_YEAR - (LAST_SHORT_YEAR - value) % 100; break;
        case 'M': time.month = token.width <= 2 ? value : value + 1; break;
        // A weekday's name is read past and leaves the day alone.
        case 'd': time.day = token.width <= 2 ? value : time.day; break;
        case 'H': case 'h': time.hour = value; break;
        case 'm': time.minute = value; break;
        case 's': time.second = value; break;
        case 'f': time.millisecond = value * FRACTION_UNITS[token.width - 1]; break;
        case 't': half = value; break;
        }
        // clang-format on
    }
    if (!text.empty())
        throw Error("The text does not fit the pattern");
    // Done after the loop, so the half may stand before the hour. 12 AM becomes 0, 12 PM stays 12,
    // 5 PM becomes 17, and hours above 12 are kept.
    if (half >= 0 && time.hour <= 12)
        time.hour = time.hour % 12 + 12 * half;
    // Only now are all fields known; a day may have been read before its month.
    Check(time);
    return time;
}

std::string DateTime::ToText(std::string_view pattern) const {
    Check(*this);
    std::string text;
    for (Token token : ReadPattern(pattern)) {
        if (token.width == 0) {
            text += token.letter;
        } else if (!token.Names().empty()) {
            text += token.Name(ValueOf(*this, token));
        } else {
            const std::string digits = std::to_string(ValueOf(*this, token));
            // The minimum keeps the unsigned subtraction from wrapping when the number is longer
            // than the width, as 12 is for "M".
            text += std::string(token.width - std::min(token.width, digits.size()), '0') + digits;
        }
    }
    return text;
}

}
