#pragma once

#include "engine/core/log.h"
#include "engine/device/language.h"
#include "engine/packages/built_in.h"

#include <optional>

namespace Quorbel::Util {

/// Loads built-in resources that may have a localized copy. Only English copies exist, so the language changes nothing
/// about what is found. A miss is logged and gives an absent handle.
class QBResourceLoader {
public:
    /// Assets by their full names.
    using Bundle = Map<std::string, Ref<Object>>;

    /// With a language, "Sounds/button" becomes "Sounds/res-en/button".
    static std::string CombineResourcePath(const std::string& fullPath, std::optional<Language> language = {});

    /// The localized copy, else the plain one.
    template <class T>
    static Ref<T> Load(const std::string& path, std::optional<Language> language = {}) {
        if (Ref<T> localized = BuiltIn::Load<T>(CombineResourcePath(path, OrContentsLanguage(language))))
            return localized;
        return LoadPlain<T>(path);
    }

    /// Only the plain one.
    template <class T>
    static Ref<T> SharkLoad(const std::string& path, std::optional<Language> language = {}) {
        OrContentsLanguage(language);
        return LoadPlain<T>(path);
    }

    template <class T>
    static Ref<T> LoadFormAssetBundle(const Bundle& sourceBundle, const std::string& path,
                                      std::optional<Language> language = {}) {
        const std::string root = "assets/resources/";
        for (const std::string& form : {CombineResourcePath(path, language.value_or(Language::Unknown)), path}) {
            if (Ref<T> found = sourceBundle.GetOr(root + form).template As<T>())
                return found;
        }
        Log::Error(NotFound(root + path));
        return {};
    }

private:
    /// Reading the content language saves it on first use.
    static Language OrContentsLanguage(std::optional<Language> language);
    static std::string NotFound(const std::string& path);

    template <class T>
    static Ref<T> LoadPlain(const std::string& path) {
        Ref<T> found = BuiltIn::Load<T>(path);
        if (!found)
            Log::Info(NotFound(path));
        return found;
    }
};

}

namespace Quorbel {

using Util::QBResourceLoader;

}
