#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel {

/// Format("{} of {}", 2, 5), in the syntax of fmt.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args) {
    return fmt::vformat(format, fmt::make_format_args(args...));
}

/// How a flag is printed: "True" or "False".
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

/// What the engine throws: for an absent handle, a bad index, a missing key, bad content.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Warning, Error };

/// The engine's log. It goes to standard error, the Info lines only when verbose. Any thread may write.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Inside a catch block: logs what was thrown as an error, after `where` if that is given.
    static void Caught(std::string_view where = {});
    static void SetVerbose(bool verbose);
};

/// While it lives, the log comes here, and goes to standard error only when verbose.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    /// The errors, and the lines of any level that begin with "[Exception] ".
    std::vector<std::string> Errors() const;
    /// Whether some line holds that text.
    bool Has(std::string_view text) const;
    void Clear();

private:
    friend class Log;

    std::vector<Line> m_lines;
};

/// Runs one callback. If it throws, that is logged as an error and the answer is false.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Log::Caught();
        return false;
    }
}

}
