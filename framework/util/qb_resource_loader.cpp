/*
 * Works out localized paths and the language for the loader's templates.
 */
#include "framework/util/qb_resource_loader.h"

#include "framework/util/qb_language_manager.h"

namespace Quorbel::Util {

std::string QBResourceLoader::CombineResourcePath(const std::string& fullPath, std::optional<Language> language) {
    // Without a slash `npos` + 1 wraps to 0, so "button" becomes "res-en/button".
    const std::size_t file = fullPath.rfind('/') + 1;
    return language ? Format("{0}res-{1}/{2}", fullPath.substr(0, file), "en", fullPath.substr(file)) : fullPath;
}

Language QBResourceLoader::OrContentsLanguage(std::optional<Language> language) {
    // A given language leaves the saved one unread.
    return language ? *language : QBLanguageManager::ContentsLanguage();
}

std::string QBResourceLoader::NotFound(const std::string& path) {
    return Format("{0} 이(가) 존재하지 않습니다.", path);
}

}
