#include "framework/util/string_utils.h"

#include "engine/core/log.h"

namespace Quorbel {
namespace {

std::string Join(const std::string& separator, const std::vector<std::string>& parts) {
    if (parts.empty()) {
        Log::Info("[Exception] params null or empty");
        return {};
    }
    std::string joined = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        joined += separator + parts[i];
    return joined;
}

std::string ToUtf8(char16_t code) {
    const auto tail = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3f)); };
    if (code < 0x80)
        return {static_cast<char>(code)};
    if (code < 0x800)
        return {static_cast<char>(0xc0 | code >> 6), tail(0)};
    return {static_cast<char>(0xe0 | code >> 12), tail(6), tail(0)};
}

}

std::string StringUtils::CombinStringSplitToken(char16_t token, const std::vector<std::string>& arrayStr) {
    return Join(ToUtf8(token), arrayStr);
}

std::string StringUtils::CombinStringWithNewline(const std::vector<std::string>& arrayStr) {
    return Join("\n", arrayStr);
}

}
