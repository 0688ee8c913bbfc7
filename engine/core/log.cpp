/*
 * Delivers log lines to standard error and to each capture that is alive. Captures enter a shared
 * list when constructed and leave it when destroyed, and Write copies the line into each of them.
 * One mutex guards the list, the verbose flag and the captured lines, so readers take a copy under
 * the lock and search it afterwards.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Quorbel {
namespace {

struct Destination {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    bool verbose = false;
};

/// Never destroyed, so that the last static destructor can still log.
Destination& Shared() {
    static auto* destination = new Destination;
    return *destination;
}

}

void Log::Write(LogLevel level, std::string_view text) {
    Destination& to = Shared();
    const std::lock_guard lock(to.mutex);
    for (LogCapture* capture : to.captures)
        capture->m_lines.push_back({level, std::string(text)});
    // With no capture alive, a warning is printed; with one, it is only stored, unless verbose is
    // set. Info needs verbose in both cases.
    if (to.verbose || (level != LogLevel::Info && to.captures.empty())) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // A string_view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
}

void Log::Caught(std::string_view where) {
    std::string what = "an unknown exception";
    try {
        // Throws the current exception again to learn its type. With none being handled, this
        // would end the program.
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    Error(where.empty() ? what : Format("{}: {}", where, what));
}

void Log::SetVerbose(bool verbose) {
    const std::lock_guard lock(Shared().mutex);
    Shared().verbose = verbose;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(Shared().mutex);
    Shared().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(Shared().mutex);
    std::erase(Shared().captures, this);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::lock_guard lock(Shared().mutex);
    return m_lines;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> errors;
    // Lines locks and copies, so the mutex is free again while the texts are examined.
    for (const Line& line : Lines()) {
        if (line.level == LogLevel::Error || line.text.starts_with("[Exception] "))
            errors.push_back(line.text);
    }
    return errors;
}

bool LogCapture::Has(std::string_view text) const {
    return std::ranges::any_of(Lines(), [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    const std::lock_guard lock(Shared().mutex);
    m_lines.clear();
}

}
