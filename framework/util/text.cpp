#include "framework/util/text.h"

#include <charconv>

namespace Quorbel {

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}
