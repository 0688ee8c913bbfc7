#pragma once

#include "engine/core/per_run.h"
#include "engine/device/language.h"

#include <optional>

namespace Quorbel::Util {

/// The language of the content, which is saved and may differ from the device's.
class QBLanguageManager {
public:
    static constexpr Language defaltLanguage = Language::English;
    static constexpr Language usableLanguages[] = {Language::Korean,
                                                   Language::English,
                                                   Language::Chinese,
                                                   Language::ChineseSimplified,
                                                   Language::ChineseTraditional,
                                                   Language::Japanese,
                                                   Language::Spanish,
                                                   Language::Portuguese,
                                                   Language::Russian};

    /// Until one is set, the device's language is chosen and saved, or English when that is not usable; the same when
    /// the saved one is none of the usable languages, after a warning.
    static Language ContentsLanguage();
    /// Both Chinese scripts are saved as `Chinese`. An unusable language is a logged error and changes nothing.
    static void SetContentsLanguage(Language language);

    /// Two letters, "en" where there are none. `Unknown` stands for the device's language.
    static std::string GetLanguageCode(Language language);
    static bool IsUsableLanguage(Language language);

private:
    static Language Save(Language usable);

    static inline PerRun<std::optional<Language>> contentslLanguage;
};

}

namespace Quorbel {

using Util::QBLanguageManager;

}
