/*
 * Picks, checks and saves the content language. `ContentsLanguage` prefers the one set in this
 * run, then the saved one, then the device's. `Save` stores every new choice and returns the form
 * that was stored.
 */
#include "framework/util/qb_language_manager.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/store/store.h"

#include <algorithm>

namespace Quorbel::Util {
namespace {

constexpr const char* LANGUAGE_KEY = "contentsLanguage";
// Stands for a missing entry, so that a saved 0 still counts as a choice.
constexpr int NOT_CHOSEN = -999;

}

Language QBLanguageManager::ContentsLanguage() {
    if (*contentslLanguage)
        return **contentslLanguage;
    // The saved number is returned without filling `contentslLanguage`, so the store is read again
    // until a language is set.
    if (const int saved = Store::GetInt(LANGUAGE_KEY, NOT_CHOSEN); saved != NOT_CHOSEN) {
        if (IsUsableLanguage(static_cast<Language>(saved)))
            return static_cast<Language>(saved);
        // Damaged or edited by hand: chosen again, as at the first start, and saved in its place.
        Log::Warning("The saved content language {} is none of the usable ones, and the device's is taken", saved);
    }
    const Language device = Device::SystemLanguage();
    return Save(IsUsableLanguage(device) ? device : defaltLanguage);
}

void QBLanguageManager::SetContentsLanguage(Language language) {
    if (IsUsableLanguage(language))
        *contentslLanguage = Save(language);
    else
        Log::Error("'{0}'은 설정할 수 있는 언어가 아닙니다.", NameOf(language));
}

Language QBLanguageManager::Save(Language usable) {
    // `Chinese` must stay among `usableLanguages`, or the folded value would be rejected when read
    // back.
    const Language language = GetLanguageCode(usable) == "zh" ? Language::Chinese : usable;
    Store::SetInt(LANGUAGE_KEY, static_cast<int>(language));
    Store::Save();
    return language;
}

std::string QBLanguageManager::GetLanguageCode(Language language) {
    if (language == Language::Unknown)
        language = Device::SystemLanguage();
    const std::string code = CodeOf(language);
    // These two answer "en" whatever code they have.
    if (code.empty() || language == Language::SerboCroatian || language == Language::Hindi)
        return "en";
    return code.substr(0, 2);
}

bool QBLanguageManager::IsUsableLanguage(Language language) {
    return std::ranges::count(usableLanguages, language) > 0;
}

}
