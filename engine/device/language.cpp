/*
 * Maps `Language` values to names and codes, and codes or locale names back to values. One table,
 * indexed by the enumerator's number, serves both directions. Reading a code first reduces it to a
 * lower-case base, settles Chinese by its variant, then searches the table and last the list of
 * other codes.
 */
#include "engine/device/language.h"

#include <algorithm>
#include <array>

namespace Quorbel {
namespace {

// An entry's place in `LANGUAGES` is its enumerator's number, so the table has to keep the order
// of `Language`.
struct Entry {
    std::string_view name;
    std::string_view code;
};

// clang-format off
constexpr std::array<Entry, static_cast<size_t>(Language::Unknown) + 1> LANGUAGES = {{
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"},
    {"English", "en"}, {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"},
    {"German", "de"}, {"Greek", "el"}, {"Hebrew", "he"}, {"Hungarian", "hu"}, {"Icelandic", "is"},
    {"Indonesian", "id"}, {"Italian", "it"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"},
    {"Russian", "ru"}, {"SerboCroatian", "sh"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"},
    {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-CN"}, {"ChineseTraditional", "zh-TW"}, {"Hindi", "hi"}, {"Unknown", ""},
}};
// clang-format on

constexpr std::pair<std::string_view, Language> OTHER_CODES[] = {
    {"c", Language::English},        {"posix", Language::English},    {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},     {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian},
    {"bs", Language::SerboCroatian}, {"iw", Language::Hebrew},        {"in", Language::Indonesian},
};

// A negative value turns into a huge index in the cast, so one comparison rejects both ends: -1
// gives null just as a number past `Unknown` does.
const Entry* EntryOf(Language language) {
    const auto index = static_cast<size_t>(language);
    return index < LANGUAGES.size() ? &LANGUAGES[index] : nullptr;
}

// Expects lower-case text. Only its beginning counts, so "hant-hk" is Traditional, while "hans-hk"
// is Simplified because the script comes before the region.
Language ChineseOf(std::string_view variant) {
    for (std::string_view traditional : {"hant", "tw", "hk", "mo"})
        if (variant.starts_with(traditional))
            return Language::ChineseTraditional;
    return Language::ChineseSimplified;
}

}

std::string NameOf(Language language) {
    const Entry* entry = EntryOf(language);
    return entry ? std::string(entry->name) : std::to_string(static_cast<int>(language));
}

std::string CodeOf(Language language) {
    const Entry* entry = EntryOf(language);
    return entry ? std::string(entry->code) : std::string();
}

Language LanguageFromCode(std::string_view code) {
    // Drops the encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW", then "zh_tw" below, and
    // splits into "zh" and "tw".
    std::string locale(code.substr(0, code.find_first_of(".@")));
    std::ranges::transform(locale, locale.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    const size_t split = locale.find_first_of("-_");
    const std::string base = locale.substr(0, split);
    // A bare "zh" has no variant to judge by and goes on to the table, which gives `Chinese`.
    if (base == "zh" && split != std::string::npos)
        return ChineseOf(locale.substr(split + 1));
    // The base holds no hyphen, so "zh-CN" and "zh-TW" in the table are never matched here;
    // `ChineseOf` gives those two.
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].code == base)
            return static_cast<Language>(i);
    // These codes do not survive a round trip: "iw" gives `Hebrew`, whose `CodeOf` is "he".
    for (const auto& [other, language] : OTHER_CODES)
        if (other == base)
            return language;
    return Language::Unknown;
}

}
