#pragma once

#include "engine/core/per_run.h"

#include <string>

namespace Quorbel::Util {

/// The usual folder names for `QBListDataManager`.
struct ResourceTypes {
    static constexpr const char* IMAGES = "images";
    static constexpr const char* SOUND = "sounds";
    static constexpr const char* PREFABS = "prefabs";
};

/// Where a content finds its built-in resources and keeps its files. Every path ends in "/".
class QBListDataManager {
public:
    /// Nothing sets these two, and saved keys and resource paths rely on their being empty.
    static inline PerRun<std::string> activityName, contentsName;

    static std::string GetResourceCommonBasePath(const std::string& resourceType);
    static std::string GetActivityResourceCommonBasePath(const std::string& resourceType);
    static std::string GetResourcePath(const std::string& resourceType);
    static std::string GetResourceContentsPath(const std::string& resourceType);
    static std::string GetCommonPopupPath(const std::string& resourceType);
    /// A folder on the device. The caller makes it before writing.
    static std::string GetLocalSavePath();

    static bool IsGameFirstRun();
    /// Saves that the content has run.
    static void SetGameFirstRun();

private:
    static std::string FirstRunKey();
};

}

namespace Quorbel {

using Util::QBListDataManager;

}
