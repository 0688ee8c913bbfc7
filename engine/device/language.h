#pragma once

#include <string>
#include <string_view>

namespace Quorbel {

/// The languages a device can be set to. Saved state holds these numbers, so their order is fixed.
enum class Language {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

/// The enumerator's name, such as "Korean"; the number for a value outside the enumeration.
std::string NameOf(Language language);
/// ISO 639-1: "ko", "sh", "hi", and "zh-CN" and "zh-TW" for the two Chinese scripts. Empty for an unknown language.
std::string CodeOf(Language language);
/// Reads a code or a locale name ("es", "pt-BR", "zh_TW.UTF-8", "zh-Hans"). The locales "C" and "POSIX" are English.
Language LanguageFromCode(std::string_view code);

}
