/*
 * Turns an HTML colour into a `Color`: text after "#" goes to `ParseDigits`, other text is looked
 * up in `NAMED`. Whatever fits neither gives an empty optional.
 */
#include "framework/util/html_color.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Quorbel {
namespace {

// Names must be in lower case, since only the given text is lowered.
constexpr std::pair<std::string_view, std::uint32_t> NAMED[] = {
    {"black", 0x000000},  {"silver", 0xc0c0c0}, {"gray", 0x808080},   {"grey", 0x808080},    {"white", 0xffffff},
    {"maroon", 0x800000}, {"red", 0xff0000},    {"purple", 0x800080}, {"fuchsia", 0xff00ff}, {"magenta", 0xff00ff},
    {"green", 0x008000},  {"lime", 0x00ff00},   {"olive", 0x808000},  {"yellow", 0xffff00},  {"navy", 0x000080},
    {"blue", 0x0000ff},   {"teal", 0x008080},   {"aqua", 0x00ffff},   {"cyan", 0x00ffff},    {"orange", 0xffa500},
    {"brown", 0xa52a2a}};

std::optional<Color> ParseDigits(std::string_view digits) {
    std::string full;
    // Short forms double each digit: "f80" becomes "ff8800".
    for (char digit : digits)
        full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6)
        full += "ff";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // Parsing stops at the first character that isn't hexadecimal, so it must have reached the
    // end.
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    // The upper 24 bits are the colour, the lowest byte the opacity.
    return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.0f);
}

}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#'))
        return ParseDigits(text.substr(1));
    for (const auto& [name, rgb] : NAMED) {
        if (std::ranges::equal(text, name,
                               [](unsigned char given, char wanted) { return std::tolower(given) == wanted; }))
            return Color::Hex(rgb);
    }
    return std::nullopt;
}

}
